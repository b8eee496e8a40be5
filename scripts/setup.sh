#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (python3 runs the content
# generators' checks), only those that are missing, and fetches the Box2D source the game is
# compiled with (scripts/box2d-source.sh). `scripts/setup.sh fuzz` also installs the
# optional group for scripts/fuzz.sh: clang and its libFuzzer and sanitizer runtimes, which the
# normal build does not use.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libbox2d-dev nlohmann-json3-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  libcairo2-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  python3
)
fuzz_packages=(clang libclang-rt-dev)

for group in "$@"; do
  case "$group" in
    fuzz) packages+=("${fuzz_packages[@]}") ;;
    *) echo "setup.sh: unknown package group '$group' (known: fuzz)" >&2; exit 2 ;;
  esac
done

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

"$(dirname "$0")/box2d-source.sh"
