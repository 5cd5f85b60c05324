#!/usr/bin/env bash
# Soaks the game headless with random keys: bench/soak.sh [KEYS] [SEED].
# A release build with the bounds checks on; prints runs, keys, passes and
# passes per second, the memory (peak, and the heap after the first 100,000
# keys and at the end), and the first broken promise with its seed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build-soak -G Ninja -DCMAKE_BUILD_TYPE=Release -DGD_CHECKED=ON -DGD_DESKTOP=OFF >/dev/null
cmake --build build-soak --target gd_soak
exec ./build-soak/gd_soak "${1:-1000000}" "${2:-1}"
