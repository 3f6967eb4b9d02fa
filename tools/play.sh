#!/usr/bin/env bash
# Builds the game and starts it: the desktop window when a display is there, else the headless runner.
#   tools/play.sh [game options]      e.g. tools/play.sh --scene map1 --mode ZombieMode
# The headless runner takes no --screenshot: without a display (or with --headless) it is left
# out, with a note, instead of failing the run.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target game

headless=0
for a in "$@"; do [[ $a == --headless ]] && headless=1; done
if ((!headless)) && [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  echo "play: no display found; running the headless runner instead" >&2
  headless=1
fi
if ((!headless)); then
  exec build/default/app/game "$@"
fi

args=(--headless)
while (($#)); do
  case $1 in
    --headless) shift ;;
    --screenshot)
      echo "play: $1 is an option of the desktop game only; left out" >&2
      shift
      (($#)) && shift ;;
    *) args+=("$1"); shift ;;
  esac
done
exec build/default/app/game "${args[@]}"
