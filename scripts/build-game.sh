#!/usr/bin/env bash
# Installs the Debian packages, then builds the game and its program folder
# (build/release/game) in Release: what scripts/play.sh starts, and what CI
# checks through scripts/check-play.sh. Arguments are passed on to cmake
# after the play build's own (CI adds warnings as errors and ccache); a plain
# play build never treats warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELK_TESTS=OFF -DVELK_BENCH=OFF \
      -DVELK_WERROR=OFF "$@"
cmake --build build/release --target program_folder
if [ ! -x build/release/game/velk ]; then
  echo "build/release/game/velk was not built" >&2
  exit 1
fi
