// The attack spells in their cellar form. Each takes the cast's power, pays
// the spell's cost when it acts and returns whether it acted; the caller runs
// the epilogue.
#pragma once

bool cast_soul_bolt(float power);
bool cast_veil_pulse(float power);
bool cast_blood_siphon(float power);
bool cast_abyssal_gaze(float power);
