#!/bin/sh
# Installs what is missing, builds voskel and opens its window.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
exec make run
