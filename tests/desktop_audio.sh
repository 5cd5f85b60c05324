#!/usr/bin/env bash
# Audio test of the desktop host: the real tone path through PortAudio into
# a private ALSA configuration whose default device writes a WAV file, then
# the samples measured. Also: with no device that opens, tones are skipped
# at once and nothing is printed.
# Usage: desktop_audio.sh DESKTOP_TONE_PROBE DESKTOP_WAV_CHECK
set -euo pipefail
probe=$1
check=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*"
  exit 1
}

# ALSA_CONFIG_PATH replaces the system configuration, so the slave is inline.
cat >"$work/file.conf" <<CONF
pcm.!default {
  type file
  slave.pcm { type null }
  file "$work/out.wav"
  format "wav"
}
CONF
cat >"$work/none.conf" <<CONF
pcm.!default {
  type hw
  card 99
}
CONF

# play CONFIG ID...: the effects played, and the probe silent on stdout and stderr.
play() {
  local config=$1
  shift
  rm -f "$work/out.wav"
  ALSA_CONFIG_PATH="$work/$config" timeout 20 "$probe" "$@" >"$work/probe.out" 2>&1 ||
    fail "probe $* ended with $?: $(cat "$work/probe.out")"
  [ -s "$work/probe.out" ] && fail "probe $* printed: $(cat "$work/probe.out")"
  return 0
}

# The door: 180 Hz, then 140 Hz, each one tick of 1/18.2 s (2423 frames at
# 44,100 Hz), back to back; effect 0 around it adds nothing.
play file.conf 0 1 0
[ -s "$work/out.wav" ] || fail "no WAV written"
"$check" --float32 "$work/out.wav" 180:2423 140:2423 || fail "the door's tones"

# Effect 0 alone: the stream runs, and is silent.
play file.conf 0
[ -s "$work/out.wav" ] || fail "no WAV written"
"$check" --float32 "$work/out.wav" || fail "effect 0 made a sound"

# No device: the tones are dropped without a wait and without a word.
start=$(date +%s%N)
play none.conf 1 2 3 4 5
elapsed_ms=$((($(date +%s%N) - start) / 1000000))
[ "$elapsed_ms" -lt 5000 ] || fail "without a device the tones took ${elapsed_ms} ms"

echo "desktop audio test passed"
