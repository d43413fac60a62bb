# The common start of the tests that drive the real program in a real X
# server. Sourced (with no arguments) by a test that has set SMOKE_NAME:
# it runs the test again inside a fresh X server on a free display, and
# gives it WORK (a folder removed at the end), PIDS (processes ended at the
# end), fail (which first calls the test's on_fail, when it has one), need
# (the tools the test uses), and the steps several tests take: waiting for
# the display, starting openbox, starting the program, typing.
if [ -z "${VOSKEL_SMOKE_IN_XVFB:-}" ]; then
  command -v xvfb-run >/dev/null ||
    { echo "$SMOKE_NAME: FAIL: xvfb-run is not installed (scripts/install-deps.sh installs it)" >&2; exit 1; }
  VOSKEL_SMOKE_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp -noreset" "$0" "$@"
fi
WORK=$(mktemp -d)
PIDS=()
cleanup() {
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT
fail() {
  echo "$SMOKE_NAME: FAIL: $*" >&2
  if declare -F on_fail >/dev/null; then on_fail; fi
  exit 1
}
need() {
  for tool in "$@"; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps.sh installs it)"
  done
}
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# Waits until the X server takes clients; it runs with -noreset, so that a
# client leaving does not reset it under the next one.
wait_for_display() {
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
  fail "cannot open the display $DISPLAY"
}

# A desktop as users have it: openbox, ready once it has published the work
# area.
start_openbox() {
  openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
  PIDS+=($!)
  for _ in $(seq 200); do xprop -root _NET_WORKAREA 2>/dev/null | grep -q ' = ' && return 0; sleep 0.1; done
  fail "openbox did not start: $(cat "$WORK/openbox.log")"
}

# Starts the program as `env ARGUMENTS... $VOSKEL` (variables first, then the
# program's own arguments, in the current folder), its output in
# $WORK/voskel.log; APP_PID is its process and WINDOW its shown window.
start_voskel() {
  local variables=()
  while [ $# -gt 0 ] && [[ $1 == *=* ]]; do variables+=("$1"); shift; done
  env "${variables[@]}" "$VOSKEL" "$@" >"$WORK/voskel.log" 2>&1 &
  APP_PID=$!
  PIDS+=("$APP_PID")
  WINDOW=$(xdotool search --sync --onlyvisible --limit 1 --name '^voskel$')
}

# Keys and text typed into the focused window, with time for the program
# to act on them.
key() { xdotool key --delay 80 "$@"; sleep 0.2; }
type_text() { xdotool type --delay 40 "$1"; sleep 0.2; }

# The program, told to end, has ended with status 0.
expect_ended() {
  for _ in $(seq 50); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$APP_PID" 2>/dev/null; then fail "Exit did not end the program"; fi
  local status=0
  wait "$APP_PID" || status=$?
  [ "$status" -eq 0 ] || fail "voskel exited with $status"
}
