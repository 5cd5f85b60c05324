#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DGD_TESTS=OFF >/dev/null
cmake --build build-release --target gloamdeep
exec ./build-release/gloamdeep
