#!/usr/bin/env bash
# Runs every benchmark of an already built benchmark folder (it builds nothing), one after the
# other, and prints one table of every ratio with its target: bench, ratio, target, pass or
# FAIL ("info" for a ratio printed without a target; the image formats' figures are
# milliseconds over a raw image instead of ratios). Each benchmark's own report goes to a
# log file, named at the end. Exits 1 when a ratio misses its target or a benchmark did not
# run to its end.
# Usage: bench/run_all.sh [BUILD_DIR]   (default build-bench)
set -uo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-bench}
benches=(profile_bench menu_bench use_bench command_bench command_start_bench startup_bench
  image_startup_bench image_bench image_use_bench)
# Its figures are milliseconds over a raw image, with a target in milliseconds as well.
benches+=(image_formats_bench)
for bench in "${benches[@]}"; do
  if [ ! -x "$dir/bench/$bench" ]; then
    echo "run_all.sh: build first:" >&2
    echo "  cmake -S . -B $dir -DCMAKE_BUILD_TYPE=Release -DBOOTDECK_BENCH=ON -DBOOTDECK_TESTS=OFF" >&2
    echo "  cmake --build $dir -j8" >&2
    exit 2
  fi
done

log=$(mktemp "${TMPDIR:-/tmp}/bootdeck-bench-XXXXXX.log")
figures=$(mktemp)
trap 'rm -f "$figures"' EXIT
failed=0
for bench in "${benches[@]}"; do
  echo "== $bench" >>"$log"
  printf 'running %s ...\n' "$bench" >&2
  "$dir/bench/$bench" >"$figures.out" 2>&1
  status=$?
  cat "$figures.out" >>"$log"
  if [ "$status" -ne 0 ]; then
    printf '%s\t-\t-\tdid not run (status %s)\n' "$bench" "$status" >>"$figures"
    failed=1
  fi
  awk -F'\t' '$1 == "figure" { print $2 "\t" $3 "\t" $4 }' "$figures.out" >>"$figures"
done
rm -f "$figures.out"

printf '%-46s %7s %7s  %s\n' "bench" "ratio" "target" "result"
while IFS=$'\t' read -r name ratio target result; do
  if [ -n "${result:-}" ]; then
    printf '%-46s %7s %7s  %s\n' "$name" "$ratio" "$target" "$result"
  elif awk -v t="$target" 'BEGIN { exit !(t == 0) }'; then
    printf '%-46s %7s %7s  %s\n' "$name" "$ratio" "-" "info"
  elif awk -v r="$ratio" -v t="$target" 'BEGIN { exit !(r <= t) }'; then
    printf '%-46s %7s %7s  %s\n' "$name" "$ratio" "$target" "pass"
  else
    printf '%-46s %7s %7s  %s\n' "$name" "$ratio" "$target" "FAIL"
    failed=1
  fi
done <"$figures"
echo "each benchmark's report: $log"
exit "$failed"
