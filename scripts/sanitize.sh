#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in
# a Debug build directory of its own and runs the whole test suite there.
# Any sanitizer report fails the run. Leaks are reported too; the
# suppressions in scripts/lsan.supp only name system libraries.
#
# The build uses clang where the machine has it: it compiles this Debug
# build with the same AddressSanitizer and UBSan checks in about a quarter
# of the compiler time GCC takes (110 s against 440 s on two cores), and the
# code then passes a second compiler's warnings as well (the Release build
# uses the default compiler).
#
#   AURIVEL_ASAN_DIR   build directory (default build-asan)
#   AURIVEL_ASAN_CXX   compiler (default clang++ where present, else c++)
#   AURIVEL_SOAK_SCALE fraction of the soak test's counts (default 0.1 here)
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${AURIVEL_ASAN_DIR:-build-asan}
root=$(pwd)
cxx=${AURIVEL_ASAN_CXX:-}
if [ -z "$cxx" ]; then
  cxx=c++
  command -v clang++ >/dev/null && cxx=clang++
fi
command -v "$cxx" >/dev/null || { echo "The compiler $cxx is not installed (AURIVEL_ASAN_CXX)." >&2; exit 1; }
echo "sanitizer build with $cxx"

cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DAURIVEL_SANITIZE=ON \
  -DCMAKE_CXX_COMPILER="$cxx" -DAURIVEL_BUILD_BENCH=OFF >/dev/null
cmake --build "$dir" -j2

# Full unwinding at every allocation: Qt's libraries have no frame pointers,
# and without it leak reports stop at their first frame, too short for the
# suppressions (and for reading). Unwinding is most of the run's time, and
# grows with the depth kept: eight frames reach every suppressed frame and
# name the allocation's caller well enough to read.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1:fast_unwind_on_malloc=0:malloc_context_size=8"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:report_error_type=1"
export AURIVEL_SOAK_SCALE=${AURIVEL_SOAK_SCALE:-0.1}
export QT_QPA_PLATFORM=offscreen
# The installation and package check belongs to the Release run.
ctest --test-dir "$dir" --output-on-failure -j2 -LE install "$@"
