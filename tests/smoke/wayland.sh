#!/bin/bash
# The start on Wayland: in a Wayland session on a headless weston the window
# comes up; a platform that cannot be started ends the program with one
# line and status 2, never with the toolkit's abort.
#   wayland.sh path/to/voskel
set -euo pipefail
SMOKE_NAME="wayland"
. "$(dirname "$0")/harness.sh"
need weston
VOSKEL=$(realpath "$1")
export HOME="$WORK"
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
SOCKET="voskel-smoke-$$"

# Runs the program as `env ARGUMENTS... voskel`; it must end with status 2
# and one line on standard error that says why.
expect_refused() {
  local status=0
  env "$@" "$VOSKEL" >"$WORK/out.txt" 2>"$WORK/err.txt" || status=$?
  [ "$status" -eq 2 ] || fail "$*: status $status, not 2: $(cat "$WORK/err.txt")"
  [ "$(wc -l <"$WORK/err.txt")" -eq 1 ] || fail "$*: not one line: $(cat "$WORK/err.txt")"
  grep -q '^voskel: cannot open its window' "$WORK/err.txt" || fail "$*: $(cat "$WORK/err.txt")"
  echo "wayland: $*: $(cat "$WORK/err.txt")"
}

expect_refused -u DISPLAY QT_QPA_PLATFORM=nosuchplatform
expect_refused -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$SOCKET-missing"

weston --backend=headless-backend.so --socket="$SOCKET" --idle-time=0 >"$WORK/weston.log" 2>&1 &
PIDS+=($!)
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$SOCKET" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/$SOCKET" ] || fail "weston did not start: $(cat "$WORK/weston.log")"

# As a Wayland session starts it: Qt picks its wayland platform by itself.
env -u DISPLAY -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY="$SOCKET" WAYLAND_DEBUG=client \
  "$VOSKEL" >"$WORK/voskel.log" 2>&1 &
APP_PID=$!
PIDS+=("$APP_PID")
# The window is up once its titled toplevel has been given a buffer.
for _ in $(seq 100); do
  grep -q 'xdg_toplevel@[0-9]*\.set_title("voskel")' "$WORK/voskel.log" && grep -q 'wl_surface@[0-9]*\.attach(wl_buffer@' "$WORK/voskel.log" && break
  kill -0 "$APP_PID" 2>/dev/null || fail "voskel ended: $(grep -v '^\[' "$WORK/voskel.log" | head -5)"
  sleep 0.1
done
grep -q 'xdg_toplevel@[0-9]*\.set_title("voskel")' "$WORK/voskel.log" || fail "no window titled voskel: $(grep -v '^\[' "$WORK/voskel.log" | head -5)"
kill -0 "$APP_PID" 2>/dev/null || fail "voskel ended"
echo "wayland: the window came up on weston"
