#!/bin/sh
# Installs what is missing, builds voskel and opens its window.
set -eu
cd "$(dirname "$0")/.."
# make installs the rest itself (its deps target); it may not be there yet.
command -v make >/dev/null || scripts/install-deps.sh
exec make run
