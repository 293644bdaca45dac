#!/usr/bin/env bash
# Builds the start-up probes and prints the start-up figure: median time from
# process start to the first painted frame of the main window beside that of
# an empty 1280 x 800 Qt window, on Xvfb, the peak resident memory, and the
# CPU time each window takes when left alone for S seconds (the home screen's
# animated logo).
#
#   AURIVEL_BUILD_DIR  build directory (default build)
#   bench/startup/run.sh [--runs N] [--idle S]
set -euo pipefail
cd "$(dirname "$0")/../.."
dir=${AURIVEL_BUILD_DIR:-build}
[ -f "$dir/build.ninja" ] || cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$dir" --target aurivel_startup_bench -j2
unset QT_QPA_PLATFORM
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1600x1000x24 -noreset" \
  "$dir/bench/startup/aurivel_startup_runner" "$@" \
  "$dir/bench/startup/aurivel_startup_probe" "$dir/bench/startup/aurivel_startup_minimal"
