#!/usr/bin/env bash
# Installs the dependencies, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, runs every test, builds the engine alone as a
# optimised build without the display libraries and runs its tests, then runs
# each fuzz target for a short bounded time. Every build treats warnings as
# errors.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
JOBS=$(nproc)

# Line tables only (-g1): sanitizer reports keep their file and line, and the
# build costs far less than with full debug information.
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
      -DVELK_SANITIZE=ON -DVELK_WERROR=ON
cmake --build build/test -j "$JOBS"
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build/test && ctest --output-on-failure -j "$JOBS" --timeout 1200)

# The engine tier needs no SDL, cairo or CUPS: optimised, without sanitizers.
cmake -S . -B build/engine -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" \
      -DVELK_ENGINE_ONLY=ON -DVELK_WERROR=ON
cmake --build build/engine -j "$JOBS"
(cd build/engine && ctest --output-on-failure -j "$JOBS" --timeout 1200)

if ls fuzz/*.cpp >/dev/null 2>&1; then
  CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
      -DVELK_FUZZ=ON -DVELK_WERROR=ON
  cmake --build build/fuzz -j "$JOBS"
  (cd build/fuzz && ctest --output-on-failure -j "$JOBS" -L fuzz)
fi
