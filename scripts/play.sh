#!/usr/bin/env bash
# Builds the game and starts it; arguments go to the game (for example --level Test/Parade).
# Without arguments it opens a battle, until the menus exist.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
if [ $# -eq 0 ]; then set -- --level Test/Standard; fi
exec build/statuefall "$@"
