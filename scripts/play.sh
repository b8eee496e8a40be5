#!/usr/bin/env bash
# Builds the game and starts it; arguments go to the game (for example --level Level3).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
exec build/statuefall "$@"
