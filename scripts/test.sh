#!/usr/bin/env bash
# Installs what is missing, builds the debug preset and runs every test.
# Usage: scripts/test.sh [preset]   (default or asan)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
bash scripts/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" -j "$(nproc)"
