#!/usr/bin/env bash
# The installed program as a desktop sees it, and its Debian package:
#   check_install.sh <build directory> <application id>
# installs into a scratch folder and validates the desktop entry and the
# AppStream metainfo, checks the icons, then builds the package with cpack
# and checks its metadata, its contents and (where lintian is installed)
# that lintian reports no error.
set -uo pipefail
build=$1 id=$2
for tool in desktop-file-validate appstreamcli dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$scratch/usr" >/dev/null || fail "cmake --install"
share=$scratch/usr/share
desktop-file-validate "$share/applications/$id.desktop" || fail "desktop-file-validate"
echo "ok: desktop entry"
appstreamcli validate --no-net --pedantic "$share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
echo "ok: metainfo"
for size in 16 22 32 48 64 128 256; do
  png=$share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -s "$png" ] || fail "no $size px icon"
  # PNG header, then the IHDR width and height as 4-byte big-endian numbers.
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{ print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }')
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "the $size px icon is $w x $h"
done
[ -s "$share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"
echo "ok: icons"

# A double click: the lesson type is known by its name, and the program's
# entry opens it.
mime=$share/mime/packages/$id.xml
[ -s "$mime" ] || fail "no shared-mime-info package file"
if command -v xdg-mime >/dev/null && command -v update-mime-database >/dev/null; then
  update-mime-database "$share/mime" || fail "update-mime-database"
  sample=$scratch/sample.aurivel
  cp "$share/aurivel/lessons/simultaneity.aurivel" "$sample" || fail "no shipped lesson installed"
  type=$(XDG_DATA_DIRS="$share" XDG_DATA_HOME="$scratch/none" xdg-mime query filetype "$sample")
  [ "$type" = "application/x-aurivel-lesson" ] || fail "xdg-mime answers '$type' for a lesson"
  grep -qx 'MimeType=application/x-aurivel-lesson;' "$share/applications/$id.desktop" ||
    fail "the desktop entry does not take lessons"
  echo "ok: lesson files are application/x-aurivel-lesson"
else
  echo "note: xdg-mime or update-mime-database missing; the lesson type was not queried"
fi

(cd "$build" && cpack -G DEB -B "$scratch/package" >/dev/null) || fail "cpack"
deb=$(ls "$scratch"/package/*.deb)
info=$(dpkg-deb --info "$deb")
for field in "Package: aurivel" "Architecture: amd64" "Section: science" "Maintainer: "; do
  grep -q "^ $field" <<<"$info" || fail "the package has no '$field'"
done
for simulation in "Lorentz transformations" "momentum and" "Doppler" "rapidity"; do
  grep -q "$simulation" <<<"$info" || fail "the package's description does not name '$simulation'"
done
grep -E '^ Depends:.*libqt6widgets6.*' <<<"$info" | grep -q libqcustomplot ||
  fail "the package's dependencies lack Qt Widgets or QCustomPlot: $(grep Depends <<<"$info")"
contents=$(dpkg-deb --contents "$deb" | awk '{ print $6 }')
for path in ./usr/bin/aurivel "./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml" \
  "./usr/share/icons/hicolor/48x48/apps/$id.png" "./usr/share/icons/hicolor/scalable/apps/$id.svg" \
  ./usr/share/doc/aurivel/copyright ./usr/share/man/man1/aurivel.1.gz "./usr/share/mime/packages/$id.xml" \
  ./usr/share/aurivel/lessons/simultaneity.aurivel \
  ./usr/share/aurivel/lessons/01-twin-paradox.aurivel ./usr/share/aurivel/lessons/10-rocket-horizon.aurivel; do
  grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done
echo "ok: package $(basename "$deb")"
if command -v lintian >/dev/null; then
  report=$(lintian --allow-root "$deb" 2>&1)
  echo "$report"
  grep -q '^E:' <<<"$report" && fail "lintian reports errors"
  echo "ok: lintian reports no error"
fi
exit 0
