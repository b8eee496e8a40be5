#!/usr/bin/env bash
# Configures and builds into build/ (or $BUILD_DIR) with $JOBS jobs (default: every core);
# extra arguments go to CMake.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build_dir="${BUILD_DIR:-build}"
cmake -S . -B "$build_dir" -G Ninja "$@" >/dev/null
cmake --build "$build_dir" --parallel "${JOBS:-$(nproc)}"
