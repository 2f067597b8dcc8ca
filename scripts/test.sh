#!/usr/bin/env bash
# Installs the dependencies; builds everything with clang, AddressSanitizer
# and UndefinedBehaviorSanitizer, the fuzz targets included, and runs every
# test and each fuzz target for a short bounded time; then builds the engine
# tier alone with GCC and without the display libraries. Every build treats
# warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
JOBS=$(nproc)

# Line tables only (-g1): sanitizer reports keep their file and line, and the
# build costs far less than with full debug information.
CC=clang CXX=clang++ cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
      -DVELK_SANITIZE=ON -DVELK_FUZZ=ON -DVELK_FUZZ_SECONDS=10 -DVELK_WERROR=ON
cmake --build build/test -j "$JOBS"
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build/test && ctest --output-on-failure -j "$JOBS" --timeout 1200)

# The engine tier and the tools that make the shipped league build with GCC
# without SDL, cairo or CUPS. Its tests already ran above (the same sources,
# sanitized), so this stage only proves the build, unoptimised to be quick.
cmake -S . -B build/engine -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0" \
      -DVELK_ENGINE_ONLY=ON -DVELK_TESTS=OFF -DVELK_BENCH=OFF -DVELK_WERROR=ON
cmake --build build/engine -j "$JOBS"
