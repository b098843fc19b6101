#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, then the
# same tests again under AddressSanitizer and UndefinedBehaviorSanitizer, and
# last the headless ones built for ARM64 under emulation.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/format.sh --check
jobs=$(nproc)
run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
  # Window tests need a display; Xvfb gives one without a screen.
  xvfb-run -a -s "-screen 0 1280x800x24" ctest --test-dir "$dir" --output-on-failure -j"$jobs"
}
export SDL_AUDIODRIVER=dummy
run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHRX_WERROR=ON
# Leaks are checked; what the system's libraries leak once is named in the
# suppressions file.
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0 \
  run_suite build-sanitize -DCMAKE_BUILD_TYPE=Debug -DHRX_SANITIZE=ON -DHRX_BENCH=OFF -DHRX_WERROR=ON
scripts/arm64.sh
