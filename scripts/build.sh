#!/usr/bin/env bash
# build.sh DIR [cmake options...]: configures and builds the project into DIR with all cores.
# BUILD_TARGET, when set, builds only that target.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1; shift
cmake -S "$root" -B "$root/$dir" "$@" >/dev/null
if [ -n "${BUILD_TARGET:-}" ]; then
  cmake --build "$root/$dir" -j "$(nproc)" --target "$BUILD_TARGET"
else
  cmake --build "$root/$dir" -j "$(nproc)"
fi
