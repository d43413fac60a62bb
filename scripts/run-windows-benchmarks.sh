#!/bin/bash
# Builds the Windows build's benchmarks and runs them under Wine, in the
# environment of scripts/wine-env.sh: the Win32 list against a bare Win32
# window, then the measures on the X server (bench_x11 --wine: the Win32
# voskel against a bare Win32 program with the same layout), one line a
# measure (name, ratio, floor, goal, met or not). Prints every line, and
# exits non-zero when a program fails or a goal is missed.
set -euo pipefail
source "$(dirname "$0")/wine-own-run-user.sh"
cd "$(dirname "$0")/.."
scripts/install-deps.sh $(scripts/windows-packages.sh)

cmake --preset windows ${CMAKE_FLAGS:-} >/dev/null
cmake --build --preset windows --target bench_win32_list voskel floor_window
# The harness is a Linux program, of the release build.
[ -f build/release/CMakeCache.txt ] || cmake --preset release >/dev/null
cmake --build build/release --target bench_x11

source scripts/wine-env.sh
status=0
wine "$BUILD/bench/win32/bench_win32_list.exe" "$@" || status=$?
VOSKEL_BENCH_X_SERVER=$xvfb build/release/bench/bench_x11 --wine \
  "$PWD/$BUILD/voskel.exe" "$PWD/$BUILD/bench/win32/floor_window.exe" || status=$?
exit "$status"
