#!/bin/bash
# Builds the Windows program and its tests (make windows) and runs the tests
# under Wine, in the environment of scripts/wine-env.sh.
set -euo pipefail
source "$(dirname "$0")/wine-own-run-user.sh"
cd "$(dirname "$0")/.."
scripts/install-deps.sh $(scripts/windows-packages.sh)

cmake --preset windows ${CMAKE_FLAGS:-} >/dev/null
cmake --build --preset windows

source scripts/wine-env.sh
ctest --preset windows "$@"
