#!/usr/bin/env bash
# Builds everything and runs every test. SANITIZE=1 builds into build-sanitize/ with ASan and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${SANITIZE:-0}" = "1" ]; then
  export BUILD_DIR=build-sanitize
  scripts/build.sh -DSTATUEFALL_SANITIZE=ON -DSTATUEFALL_BENCH=OFF
else
  export BUILD_DIR=build
  scripts/build.sh
fi
cd "$BUILD_DIR"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
