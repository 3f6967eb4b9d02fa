#!/usr/bin/env bash
# Builds the game and starts it: the desktop window when a display is there, else the headless runner.
#   tools/play.sh [game options]      e.g. tools/play.sh --scene map1
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target game
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  exec build/default/app/game "$@"
fi
echo "play: no display found; running the headless runner instead" >&2
exec build/default/app/game --headless "$@"
