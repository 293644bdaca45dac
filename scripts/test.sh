#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite
# headless. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
AURIVEL_TEST_DEPS=1 bash scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
ctest --test-dir build --output-on-failure -j2
