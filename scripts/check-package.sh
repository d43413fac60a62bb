#!/bin/bash
# Builds the Debian package and checks it: lintian finds no error, it holds
# the program and its files, the program is stripped and its dependencies
# were found, the version agrees everywhere, the metainfo and the desktop
# entry are valid, and the unpacked program opens its window (with its icon)
# in a real X server.
#   scripts/check-package.sh [voskel_VERSION_ARCH.deb]   (builds one when none is given)
set -euo pipefail
fail() { echo "check-package: FAIL: $*" >&2; exit 1; }
[ $# -le 1 ] || fail "give at most one package"
DEB=${1:+$(realpath "$1")}
cd "$(dirname "$0")/.."

scripts/install-deps.sh lintian appstream desktop-file-utils
if [ -z "$DEB" ]; then
  make package
  set -- build/package/voskel_*.deb
  [ $# -eq 1 ] || fail "expected one package in build/package, found: $*"
  DEB=$(realpath "$1")
fi
[ -f "$DEB" ] || fail "no package $DEB"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
echo "=== checking $DEB"

echo "--- lintian (errors fail; warnings and notes are listed)"
lintian --display-info --pedantic --fail-on error "$DEB" || fail "lintian reports errors"

echo "--- contents"
dpkg-deb -c "$DEB" | awk '{print $6}' | sed 's|^\./|/|' >"$WORK/contents"
for f in /usr/bin/voskel \
  /usr/share/applications/io.voskel.Voskel.desktop \
  /usr/share/icons/hicolor/scalable/apps/io.voskel.Voskel.svg \
  /usr/share/icons/hicolor/48x48/apps/io.voskel.Voskel.png \
  /usr/share/metainfo/io.voskel.Voskel.metainfo.xml \
  /usr/share/man/man1/voskel.1.gz \
  /usr/share/man/ja/man1/voskel.1.gz \
  /usr/share/doc/voskel/copyright \
  /usr/share/doc/voskel/changelog.gz; do
  grep -qx "$f" "$WORK/contents" || fail "the package lacks $f"
done
depends=$(dpkg-deb -f "$DEB" Depends)
for d in libqt6widgets6 libc6 fonts-ipafont-gothic qt6-qpa-plugins; do
  [[ ", $depends," == *", $d "* || ", $depends," == *", $d,"* ]] || fail "Depends lacks $d: $depends"
done

dpkg-deb -f "$DEB" Recommends | grep -qw qt6-wayland || fail "Recommends lacks qt6-wayland"

dpkg-deb -x "$DEB" "$WORK/root"
ROOT="$WORK/root"
file -b "$ROOT/usr/bin/voskel" | grep -q ', stripped' || fail "usr/bin/voskel is not stripped"
grep -q 'Expat' "$ROOT/usr/share/doc/voskel/copyright" || fail "the copyright file names no licence"

echo "--- one version"
version=$(dpkg-deb -f "$DEB" Version)
metainfo="$ROOT/usr/share/metainfo/io.voskel.Voskel.metainfo.xml"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo's release is not $version"
for page in man1 ja/man1; do
  zcat "$ROOT/usr/share/man/$page/voskel.1.gz" | grep -q "^\.TH VOSKEL 1 .*\"voskel $version\"" ||
    fail "the man page $page/voskel.1 is not of $version"
done
zcat "$ROOT/usr/share/doc/voskel/changelog.gz" | head -1 | grep -q "^voskel ($version)" || fail "the changelog is not of $version"
# --version answers without a display.
printed=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$ROOT/usr/bin/voskel" --version 2>&1) ||
  fail "voskel --version failed: $printed"
[[ $printed == *"$version"* ]] || fail "voskel --version prints \"$printed\", not $version"

echo "--- metainfo and desktop entry"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
desktop-file-validate "$ROOT/usr/share/applications/io.voskel.Voskel.desktop" || fail "desktop-file-validate"

echo "--- the unpacked program opens its window"
mkdir "$WORK/home"
# shellcheck disable=SC2016  # expanded by the inner shell
HOME="$WORK/home" xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" bash -c '
  set -u
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
  "$1" >"$2/voskel.log" 2>&1 &
  app=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --limit 1 --name "^voskel\$") ||
    { echo "no voskel window; log: $(cat "$2/voskel.log")" >&2; kill $app 2>/dev/null; exit 1; }
  icon=$(xprop -id "$window" _NET_WM_ICON | head -c 200)
  kill $app
  wait $app 2>/dev/null
  case $icon in *"Icon ("*) ;; *) echo "the window has no icon: $icon" >&2; exit 1 ;; esac
' voskel-check "$ROOT/usr/bin/voskel" "$WORK" || fail "the unpacked program did not show its window with its icon"

echo "check-package: $(basename "$DEB") passed"
