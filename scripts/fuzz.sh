#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang in their own build
# directory, replays the kept crash inputs and seeds, then fuzzes each target
# for a number of runs or of seconds, whichever ends first. Each fuzzer
# runs on one core, so the targets run two at a time. Exits non-zero when
# a target finds a property failure or a sanitizer report.
#
#   AURIVEL_FUZZ_DIR   build directory (default build-fuzz)
#   AURIVEL_FUZZ_RUNS  runs per target (default 400000); 0 replays only
#   AURIVEL_FUZZ_TIME  seconds per target at most (default 10): a target
#                      stops at whichever limit it meets first; the inputs
#                      these targets take stop finding new paths within
#                      seconds
#   AURIVEL_FUZZ_JOBS  targets run at once (default 2)
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${AURIVEL_FUZZ_DIR:-build-fuzz}
runs=${AURIVEL_FUZZ_RUNS:-400000}
seconds=${AURIVEL_FUZZ_TIME:-10}
at_once=${AURIVEL_FUZZ_JOBS:-2}

cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER="${AURIVEL_FUZZ_CXX:-clang++}" \
  -DAURIVEL_FUZZ=ON -DAURIVEL_BUILD_TESTS=OFF -DAURIVEL_BUILD_BENCH=OFF >/dev/null
cmake --build "$dir" --target aurivel_fuzz -j2

export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
work="$dir/fuzz-work"
mkdir -p "$work"
# fuzz_target <program>: replays its kept inputs, then fuzzes it.
fuzz_target() {
  local bin=$1 name inputs=() corpus limit seeds=() start d
  name=$(basename "$bin")
  for d in fuzz/regressions/"$name" fuzz/seeds/"$name"; do
    [ -d "$d" ] && inputs+=("$d"/*)
  done
  if [ ${#inputs[@]} -gt 0 ]; then
    echo "== $name: replaying ${#inputs[@]} kept inputs"
    "$bin" "${inputs[@]}" >"$work/$name.replay.log" 2>&1 || { cat "$work/$name.replay.log"; return 1; }
  fi
  [ "$runs" = 0 ] && return 0
  corpus="$work/corpus-$name"
  mkdir -p "$corpus"
  limit=(-runs="$runs" -max_total_time="$seconds")
  # Number texts are short; a lesson is a JSON text of some length, found
  # sooner with the format's words in a dictionary.
  limit+=(-max_len=256)
  [ -f fuzz/dicts/"$name".dict ] && limit=(-runs="$runs" -max_total_time="$seconds" -max_len=4096 -dict=fuzz/dicts/"$name".dict)
  [ -d fuzz/seeds/"$name" ] && seeds+=(fuzz/seeds/"$name")
  echo "== $name: fuzzing (${limit[*]})"
  start=$(date +%s)
  if ! "$bin" "${limit[@]}" -seed=1 -print_final_stats=1 \
       -artifact_prefix="$work/$name-" "$corpus" "${seeds[@]}" >"$work/$name.log" 2>&1; then
    tail -n 60 "$work/$name.log"
    echo "$name failed; the input is kept as $work/$name-*; copy it to fuzz/regressions/$name/ once understood." >&2
    return 1
  fi
  grep -E 'stat::number_of_executed_units|stat::peak_rss_mb' "$work/$name.log" | sed "s/^/   /"
  echo "   $(( $(date +%s) - start )) s"
}

# Each target's report is written to its own file and shown, in order, once
# all have ended.
names=()
for bin in "$dir"/fuzz/fuzz_*; do
  [ -f "$bin" ] && [ -x "$bin" ] || continue
  name=$(basename "$bin")
  names+=("$name")
  rm -f "$work/$name.status"
  { status=0; fuzz_target "$bin" || status=$?; echo $status >"$work/$name.status"; } >"$work/$name.report" 2>&1 &
  while [ "$(jobs -rp | wc -l)" -ge "$at_once" ]; do wait -n || true; done
done
wait
[ ${#names[@]} -gt 0 ] || { echo "no fuzz targets were built in $dir/fuzz" >&2; exit 1; }
failed=0
for name in "${names[@]}"; do
  cat "$work/$name.report"
  [ "$(cat "$work/$name.status" 2>/dev/null)" = 0 ] || failed=1
done
exit $failed
