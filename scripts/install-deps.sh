#!/bin/sh
# Installs the Debian packages voskel needs to build, test, run and package,
# and any more named as arguments (the package check's tools).
# Does nothing when they are all there already.
set -eu
PACKAGES="make cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libgtest-dev libbenchmark-dev \
libgumbo-dev libacl1-dev libattr1-dev fonts-ipafont-gothic xvfb xauth xdotool x11-utils openbox libxcb1-dev qt6-translations-l10n dbus fcitx5 \
fcitx5-frontend-qt6 librsvg2-bin dpkg-dev file $*"

missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
