#!/bin/bash
# The real program under a real window manager (openbox in Xvfb): the frame
# is centred on the screen at 96 and at 120 dpi, and a message given an
# empty title shows an empty title bar; a window taller than the screen
# keeps its title bar on the work area.
#   window_manager.sh path/to/voskel
set -euo pipefail
SMOKE_NAME="window manager"
. "$(dirname "$0")/harness.sh"
need openbox xdotool xdpyinfo xprop xwininfo
unset QT_IM_MODULE
VOSKEL=$(realpath "$1")
export HOME="$WORK"

wait_for_display

start_openbox

# The area windows are centred in, as "x y width height".
read -r AREA_X AREA_Y AREA_W AREA_H < <(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | cut -d' ' -f1-4)

# The frame of a window as "x y width height": the client area widened by
# the extents the window manager put on it (left, right, top, bottom).
frame_of() {
  local window=$1 left right top bottom x y w h
  read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,)
  [ -n "${bottom:-}" ] || return 1
  x=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left X: *//p')
  y=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left Y: *//p')
  w=$(xwininfo -id "$window" | sed -n 's/.*Width: *//p')
  h=$(xwininfo -id "$window" | sed -n 's/.*Height: *//p')
  echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

# Twice the distance of the frame's centre from the area's centre, on the
# wider of the two axes (twice, to stay in whole pixels).
off_centre() {
  local x y w h dx dy
  read -r x y w h <<<"$1"
  dx=$((2 * x + w - 2 * AREA_X - AREA_W)); dy=$((2 * y + h - 2 * AREA_Y - AREA_H))
  dx=${dx#-}; dy=${dy#-}
  echo $((dx > dy ? dx : dy))
}

# Ends the program and waits until its windows are gone.
stop_voskel() {
  kill "$APP_PID"
  wait "$APP_PID" 2>/dev/null || true
}

for dpi in 96 120; do
  start_voskel QT_FONT_DPI=$dpi
  frame=""
  for _ in $(seq 100); do
    frame=$(frame_of "$WINDOW" || true)
    [ -n "$frame" ] && [ "$(off_centre "$frame")" -le 2 ] && break
    sleep 0.1
  done
  [ -n "$frame" ] || fail "$dpi dpi: the window manager put no frame on the window"
  [ "$(off_centre "$frame")" -le 2 ] || fail "$dpi dpi: frame $frame is not centred in $AREA_X $AREA_Y $AREA_W $AREA_H"
  echo "window manager: $dpi dpi: frame $frame centred in $AREA_W x $AREA_H"
  [ "$dpi" = 96 ] || { stop_voskel; continue; }

  # Add with no link path shows a message with an empty title.
  xdotool windowfocus --sync "$WINDOW"
  xdotool type --delay 40 "a"
  xdotool key --delay 80 Return Return Return
  box=""
  for _ in $(seq 100); do
    box=$(xdotool getactivewindow 2>/dev/null || true)
    [ -n "$box" ] && [ "$box" != "$WINDOW" ] && xprop -id "$box" _NET_WM_NAME | grep -qx '_NET_WM_NAME(UTF8_STRING) = ' && break
    sleep 0.1
  done
  [ -n "$box" ] && [ "$box" != "$WINDOW" ] || fail "no message box came up"
  name=$(xprop -id "$box" _NET_WM_NAME)
  [ "$name" = '_NET_WM_NAME(UTF8_STRING) = ' ] || fail "the message's title is not empty: $name"
  echo "window manager: the message of Add has an empty title bar"
  xdotool key Return
  xprop -id "$WINDOW" _NET_WM_NAME | grep -qx '_NET_WM_NAME(UTF8_STRING) = "voskel"' || fail "the window's title is not voskel"
  stop_voskel
done

# Taller than the screen (scale 2 at 144 dpi): the title bar stays on the
# work area, where it can be taken hold of.
start_voskel QT_SCALE_FACTOR=2 QT_FONT_DPI=144
frame=""
for _ in $(seq 100); do
  frame=$(frame_of "$WINDOW" || true)
  [ -n "$frame" ] && read -r _ y _ h <<<"$frame" && [ "$h" -gt "$AREA_H" ] && [ "$y" -ge "$AREA_Y" ] && break
  sleep 0.1
done
[ -n "$frame" ] || fail "scale 2: the window manager put no frame on the window"
read -r x y w h <<<"$frame"
[ "$h" -gt "$AREA_H" ] || fail "scale 2: frame $frame is not taller than the work area $AREA_H"
[ "$y" -ge "$AREA_Y" ] && [ "$x" -ge "$AREA_X" ] || fail "scale 2: frame $frame starts above or left of the work area $AREA_X $AREA_Y"
echo "window manager: scale 2: frame $frame keeps its title bar on the work area"
stop_voskel
echo "window manager: centred at 96 and 120 dpi; empty titles stay empty; a tall window keeps its title bar"
