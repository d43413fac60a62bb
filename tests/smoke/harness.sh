# The common start of the tests that drive the real program in a real X
# server. Sourced (with no arguments) by a test that has set SMOKE_NAME:
# it runs the test again inside a fresh X server on a free display, and
# gives it WORK (a folder removed at the end), PIDS (processes ended at the
# end), fail (which first calls the test's on_fail, when it has one) and
# need (the tools the test uses).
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
