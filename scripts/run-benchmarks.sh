#!/bin/sh
# Runs every benchmark executable in a build folder, then lists the ratios
# they printed (voskel's code against the floor of the same work), whether
# as a "ratio ..." line or as a ratio counter ("ratio=1.05").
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
: >"$work/ratios"
for bench in "$BUILD"/bench/bench_*; do
  [ -f "$bench" ] && [ -x "$bench" ] || continue
  found=1
  name=$(basename "$bench")
  echo "== $name"
  if ! "$bench" "$@" >"$work/out"; then
    echo "$name: exited with an error" >&2
    failed=1
  fi
  cat "$work/out"
  grep -iE '(^|[^[:alpha:]])ratio' "$work/out" | sed "s|^|$name: |" >>"$work/ratios" || true
done

if [ "$found" -eq 0 ]; then
  echo "no benchmark executables in $BUILD/bench" >&2
  exit 1
fi
echo
echo "== ratios"
cat "$work/ratios"
exit "$failed"
