#!/bin/bash
# Builds the Windows build's benchmark and runs it under Wine, in the
# environment of scripts/wine-env.sh: the Win32 list against a bare Win32
# window, one line a measure (name, ratio, floor, goal, met or not). Exits
# non-zero when the program fails or a goal is missed.
set -euo pipefail
source "$(dirname "$0")/wine-own-run-user.sh"
cd "$(dirname "$0")/.."
scripts/install-deps.sh $(scripts/windows-packages.sh)

cmake --preset windows ${CMAKE_FLAGS:-} >/dev/null
cmake --build --preset windows --target bench_win32_list

source scripts/wine-env.sh
wine "$BUILD/bench/win32/bench_win32_list.exe" "$@"
