#!/bin/sh
# The layers' include rules, checked over the program's sources (tests and
# benchmarks may reach into any layer they test or measure):
#  - Qt only in platform/qt/;
#  - <windows.h> only in platform/windows/ and platform/win32/ (and their
#    tests, the Win32 test driver and the Win32 benchmark);
#  - POSIX and iconv headers only in platform/posix/;
#  - ui/ and platform/ itself include no toolkit and no operating-system header.
# Prints every violation and fails when there is one.
cd "$(dirname "$0")/.." || exit 2
product="model page import platform ui"
posix='<(unistd|fcntl|dirent|pwd|iconv)\.h>|<sys/'
toolkit='<Q|<(windows|gtk/|X11/|xcb/)'
status=0

# includes DIRS PATTERN EXCLUDE: the include lines of DIRS matching PATTERN,
# outside the files whose path matches EXCLUDE.
includes() {
  grep -rEn --include='*.h' --include='*.cpp' "^[[:space:]]*#[[:space:]]*include[[:space:]]*($2)" $1 |
    grep -Ev "^($3)" || true
}
report() {
  if [ -n "$2" ]; then
    echo "$1:" >&2
    echo "$2" >&2
    status=1
  fi
}

report "Qt outside platform/qt/" "$(includes "$product" '<Q' 'platform/qt/')"
report "<windows.h> outside platform/windows/ and platform/win32/" \
  "$(includes "$product tests bench" '<windows\.h>' '(tests/)?platform/(windows|win32)/|tests/support/win32/|bench/win32/')"
report "POSIX or iconv headers outside platform/posix/" "$(includes "$product" "$posix" 'platform/posix/')"
report "a toolkit or system header in ui/" "$(includes ui "$toolkit|$posix" '$^')"
top=$(find platform -maxdepth 1 \( -name '*.h' -o -name '*.cpp' \))
report "a toolkit or system header in platform/ itself" "$(includes "$top" "$toolkit|$posix" '$^')"
exit $status
