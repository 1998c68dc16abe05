#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the default content.
# Opens a window when a display is there; otherwise says so and runs headless.
# Extra arguments go to the game, e.g. scripts/run.sh --data-dir /tmp/save
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target archery
exec build/release/app/archery "$@"
