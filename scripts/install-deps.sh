#!/usr/bin/env bash
# Installs what building, running and testing Aurivel needs on Debian 12
# (run as root). Packages already present are left alone.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev libqcustomplot-dev libqcustomplot2.1-qt6
  libgtest-dev libbenchmark-dev
  xvfb xauth xdotool fonts-dejavu-core
)
if [ "${AURIVEL_TEST_DEPS:-0}" = 1 ]; then
  packages+=(clang libclang-rt-14-dev locales imagemagick)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}; run this as root or install them first." >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
