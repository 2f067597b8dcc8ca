#!/usr/bin/env bash
# Installs the dependencies, builds the game, prepares its program folder
# (build/release/game) and starts it there.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-game.sh
cd build/release/game
exec ./velk "$@"
