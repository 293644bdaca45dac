#!/usr/bin/env bash
# Runs the GUI tests of a built tree once under a German and once under a
# Dutch locale, whose decimal separator is a comma: every number shown must
# still use a full stop.
#
#   AURIVEL_BUILD_DIR  build directory (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${AURIVEL_BUILD_DIR:-build}
export QT_QPA_PLATFORM=offscreen
# The soak test repeats its long parts at a tenth of their counts here; the
# Release run of the test command does the full counts.
export AURIVEL_SOAK_SCALE=${AURIVEL_SOAK_SCALE:-0.1}
for l in de_DE nl_NL; do
  if ! locale -a 2>/dev/null | grep -qix "${l}\.utf-\?8"; then
    echo "Locale ${l}.UTF-8 is not installed (AURIVEL_TEST_DEPS=1 bash scripts/install-deps.sh generates it)." >&2
    exit 1
  fi
  echo "== GUI tests under ${l}.UTF-8"
  LANG=${l}.UTF-8 LC_ALL=${l}.UTF-8 ctest --test-dir "$dir" -L gui --output-on-failure -j2 "$@"
done
