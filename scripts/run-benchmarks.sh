#!/bin/sh
# Runs every benchmark executable in a build folder, then lists their
# measures, one line each: name, ratio, the floor it is measured against,
# goal, and whether it is met. Exits non-zero when a program fails or a
# goal is missed.
# Usage: scripts/run-benchmarks.sh BUILD_DIR [benchmark options...]
set -eu
if [ $# -lt 1 ]; then
  echo "usage: $0 BUILD_DIR [benchmark options...]" >&2
  exit 2
fi
BUILD=$1
shift

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

found=0
failed=0
: >"$work/measures"
for bench in "$BUILD"/bench/bench_*; do
  [ -f "$bench" ] && [ -x "$bench" ] || continue
  found=1
  name=$(basename "$bench")
  echo "== $name"
  if [ "$name" = bench_x11 ]; then
    # The real program against the floor program (both of this build), on an
    # X server of its own.
    "$bench" >"$work/out" || failed=1
  else
    "$bench" "$@" >"$work/out" || failed=1
  fi
  cat "$work/out"
  grep '^measure ' "$work/out" >>"$work/measures" || true
done

if [ "$found" -eq 0 ]; then
  echo "no benchmark executables in $BUILD/bench" >&2
  exit 1
fi
echo
echo "== measures"
cat "$work/measures"
if grep -q ', MISSED$' "$work/measures"; then failed=1; fi
exit "$failed"
