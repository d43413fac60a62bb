#!/bin/sh
# Installs what is missing, builds everything and runs all the tests.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
exec make test
