#!/usr/bin/env bash
# Configures and builds into build/ (or $BUILD_DIR) with $JOBS jobs (default: every core);
# extra arguments go to CMake.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build_dir="${BUILD_DIR:-build}"
jobs="${JOBS:-$(nproc)}"
# An optimising link runs alone (see CMakeLists.txt), with as many jobs as the build.
cmake -S . -B "$build_dir" -G Ninja -DSTATUEFALL_LTO_JOBS="$jobs" "$@" >/dev/null
cmake --build "$build_dir" --parallel "$jobs"
