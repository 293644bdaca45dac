#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every check headless:
#   1. the whole test suite in Release (unit, GUI, soak, end-to-end on Xvfb);
#   2. the GUI tests again under a German and a Dutch locale;
#   3. the whole test suite built with AddressSanitizer and UBSan;
#   4. a short fuzz run of the number-text conversions.
# Exits non-zero on any failure and prints the time of each stage.
#
#   AURIVEL_BUILD_DIR, AURIVEL_ASAN_DIR, AURIVEL_FUZZ_DIR  build directories
#   (default build, build-asan, build-fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."
export AURIVEL_BUILD_DIR=${AURIVEL_BUILD_DIR:-build}

# Every stage runs even when an earlier one failed, so that one run reports
# all problems; the exit status is non-zero if any stage failed.
timings=()
failed=()
stage() {
  local name=$1 start=$SECONDS status=0
  shift
  echo "== $name"
  "$@" || status=$?
  local result=passed
  [ $status -eq 0 ] || { result=FAILED; failed+=("$name"); }
  timings+=("$(printf '%-28s %5d s  %s' "$name" $((SECONDS - start)) "$result")")
}

build_and_test() {
  cmake -S . -B "$AURIVEL_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release &&
    cmake --build "$AURIVEL_BUILD_DIR" -j2 &&
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$AURIVEL_BUILD_DIR" --output-on-failure -j2
}

stage "install dependencies" env AURIVEL_TEST_DEPS=1 bash scripts/install-deps.sh
stage "release build and tests" build_and_test
stage "GUI tests in de_DE, nl_NL" bash scripts/locales.sh
stage "sanitizer build and tests" bash scripts/sanitize.sh
stage "fuzzing" bash scripts/fuzz.sh

echo "== stage times"
printf '   %s\n' "${timings[@]}"
if [ ${#failed[@]} -gt 0 ]; then
  echo "== checks FAILED: ${failed[*]}" >&2
  exit 1
fi
echo "== all checks passed"
