#!/usr/bin/env bash
# Builds the game (only the game: no tests, no benchmarks) and starts it; arguments go to the
# game (for example --level Test/Parade, --dev). Without arguments it opens a battle, until the
# menus exist.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build_dir="${BUILD_DIR:-build}"
cmake -S . -B "$build_dir" -G Ninja >/dev/null
cmake --build "$build_dir" --target statuefall --parallel "$(nproc)"
exec "$build_dir/statuefall" "$@"
