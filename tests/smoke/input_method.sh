#!/bin/bash
# The input-method modes with a real fcitx5: the real program in a real X
# server under openbox, on a D-Bus bus of its own, with fcitx5 running two keyboard
# layouts (keyboard-us inactive, keyboard-jp active). Focus in Text1 turns
# the input method on (state 2), Text2 and Text3 turn it off (state 1).
#   input_method.sh path/to/voskel
set -euo pipefail
SMOKE_NAME="input method"
. "$(dirname "$0")/harness.sh"
on_fail() {
  echo "--- fcitx5:" >&2; cat "$WORK/fcitx5.log" >&2 || true
  echo "--- voskel:" >&2; cat "$WORK/voskel.log" >&2 || true
}
need dbus-daemon fcitx5 fcitx5-remote openbox xdotool xdpyinfo xprop
VOSKEL=$(realpath "$1")

wait_for_display

# A window manager gives the window the focus.
start_openbox

# A session bus that starts nothing by itself: its service folder is empty.
mkdir -m 700 "$WORK/runtime"
mkdir "$WORK/services"
cat >"$WORK/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=$WORK</listen>
  <servicedir>$WORK/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
dbus-daemon --config-file="$WORK/bus.conf" --nofork --print-address=1 >"$WORK/bus.address" 2>"$WORK/bus.log" &
PIDS+=($!)
for _ in $(seq 100); do [ -s "$WORK/bus.address" ] && break; sleep 0.1; done
[ -s "$WORK/bus.address" ] || fail "dbus-daemon did not start: $(cat "$WORK/bus.log")"

# fcitx5 with two keyboard layouts (Mozc refuses to run as root), keeping
# the X keymap as it is.
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" XDG_RUNTIME_DIR="$WORK/runtime"
export DBUS_SESSION_BUS_ADDRESS
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$WORK/bus.address")
mkdir -p "$XDG_CONFIG_HOME/fcitx5/conf"
cat >"$XDG_CONFIG_HOME/fcitx5/profile" <<PROFILE
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=keyboard-jp

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=keyboard-jp
Layout=

[GroupOrder]
0=Default
PROFILE
cat >"$XDG_CONFIG_HOME/fcitx5/conf/xcb.conf" <<XCB
Allow Overriding System XKB Settings=False
AlwaysSetToGroupLayout=False
XCB
fcitx5 --disable=all --enable=xcb,dbus,dbusfrontend,keyboard >"$WORK/fcitx5.log" 2>&1 &
PIDS+=($!)
for _ in $(seq 200); do [ "$(fcitx5-remote 2>/dev/null)" = 0 ] && break; sleep 0.1; done
[ "$(fcitx5-remote 2>/dev/null)" = 0 ] || fail "fcitx5 did not come up"

start_voskel QT_IM_MODULE=fcitx QT_LOGGING_RULES="voskel.inputmethod.debug=true"

# The state of the focused input context, once it has settled on the
# expected one; fails when it does not within ten seconds.
expect_state() {
  local want=$1 where=$2 now=""
  for _ in $(seq 100); do
    now=$(fcitx5-remote)
    [ "$now" = "$want" ] && { echo "input method: $where: state $now"; return 0; }
    sleep 0.1
  done
  fail "$where: state $now, expected $want"
}

expect_state 2 "Text1 at start"
key Tab
expect_state 1 "Tab to Text2"
key shift+Tab
expect_state 2 "back to Text1"
# Backwards from Text1 to Text3 over Command2 (Generate is disabled), so
# that no other box switches on the way.
key shift+Tab shift+Tab
expect_state 1 "Text3"
# The harness itself: the state follows fcitx5's own switch.
fcitx5-remote -o
expect_state 2 "fcitx5-remote -o in Text3"
fcitx5-remote -c
expect_state 1 "fcitx5-remote -c in Text3"
echo "input method: on in Text1, off in Text2 and Text3"
