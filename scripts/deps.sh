#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing. As root it runs apt-get; otherwise
# it prints the one command that would, and fails.
set -euo pipefail
packages=(g++ clang-14 libclang-rt-14-dev lld make cmake pkg-config
          libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev fonts-dejavu-core
          libsqlite3-dev nlohmann-json3-dev libbox2d-dev
          libgtest-dev libgmock-dev libbenchmark-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "missing packages; run:"
  echo "  sudo apt-get install -y ${missing[*]}"
  exit 1
fi
