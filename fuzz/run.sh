#!/usr/bin/env bash
# Builds the fuzz targets with clang (when needed) and runs each of them, side by side, for a
# bounded time; then prints the executions and findings of each.
#
#   fuzz/run.sh [SECONDS] [TARGET...]      (default: 60 seconds, every target)
#
# Everything stays in the build folder ($BOOTDECK_FUZZ_BUILD, default build-fuzz-clang):
# the corpus grows in fuzz-corpus/<target>/ from run to run (seeded from fuzz/seeds/), a
# finding is written to fuzz-findings/<target>/ and each run's log to fuzz-logs/<target>.log.
# The targets' temporary machines go to a fresh folder in $TMPDIR, else in /dev/shm (the
# profile target renames files, which is slow on a disk that syncs), removed at the end.
# Replay a finding with: build-fuzz-clang/fuzz/<target> FILE
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=(profile_fuzzer dospath_fuzzer image_fuzzer emulator_fuzzer menu_fuzzer)
if ! [[ $seconds =~ ^[0-9]+$ ]] || [[ $seconds -eq 0 ]]; then
  echo "usage: fuzz/run.sh [SECONDS] [TARGET...]" >&2
  exit 2
fi

build=${BOOTDECK_FUZZ_BUILD:-build-fuzz-clang}
if [[ ! -f $build/CMakeCache.txt ]]; then
  cc=${CC:-$(command -v clang-14 || command -v clang)}
  cxx=${CXX:-$(command -v clang++-14 || command -v clang++)}
  CC=$cc CXX=$cxx cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBOOTDECK_FUZZ=ON \
    -DBOOTDECK_TESTS=OFF -DBOOTDECK_WERROR=OFF >/dev/null
fi
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}" >/dev/null

build=$(cd "$build" && pwd)
if [[ -n ${TMPDIR:-} ]]; then
  scratch=$(mktemp -d "$TMPDIR/bootdeck-fuzz.XXXXXX")
elif [[ -d /dev/shm && -w /dev/shm ]]; then
  scratch=$(mktemp -d /dev/shm/bootdeck-fuzz.XXXXXX)
else
  scratch=$(mktemp -d "$build/fuzz-tmp.XXXXXX")
fi
trap 'rm -rf "$scratch"' EXIT

mkdir -p "$build/fuzz-logs"
pids=()
for target in "${targets[@]}"; do
  corpus=$build/fuzz-corpus/$target
  findings=$build/fuzz-findings/$target
  seeds=fuzz/seeds/${target%_fuzzer}
  mkdir -p "$corpus" "$findings" "$scratch/$target"
  ls "$findings" >"$scratch/$target.before"
  dirs=("$corpus")
  [[ -d $seeds ]] && dirs+=("$seeds")
  # A finding stops its target: the input is kept for the regression case and the fix.
  TMPDIR=$scratch/$target "$build/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$findings/" "${dirs[@]}" >"$build/fuzz-logs/$target.log" 2>&1 &
  pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  rc=0
  wait "${pids[$i]}" || rc=$?
  log=$build/fuzz-logs/$target.log
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  # A run that stopped at a finding may not print its statistics: take the last status line.
  [[ -n $runs ]] || runs=$(grep -o '^#[0-9]*' "$log" | tail -1 | tr -d '#')
  new=$(comm -13 "$scratch/$target.before" <(ls "$build/fuzz-findings/$target"))
  echo "$target: ${runs:-0} executions in at most ${seconds} s, exit code $rc"
  if [[ -n $new ]]; then
    status=1
    while read -r file; do
      echo "  finding: $build/fuzz-findings/$target/$file"
      grep -m1 -E 'invariant broken|runtime error|ERROR: (Address|Leak)Sanitizer|deadly signal' \
        "$log" | sed 's/^/    /'
    done <<<"$new"
  elif [[ $rc -ne 0 ]]; then
    status=1
    echo "  failed without a finding; see $log"
  else
    echo "  no findings"
  fi
done
exit $status
