// The tunnel horrors' answer to a used turn: stuns wear off, telegraphed
// blows land or fizzle, new ones are telegraphed, the rest creep closer.
#pragma once

void UPDATEFPENEMIES();
