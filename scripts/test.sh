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

timings=()
report() {
  local status=$?
  if [ ${#timings[@]} -gt 0 ]; then
    echo "== stage times"
    printf '   %s\n' "${timings[@]}"
  fi
  [ $status -eq 0 ] && echo "== all checks passed" || echo "== checks FAILED" >&2
}
trap report EXIT
stage() {
  local name=$1 start=$SECONDS
  shift
  echo "== $name"
  "$@"
  timings+=("$(printf '%-28s %4d s' "$name" $((SECONDS - start)))")
}

build_and_test() {
  export QT_QPA_PLATFORM=offscreen
  cmake -S . -B "$AURIVEL_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release
  cmake --build "$AURIVEL_BUILD_DIR" -j2
  ctest --test-dir "$AURIVEL_BUILD_DIR" --output-on-failure -j2
}

stage "install dependencies" env AURIVEL_TEST_DEPS=1 bash scripts/install-deps.sh
stage "release build and tests" build_and_test
stage "GUI tests in de_DE, nl_NL" bash scripts/locales.sh
stage "sanitizer build and tests" bash scripts/sanitize.sh
stage "fuzzing" bash scripts/fuzz.sh
