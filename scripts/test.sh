#!/usr/bin/env bash
# First the play command's path (scripts/check-play.sh): the program built
# as scripts/play.sh builds it, started and ended; then the README's
# benchmark build in the same folder and one benchmark run from it.
# Then installs the dependencies; builds everything with clang, AddressSanitizer
# and UndefinedBehaviorSanitizer, the fuzz targets included, and runs every
# test and each fuzz target for a short bounded time; then builds the engine
# tier alone in Release with GCC and without the display libraries, and runs
# its tests. Every build treats warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
JOBS=$(nproc)

# Each stage's wall time and the processor time of everything it ran: CI's
# budget is the processor time over two cores.
stage_start=$SECONDS
stage_cpu() { awk -v t="$(getconf CLK_TCK)" '{print int(($16 + $17) / t)}' /proc/$$/stat; }
stage_cpu_start=$(stage_cpu)
stage_done() {
  local cpu
  cpu=$(stage_cpu)
  echo "test.sh: $1: $((SECONDS - stage_start)) s, $((cpu - stage_cpu_start)) s of processor time"
  stage_start=$SECONDS
  stage_cpu_start=$cpu
}

# The two GCC Release builds (this one and the engine build below) compile
# the engine, the benchmarks and the tools with the same flags, warnings as
# errors included, through ccache: the engine build takes them from the cache.
# Paths are kept relative to the source tree, so build/release and
# build/engine share entries.
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=true
gcc_release=(-DVELK_WERROR=ON -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CC=gcc CXX=g++ scripts/check-play.sh "${gcc_release[@]}"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELK_TESTS=OFF -DVELK_BENCH=ON "${gcc_release[@]}"
cmake --build build/release
bench_folder=$(mktemp -d)
build/release/bench/bench_season "$bench_folder"
rm -rf "$bench_folder"
stage_done "the play check and the benchmark build"

# Line tables only (-g1): sanitizer reports keep their file and line, and the
# build costs far less than with full debug information. The benchmarks are
# built above (Release) and below (GCC, warnings as errors), not here.
CC=clang CXX=clang++ cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
      -DVELK_SANITIZE=ON -DVELK_FUZZ=ON -DVELK_FUZZ_SECONDS=5 -DVELK_WERROR=ON -DVELK_BENCH=OFF
cmake --build build/test -j "$JOBS"
stage_done "the sanitized build"
# Allocation and free stacks are kept 8 frames deep (30 by default): every
# allocation records one, and the shorter ones cost the tests about a tenth
# of their time; the stack of a fault itself is reported whole.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:malloc_context_size=8
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build/test && ctest --output-on-failure -j "$JOBS" --timeout 1200)
stage_done "the sanitized tests"

# The engine tier, its tests and benchmarks and the tools that make the
# shipped league, as a GCC Release (-O3) build with warnings as errors and
# without SDL, cairo or CUPS: optimised builds raise warnings the sanitized
# one does not, and the engine's tests run here with no display back end at
# all. This build has no fuzz targets. The test programs' own code is built
# unoptimised, as in the sanitized build, to keep CI's time: the libraries,
# the benchmarks and the tools are what must be clean at -O3.
CC=gcc CXX=g++ cmake -S . -B build/engine -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DVELK_ENGINE_ONLY=ON -DVELK_TESTS=ON -DVELK_BENCH=ON -DVELK_UNOPTIMISED_TESTS=ON \
      "${gcc_release[@]}"
cmake --build build/engine -j "$JOBS"
stage_done "the engine build"
(cd build/engine && ctest --output-on-failure -j "$JOBS" --timeout 1200)
stage_done "the engine tests"
