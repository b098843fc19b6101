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
# program. The win paths of scene 1 and the scenes that follow it without a
# gap play as one game from the main menu, each win panel leading to the
# next scene, as the drawn puzzles' recorded answers expect; every other
# script plays in a folder with a from_save.txt after it, under a save
# naming its scene (or from_save.txt alone where it is the folder's only
# script); elsewhere from the start. Screenshots land in $run.
chain=()
for n in $(seq -w 1 99); do
  [ -f "tests/scenes/scene$n/win_path.txt" ] || break
  chain+=("scene$n")
done
in_chain() { [[ " ${chain[*]} " == *" $1 "* ]]; }
scene_runs=()
for dir in tests/scenes/*/; do
  scene=$(basename "$dir")
  mapfile -t scripts < <(find "$dir" -maxdepth 1 -name '*.txt' ! -name from_save.txt ! -name CMakeLists.txt -printf '%f\n' | sort)
  if in_chain "$scene"; then
    kept=()
    for script in "${scripts[@]}"; do [ "$script" = win_path.txt ] || kept+=("$script"); done
    scripts=("${kept[@]}")
  fi
  if [ -f "$dir/from_save.txt" ]; then
    [ ${#scripts[@]} -eq 0 ] && scene_runs+=("$scene/from_save.txt")
    for script in "${scripts[@]}"; do scene_runs+=("$scene/from_save.txt $scene/$script"); done
  else
    for script in "${scripts[@]}"; do scene_runs+=("$scene/$script"); done
  fi
done
if [ ${#chain[@]} -gt 0 ]; then
  next="$run/next_scene.txt"
  printf 'tap win_panel.next_scene_btn\n' >"$next"
  chained=()
  for scene in "${chain[@]}"; do
    [ ${#chained[@]} -gt 0 ] && chained+=("$next")
    chained+=("$root/tests/scenes/$scene/win_path.txt")
  done
  store=$(mktemp -d -p "$run")
  mkdir -p "$run/docs/screens"
  (cd "$run" && cat "${chained[@]}" | hrx hrx --headless --store-dir "$store" --script - >/dev/null) ||
    { echo "FAIL: the win paths of ${chain[0]} to ${chain[-1]} played as one game on ARM" >&2; exit 1; }
  echo "ARM: the win paths of ${chain[0]} to ${chain[-1]} played through as one game"
fi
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
# edition leaves on Back, with no --arch given: the first Back closes the
# start-up full-screen ad, the second leaves.
frames() { grep -o '"frames":[0-9]*' | cut -d: -f2 | paste -sd' '; }
read -r before after < <(printf 'until GameTimeline label main_screen within 2000\ndeactivate\nadvance 5000\n' |
  hrx hrx --headless --script - | frames)
[ "$before" = "$after" ] || { echo "FAIL: on ARM the game ran $((after - before)) frames in the background" >&2; exit 1; }
printf 'advance 1000\nkey back\nkey back\n' | hrx hrx-free --headless --script - | grep -q '"exited":true' ||
  { echo "FAIL: on ARM the free edition does not leave on Back" >&2; exit 1; }
echo "ARM: the lifecycle and key handlers are in place"
echo "ARM64 build and tests: ${SECONDS} s"
