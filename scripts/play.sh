#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DHRX_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)" --target hrx hrx-free
exec build/app/hrx "$@"
