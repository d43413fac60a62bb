#!/bin/sh
# Builds the libFuzzer targets of the file readers (the fuzz preset: clang,
# AddressSanitizer, UndefinedBehaviorSanitizer) and runs each for a bounded
# time, FUZZ_SECONDS (60) each, from seeds made of the test fixtures. A
# crash, a leak, a failed check or an input slower than 10 s fails.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh clang-14 libclang-rt-14-dev
seconds=${FUZZ_SECONDS:-60}
[ -f build/fuzz/CMakeCache.txt ] || cmake --preset fuzz
cmake --build --preset fuzz

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# run TARGET SEED_FOLDER...: new inputs go to a scratch folder; the seeds
# stay as they are. The log is shown only when the target fails.
run() {
  name=$1
  shift
  echo "=== $name, $seconds s ==="
  mkdir "$work/$name"
  if ! build/fuzz/tests/fuzz/"$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=262144 -print_final_stats=1 -artifact_prefix=build/fuzz/ "$work/$name" "$@" >"$work/log" 2>&1; then
    tail -n 60 "$work/log"
    exit 1
  fi
  grep -E '^stat::(number_of_executed_units|new_units_added)' "$work/log"
}
run FuzzReadPage tests/page/fixtures
run FuzzReadBookmarks tests/import/fixtures
run FuzzScanMarkup tests/import/fixtures
run FuzzReferences tests/page/fixtures
