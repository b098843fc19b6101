#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# A build folder of its own, so that playing never disturbs the tests' builds.
cmake -S . -B build-play -DCMAKE_BUILD_TYPE=Release -DHRX_BENCH=OFF >/dev/null
cmake --build build-play -j"$(nproc)" --target hrx hrx-free
exec build-play/app/hrx "$@"
