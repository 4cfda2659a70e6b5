#!/usr/bin/env bash
# fuzz.sh [--build-dir DIR] [--no-build] [--jobs N] SECONDS [NAME...]
#
# Runs the libFuzzer targets of fuzz/ (all of them, or the NAMEs given: records, tables, ...) for
# SECONDS each, N at a time (default: one per core), starting from the seed corpus fuzz/corpus/NAME.
# The targets are built first with clang, AddressSanitizer and UndefinedBehaviorSanitizer in DIR
# (default build-fuzz) unless --no-build is given. Inputs found on the way go to DIR/fuzz-corpus/NAME,
# an input that breaks a target to DIR/fuzz-crashes/NAME-*, each run's output to DIR/fuzz-logs/NAME.log.
# Prints one line per target with its executions; fails when any target failed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=build-fuzz
build=1
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    --build-dir) dir=$2; shift 2 ;;
    --no-build) build=0; shift ;;
    --jobs) jobs=$2; shift 2 ;;
    -*) echo "fuzz.sh: unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
done
if [ $# -lt 1 ] || ! [[ "$1" =~ ^[0-9]+$ ]] || [ "$1" -lt 1 ]; then
  echo "usage: fuzz.sh [--build-dir DIR] [--no-build] [--jobs N] SECONDS [NAME...]" >&2
  exit 2
fi
seconds=$1; shift
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for source in "$root"/fuzz/*.cpp; do names+=("$(basename "$source" .cpp)"); done
fi
out="$root/$dir"

if [ "$build" -eq 1 ]; then
  BUILD_TARGET=idlefort-fuzz "$root/scripts/build.sh" "$dir" -DCMAKE_CXX_COMPILER="${CLANGXX:-clang++-14}" \
    -DIDLEFORT_FUZZ=ON -DIDLEFORT_BENCH=OFF -DCMAKE_BUILD_TYPE="${FUZZ_BUILD_TYPE:-RelWithDebInfo}" >/dev/null
fi
mkdir -p "$out/fuzz-logs" "$out/fuzz-crashes"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

run() {
  local name=$1 binary="$out/fuzz/idlefort-fuzz-$1"
  if [ ! -x "$binary" ]; then
    echo "$name: no target $binary" >"$out/fuzz-logs/$name.log"
    return 1
  fi
  mkdir -p "$out/fuzz-corpus/$name"
  "$binary" "$out/fuzz-corpus/$name" "$root/fuzz/corpus/$name" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$out/fuzz-crashes/$name-" \
    >"$out/fuzz-logs/$name.log" 2>&1
}

# One background run per target, at most $jobs at a time; each leaves its exit code in a file.
for name in "${names[@]}"; do
  rm -f "$out/fuzz-logs/$name.rc"
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  (run "$name"; echo $? >"$out/fuzz-logs/$name.rc") || true &
done
wait

failed=0
for name in "${names[@]}"; do
  rc=$(cat "$out/fuzz-logs/$name.rc" 2>/dev/null || echo 1)
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/fuzz-logs/$name.log" | tail -1)
  if [ "$rc" -eq 0 ]; then
    echo "fuzz $name: ${runs:-?} runs in ${seconds} s, clean"
  else
    failed=1
    echo "fuzz $name: FAILED after ${runs:-?} runs (exit $rc); see $out/fuzz-logs/$name.log"
    grep -E "^(==[0-9]+==ERROR|SUMMARY|broken promise|artifact_prefix|Test unit written)" \
      "$out/fuzz-logs/$name.log" | head -5 || true
  fi
done
exit $failed
