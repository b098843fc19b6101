#!/usr/bin/env bash
# Cross-builds the game for 64-bit ARM and runs it under qemu-aarch64: the
# headless tests, the scene scripts through the game program, and a check
# that the game takes the ARM device's lifecycle and keys without --arch.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${HRX_ARM64_BUILD:-build-arm64}
jobs=$(nproc)

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
dpkg --print-foreign-architectures | grep -qx arm64 || $sudo dpkg --add-architecture arm64
# libsdl2-mixer-dev:arm64 resolves only with the jack package named beside it.
scripts/setup.sh g++-aarch64-linux-gnu qemu-user libsdl2-dev:arm64 libsdl2-image-dev:arm64 libsdl2-ttf-dev:arm64 \
  libsdl2-mixer-dev:arm64 libjack-jackd2-dev:arm64 libgtest-dev:arm64 libgmock-dev:arm64

cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64-linux-gnu.cmake \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHRX_BENCH=OFF >/dev/null
cmake --build "$build" -j"$jobs"

# The suites whose tests open a window: they need a display, and run in
# scripts/test.sh. A new suite of window tests is named here too.
window_tests='^(WindowInput|WindowLoop|SdlWindowOpen|RecordReplay|IncrementalPicture)\.|InAWindow$'
# The monkey's random play takes over two minutes under emulation, half the
# run, and plays nothing the processor changes; it runs in scripts/test.sh.
slow_tests='^Monkey\.'
SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy \
  ctest --test-dir "$build" --output-on-failure -j"$jobs" -E "$window_tests|$slow_tests"

run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT
hrx() { qemu-aarch64 "$root/$build/app/$1" "${@:2}"; }

# Every scene script that tests/scenes/ holds, as a player's run of the
# program: in a folder with a from_save.txt, after it under a save naming
# its scene (or from_save.txt alone where it is the folder's only script);
# elsewhere from the start. Screenshots land in $run.
scene_runs=()
for dir in tests/scenes/*/; do
  scene=$(basename "$dir")
  mapfile -t scripts < <(find "$dir" -maxdepth 1 -name '*.txt' ! -name from_save.txt ! -name CMakeLists.txt -printf '%f\n' | sort)
  if [ -f "$dir/from_save.txt" ]; then
    [ ${#scripts[@]} -eq 0 ] && scene_runs+=("$scene/from_save.txt")
    for script in "${scripts[@]}"; do scene_runs+=("$scene/from_save.txt $scene/$script"); done
  else
    for script in "${scripts[@]}"; do scene_runs+=("$scene/$script"); done
  fi
done
for files in "${scene_runs[@]}"; do
  read -ra parts <<<"$files"
  store=$(mktemp -d -p "$run")
  if [ "$(basename "${parts[0]}")" = from_save.txt ]; then
    scene=$(dirname "${parts[0]}")
    echo "{\"save_game_state\":\"saved\",\"save_scene_name\":\"scene_${scene#scene}\"}" >"$store/HRX.store.json"
  fi
  mkdir -p "$run/docs/screens"
  (cd "$run" && cat "${parts[@]/#/$root/tests/scenes/}" | hrx hrx --headless --store-dir "$store" --script - >/dev/null) ||
    { echo "FAIL: the scene script $files on ARM" >&2; exit 1; }
  echo "ARM: $files played through"
done

# Natively ARM, the game slows to a stop in the background and the free
# edition leaves on Back, with no --arch given.
frames() { grep -o '"frames":[0-9]*' | cut -d: -f2 | paste -sd' '; }
read -r before after < <(printf 'until GameTimeline label main_screen within 2000\ndeactivate\nadvance 5000\n' |
  hrx hrx --headless --script - | frames)
[ "$before" = "$after" ] || { echo "FAIL: on ARM the game ran $((after - before)) frames in the background" >&2; exit 1; }
printf 'advance 1000\nkey back\n' | hrx hrx-free --headless --script - | grep -q '"exited":true' ||
  { echo "FAIL: on ARM the free edition does not leave on Back" >&2; exit 1; }
echo "ARM: the lifecycle and key handlers are in place"
echo "ARM64 build and tests: ${SECONDS} s"
