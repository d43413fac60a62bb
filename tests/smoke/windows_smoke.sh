#!/bin/bash
# Smoke test of the real voskel.exe under Wine, on the X server and in the
# Wine prefix that scripts/test-windows.sh sets up (DISPLAY, WINEPREFIX, a
# running wineserver, a Japanese locale), with openbox as the desktop.
# The links of a page the Linux build wrote are entered from the keyboard
# along the README's path (ASCII typed, Japanese pasted through the
# clipboard, as typing it through xdotool drops characters), and Generate
# writes them into the default folder: the page must have the same bytes.
# The window's client area must be 312 × 410 pixels (96 dpi).
#   windows_smoke.sh path/to/voskel.exe path/to/page.html
set -euo pipefail
EXE=$(realpath "$1")
EXPECTED=$(realpath "$2")
NAME="smoke-$$"
WORK=$(mktemp -d)
PIDS=()

fail() {
  echo "windows_smoke: FAIL: $*" >&2
  if [ -n "${WINDOW:-}" ]; then import -window root "$WORK/screen.png" 2>/dev/null &&
    echo "windows_smoke: the screen: $WORK/screen.png (kept)" >&2 && WORK_KEEP=1; fi
  exit 1
}
cleanup() {
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -f "${PAGE:-}"
  [ -n "${WORK_KEEP:-}" ] || rm -rf "$WORK"
}
trap cleanup EXIT
for tool in wine winepath xdotool xwininfo xclip openbox iconv; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/windows-packages.sh lists it)"
done
[ -n "${DISPLAY:-}" ] && [ -n "${WINEPREFIX:-}" ] || fail "run under scripts/test-windows.sh (make test-windows)"

# Waits up to about ten seconds for a condition (a command).
wait_for() {
  for _ in $(seq 100); do "$@" && return 0; sleep 0.1; done
  return 1
}
# Keys and text, with time for the program to act on each.
key() { xdotool key --delay 100 "$@"; sleep 0.3; }
type_ascii() { xdotool type --delay 50 "$1"; sleep 0.3; }
# Any text into the focused box: ASCII typed, the rest pasted.
enter_text() {
  if LC_ALL=C grep -q '^[ -~]*$' <<<"$1"; then
    type_ascii "$1"
  else
    # In the foreground, so that it is ended at the end and holds none of
    # ctest's output open.
    printf '%s' "$1" | xclip -selection clipboard -i -quiet >/dev/null 2>&1 &
    PIDS+=($!)
    wait_for clipboard_holds "$1" || fail "the clipboard does not take the text"
    key ctrl+v
  fi
}
clipboard_holds() { [ "$(xclip -selection clipboard -o 2>/dev/null)" = "$1" ]; }
active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
active_is_not() { ! active_is "$1"; }

# The desktop: openbox (unless the display has a window manager already),
# once it has published the work area.
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
  openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
  PIDS+=($!)
fi
wait_for sh -c "xprop -root _NET_WORKAREA 2>/dev/null | grep -q ' = '" || fail "openbox did not start"

# The default output folder, as on Windows; the page goes there.
FOLDER="$WINEPREFIX/drive_c/windows/web/wallpaper"
mkdir -p "$FOLDER"
PAGE="$FOLDER/$NAME.html"

wine "$EXE" >"$WORK/voskel.log" 2>&1 &
APP_PID=$!
PIDS+=("$APP_PID")
WINDOW=$(timeout 60 xdotool search --sync --onlyvisible --limit 1 --name '^voskel$') ||
  fail "the window did not show; log: $(cat "$WORK/voskel.log")"
xdotool windowactivate --sync "$WINDOW" 2>/dev/null || xdotool windowfocus --sync "$WINDOW"
wait_for active_is "$WINDOW" || fail "the window did not become active"

# Wine maps the client area as the X window; openbox frames it.
geometry=$(xwininfo -id "$WINDOW" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[ "$geometry" = "312x410" ] || fail "client area $geometry, expected 312x410"

# The links of the expected page, in order: the path of each HREF line and
# the display text two lines below it.
mapfile -t fields < <(iconv -f CP932 -t UTF-8 "$EXPECTED" | tr -d '\r' |
  awk '/^ HREF="/ {sub(/^ HREF="/, ""); sub(/">$/, ""); path = $0; n = NR + 2}
       NR == n {sub(/<\/A>(<BR>)*$/, ""); print; print path}')
[ "${#fields[@]}" -gt 0 ] || fail "no links in $EXPECTED"

# Each link: its text in 表示, Enter; its path in ﾘﾝｸ先ﾊﾟｽ, Enter; Enter
# presses <- 追加, which puts the focus back in 表示.
for ((i = 0; i < ${#fields[@]}; i += 2)); do
  enter_text "${fields[i]}"
  key Return
  enter_text "${fields[i + 1]}"
  key Return Return
done
# The file name: Tab from 表示 goes ﾘﾝｸ先ﾊﾟｽ, the list, the folder list, ﾌｧｲﾙ名;
# Enter moves on to 生成, Enter presses it.
key Tab Tab Tab Tab
type_ascii "$NAME"
key Return Return

wait_for test -f "$PAGE" || fail "no page was written to $FOLDER; log: $(cat "$WORK/voskel.log")"
wait_for active_is_not "$WINDOW" || fail "no message after Generate"
key Return  # closes it
wait_for active_is "$WINDOW" || fail "the message did not close"
cmp "$PAGE" "$EXPECTED" || fail "the page differs from the Linux build's"

# Exit: Generate has the focus again, Tab goes on to 終了.
key Tab Return
for _ in $(seq 100); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$APP_PID" 2>/dev/null && fail "終了 did not end the program"
status=0
wait "$APP_PID" || status=$?
[ "$status" -eq 0 ] || fail "voskel.exe exited with $status"
echo "windows_smoke: the keyboard path wrote the Linux build's page byte for byte; client area 312x410"
