#!/usr/bin/env bash
# Installs what building, running and testing Aurivel needs on Debian 12
# (run as root). Packages already present are left alone.
# With AURIVEL_TEST_DEPS=1 it also installs what the checks need (clang and
# libFuzzer, ImageMagick, X11 headers, the desktop-entry, AppStream and
# package checkers) and generates the German and Dutch locales the GUI tests
# run under.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-private-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools
  libgl-dev libqcustomplot-dev libqcustomplot2.1-qt6
  libgtest-dev libbenchmark-dev
  xvfb xauth xdotool fonts-dejavu-core fonts-liberation2
)
if [ "${AURIVEL_TEST_DEPS:-0}" = 1 ]; then
  packages+=(clang libclang-rt-14-dev lld locales imagemagick libx11-dev
    appstream desktop-file-utils dpkg-dev lintian xdg-utils shared-mime-info libfile-mimeinfo-perl)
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

# The GUI tests also run under a German and a Dutch locale (decimal comma).
if [ "${AURIVEL_TEST_DEPS:-0}" = 1 ]; then
  test_locales=(de_DE nl_NL)
  absent=()
  for l in "${test_locales[@]}"; do
    locale -a 2>/dev/null | grep -qix "${l}\.utf-\?8" || absent+=("$l")
  done
  if [ ${#absent[@]} -gt 0 ]; then
    if [ "$(id -u)" -ne 0 ]; then
      echo "Missing locales: ${absent[*]}; run this as root or generate them first." >&2
      exit 1
    fi
    for l in "${absent[@]}"; do
      if grep -qE "^#? *${l}\.UTF-8 UTF-8" /etc/locale.gen; then
        sed -i -E "s/^# *(${l}\.UTF-8 UTF-8)/\1/" /etc/locale.gen
      else
        echo "${l}.UTF-8 UTF-8" >> /etc/locale.gen
      fi
    done
    locale-gen
  fi
fi
