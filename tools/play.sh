#!/usr/bin/env bash
# Builds the game and starts it: tools/play.sh [runner options]  (default: a short menu run)
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target game
exec build/default/app/game --headless "$@"
