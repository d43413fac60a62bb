#!/bin/bash
# Smoke test of the real program in a real X server: one link and a page,
# all from the keyboard, then Exit.
#   smoke.sh path/to/voskel
set -euo pipefail
SMOKE_NAME="smoke"
. "$(dirname "$0")/harness.sh"
need xdotool
VOSKEL=$(realpath "$1")

mkdir "$WORK/home"
start_voskel HOME="$WORK/home"
xdotool windowfocus --sync "$WINDOW"
sleep 0.5

# The link: display text, Enter, link path, Enter, Enter presses Add.
type_text "Home"
key Return
type_text "http://example.com/"
key Return Return
# The file name box: Tab from Text1 goes Text2, List1, Dir1, Text3.
key Tab Tab Tab Tab
type_text "smoke"
key Return Return

PAGE="$WORK/home/smoke.html"
for _ in $(seq 50); do [ -f "$PAGE" ] && break; sleep 0.1; done
[ -f "$PAGE" ] || fail "no page was written; log: $(cat "$WORK/voskel.log")"
sleep 0.5
key Return  # closes the completion message

lines=$(grep -c $'\r$' "$PAGE")
[ "$lines" -eq 60 ] || fail "expected 60 CR LF lines, found $lines"
[ "$(wc -l <"$PAGE")" -eq 60 ] || fail "a line without CR LF"
sed -n 1p "$PAGE" | grep -qx $'<HTML><HEAD><TITLE>Custom Desk Top</TITLE>\r' || fail "head line 1"
sed -n 12p "$PAGE" | grep -qx "$(printf '<BR>%.0s' $(seq 34))"$'\r' || fail "line 12 is not 34 <BR>"
sed -n 19p "$PAGE" | grep -qx $' HREF="http://example.com/">\r' || fail "the link's HREF line"
sed -n 21p "$PAGE" | grep -qx $'Home</A><BR>\r' || fail "the link's text line"
tail -n1 "$PAGE" | grep -qx $'</BODY></HTML>\r' || fail "last line"

# Exit from the keyboard: Generate has the focus, Tab goes on to Exit.
key Tab Return
expect_ended
echo "smoke: the keyboard path wrote the page and Exit ended the program"
