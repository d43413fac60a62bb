#!/bin/bash
# The real program in a real X server, given a page on its command line: the
# page's links come back, and Generate under another name writes the same
# bytes.
#   reopen.sh path/to/voskel path/to/page.html
set -euo pipefail
SMOKE_NAME="reopen"
. "$(dirname "$0")/harness.sh"
need xdotool
VOSKEL=$(realpath "$1")
PAGE=$(realpath "$2")

mkdir -p "$WORK/home" "$WORK/web"
cp "$PAGE" "$WORK/web/desk.html"
# A relative name, from another folder: the folder list moves to the page's.
cd "$WORK/web"
start_voskel HOME="$WORK/home" desk.html
xdotool windowfocus --sync "$WINDOW"
sleep 0.5

# The file name box (Tab from Text1 goes Text2, List1, Dir1, Text3) holds
# "desk"; another name, then Enter and Enter generate.
key Tab Tab Tab Tab
key ctrl+a
type_text "again"
key Return Return

AGAIN="$WORK/web/again.html"
for _ in $(seq 50); do [ -f "$AGAIN" ] && break; sleep 0.1; done
[ -f "$AGAIN" ] || fail "no page was written into the page's folder; log: $(cat "$WORK/voskel.log")"
sleep 0.5
cmp "$AGAIN" "$PAGE" || fail "the page written again differs from the one read"
cmp "$WORK/web/desk.html" "$PAGE" || fail "reading changed the page"

key Return  # closes the completion message
key Tab Return  # Exit
expect_ended
echo "reopen: the page from the command line was written again byte for byte"
