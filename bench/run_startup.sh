#!/usr/bin/env bash
# Runs the start-up benchmark of an already built benchmark folder (it builds nothing) and
# prints the time and memory ratios of Bootdeck against a bare Qt window.
# Usage: bench/run_startup.sh [BUILD_DIR [ROUNDS]]   (default build-bench, 20 rounds)
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-bench}
rounds=${2:-20}
bench="$dir/bench/startup_bench"
if [ ! -x "$bench" ] || [ ! -x "$dir/src/bootdeck" ] || [ ! -x "$dir/bench/bare_window" ]; then
  echo "run_startup.sh: build first:" >&2
  echo "  cmake -S . -B $dir -DCMAKE_BUILD_TYPE=Release -DBOOTDECK_BENCH=ON -DBOOTDECK_TESTS=OFF" >&2
  echo "  cmake --build $dir --target startup_bench -j8" >&2
  exit 2
fi
exec "$bench" "$rounds" "$dir/src/bootdeck" "$dir/bench/bare_window"
