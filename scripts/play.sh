#!/usr/bin/env bash
# Installs the dependencies, builds the game, prepares its program folder
# (build/release/game) and starts it there.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELK_TESTS=OFF -DVELK_BENCH=OFF
cmake --build build/release --target program_folder
cd build/release/game
exec ./velk "$@"
