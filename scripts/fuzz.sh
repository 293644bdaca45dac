#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang in their own build
# directory, replays the kept crash inputs and seeds, then fuzzes each target
# for a number of runs or of seconds, whichever ends first. Exits non-zero
# on the first property failure or sanitizer report.
#
#   AURIVEL_FUZZ_DIR   build directory (default build-fuzz)
#   AURIVEL_FUZZ_RUNS  runs per target (default 400000); 0 replays only
#   AURIVEL_FUZZ_TIME  seconds per target at most (default 10): a target
#                      stops at whichever limit it meets first; the inputs
#                      these targets take stop finding new paths within
#                      seconds
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${AURIVEL_FUZZ_DIR:-build-fuzz}
runs=${AURIVEL_FUZZ_RUNS:-400000}
seconds=${AURIVEL_FUZZ_TIME:-10}

cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER="${AURIVEL_FUZZ_CXX:-clang++}" \
  -DAURIVEL_FUZZ=ON -DAURIVEL_BUILD_TESTS=OFF -DAURIVEL_BUILD_BENCH=OFF >/dev/null
cmake --build "$dir" --target aurivel_fuzz -j2

export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
work="$dir/fuzz-work"
mkdir -p "$work"
for bin in "$dir"/fuzz/fuzz_*; do
  [ -f "$bin" ] && [ -x "$bin" ] || continue
  name=$(basename "$bin")
  inputs=()
  for d in fuzz/regressions/"$name" fuzz/seeds/"$name"; do
    [ -d "$d" ] && inputs+=("$d"/*)
  done
  if [ ${#inputs[@]} -gt 0 ]; then
    echo "== $name: replaying ${#inputs[@]} kept inputs"
    "$bin" "${inputs[@]}" >"$work/$name.replay.log" 2>&1 || { cat "$work/$name.replay.log"; exit 1; }
  fi
  [ "$runs" = 0 ] && continue
  corpus="$work/corpus-$name"
  mkdir -p "$corpus"
  limit=(-runs="$runs" -max_total_time="$seconds")
  seeds=()
  [ -d fuzz/seeds/"$name" ] && seeds+=(fuzz/seeds/"$name")
  echo "== $name: fuzzing (${limit[*]})"
  start=$(date +%s)
  if ! "$bin" "${limit[@]}" -seed=1 -max_len=256 -print_final_stats=1 \
       -artifact_prefix="$work/$name-" "$corpus" "${seeds[@]}" >"$work/$name.log" 2>&1; then
    tail -n 60 "$work/$name.log"
    echo "$name failed; the input is kept as $work/$name-*; copy it to fuzz/regressions/$name/ once understood." >&2
    exit 1
  fi
  grep -E 'stat::number_of_executed_units|stat::peak_rss_mb' "$work/$name.log" | sed "s/^/   /"
  echo "   $(( $(date +%s) - start )) s"
done
