#!/usr/bin/env bash
# Installs the dependencies, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test, builds the engine tier alone
# without the display libraries, then runs each fuzz target for a short
# bounded time. Every build treats warnings as errors.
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

# The engine tier, the benchmarks, the tools and the shipped league build
# without SDL, cairo or CUPS. Its tests already ran above (the same sources,
# sanitized), so this stage only proves the build, unoptimised to be quick.
cmake -S . -B build/engine -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0" \
      -DVELK_ENGINE_ONLY=ON -DVELK_TESTS=OFF -DVELK_WERROR=ON
cmake --build build/engine -j "$JOBS"

if ls fuzz/*.cpp >/dev/null 2>&1; then
  CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
      -DVELK_FUZZ=ON -DVELK_WERROR=ON -DVELK_FUZZ_SECONDS=10
  cmake --build build/fuzz -j "$JOBS"
  (cd build/fuzz && ctest --output-on-failure -j "$JOBS" -L fuzz)
fi
