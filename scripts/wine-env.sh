# Sourced by the scripts that run the Windows build under Wine (bash):
# a private prefix in build/windows/wine, booted on a private X server in a
# Japanese locale generated into build/windows/locale (code page 932, as
# Japanese Windows) with openbox, and one wineserver kept up until the
# script ends.
# Expects the working folder to be the repository's root.

BUILD=build/windows

export LOCPATH="$PWD/$BUILD/locale"
if [ ! -d "$LOCPATH/ja_JP.UTF-8" ]; then
  mkdir -p "$LOCPATH"
  localedef -i ja_JP -f UTF-8 "$LOCPATH/ja_JP.UTF-8" </dev/null  # (it fails with no standard input)
fi
export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
export WINEPREFIX="$PWD/$BUILD/wine" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

# A display of its own, whichever number is free.
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
read -r -u "$displayfd" number
export DISPLAY=":$number"

# A window manager, as every desktop has: without one, Wine waits two
# seconds for each window it hides to be withdrawn, which no one confirms.
openbox --sm-disable >"$BUILD/openbox.log" 2>&1 &
wm=$!
# (No "| grep -q": with pipefail, the writer it stops early would fail.)
wm_up() { [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *"window id"* ]]; }
for _ in $(seq 50); do
  wm_up && break
  sleep 0.1
done
wm_up ||
  echo "wine-env: no window manager came up (Wine now waits 2 s for each window it hides): $(tail -n 3 "$BUILD/openbox.log")" >&2

finish() {
  wineserver -k 2>/dev/null || true
  kill "$wm" "$xvfb" 2>/dev/null || true
}
trap finish EXIT

# Wine's desktop stays bound to the display the prefix was booted on.
mkdir -p "$WINEPREFIX"
# A server left by an interrupted run would make "wineserver -p" fail, and
# would keep that run's display.
wineserver -k 2>/dev/null || true
wineserver -p
wineboot -i >/dev/null 2>&1
