#!/usr/bin/env bash
# Plays the battles listed in tests/sim-expected/runs.txt (name, zone, seed, game seconds, profile, then
# any further simulator options, such as the buying policy) with the simulator and compares each one's
# JSON line and per-wave CSV byte for byte with the committed outputs beside the list. Any change to
# how a battle plays shows up here as a difference. The JSON's wall_seconds (the machine's speed, not
# the battle's) is left out of the comparison.
#
#   scripts/compare-sim.sh [--update] [BUILD_DIR]
#
# BUILD_DIR defaults to build/. --update writes the outputs instead of comparing (run it only for a
# change that is meant to alter the battle, and say so in the commit).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
update=0
if [ "${1:-}" = "--update" ]; then
  update=1
  shift
fi
build=${1:-$root/build}
sim="$build/idlefort"
expected="$root/tests/sim-expected"
if [ ! -x "$sim" ]; then
  echo "compare-sim: no simulator at $sim (build it first)" >&2
  exit 2
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
count=0
while read -r name zone seed seconds profile options; do
  case "$name" in ''|'#'*) continue ;; esac
  count=$((count + 1))
  profile_file="$expected/profiles/$profile.json"
  if [ ! -f "$profile_file" ]; then
    echo "compare-sim: $name: no profile $profile_file" >&2
    exit 2
  fi
  # shellcheck disable=SC2086  # the options are words on purpose
  if ! "$sim" sim --zone "$zone" --seed "$seed" --seconds "$seconds" --profile "$profile_file" $options \
      --csv "$work/$name.csv" --data-dir "$work/data-$name" > "$work/$name.raw" 2> "$work/$name.err"; then
    echo "FAIL $name: the simulator exited with an error:" >&2
    cat "$work/$name.err" >&2
    failed=$((failed + 1))
    continue
  fi
  sed -E 's/"wall_seconds":[-0-9.e+]+,//' "$work/$name.raw" > "$work/$name.json"
  if [ "$update" = 1 ]; then
    cp "$work/$name.json" "$expected/$name.json"
    cp "$work/$name.csv" "$expected/$name.csv"
    echo "wrote $name"
    continue
  fi
  ok=1
  for ext in json csv; do
    if ! cmp -s "$work/$name.$ext" "$expected/$name.$ext"; then
      ok=0
      echo "FAIL $name: the $ext output differs from tests/sim-expected/$name.$ext" >&2
      diff "$expected/$name.$ext" "$work/$name.$ext" | head -20 >&2 || true
    fi
  done
  if [ "$ok" = 1 ]; then echo "ok   $name"; else failed=$((failed + 1)); fi
done < "$expected/runs.txt"

if [ "$count" = 0 ]; then
  echo "compare-sim: no runs listed in $expected/runs.txt" >&2
  exit 2
fi
[ "$update" = 1 ] && exit 0
echo "$((count - failed)) passed, $failed failed"
[ "$failed" = 0 ]
