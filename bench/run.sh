#!/usr/bin/env bash
# Builds the benchmarks in a release build (bounds checks off) and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DGD_BENCH=ON -DGD_CHECKED=OFF \
  -DGD_DESKTOP=OFF >/dev/null
cmake --build build-bench --target gd_bench
exec ./build-bench/gd_bench "$@"
