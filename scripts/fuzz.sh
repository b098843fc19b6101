#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each of them at once for
# SECONDS (default 60), on corpora in build-fuzz/corpus seeded from the
# shipped files. Crashes land in build-fuzz/crashes/TARGET/; each becomes a
# regression test in the reader's own tests.
#   scripts/fuzz.sh 600                 # every target, ten minutes each
#   scripts/fuzz.sh 60 store settings   # some of them
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(movie store settings texts script web_address)
build=build-fuzz
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHRX_FUZZ=ON \
      -DHRX_BENCH=OFF >/dev/null
cmake --build "$build" -j8 --target "${targets[@]/#/fuzz_}"

seed() {  # seed TARGET FILE...
  mkdir -p "$build/corpus/$1"
  local t=$1
  shift
  for f in "$@"; do cp "$f" "$build/corpus/$t/seed_$(basename "$(dirname "$f")")_$(basename "$f")"; done
}
# A movie seed: a library naming pic.svg or pic.png, a NUL byte, the picture.
movie_seed() {  # movie_seed NAME PICTURE EXTENSION
  local out="$build/corpus/movie/seed_$1"
  printf '{"format": "hrx-movie/1", "root": "R", "graphics": {"p": {"file": "pic.%s", "size": [40, 30]}},
 "classes": {"R": {"frames": 2, "layers": [{"keys": [{"frame": 1, "graphic": "p", "rotation": 30}]}]}}}' "$3" > "$out"
  printf '\0' >> "$out"
  cat "$2" >> "$out"
}
seed movie assets/*/library.json assets/HRX_Android/parts/*.json tests/data/test_movie/library.json
for svg in assets/HRX_Android/graphics/dim.svg assets/launcher/graphics/ad_close.svg \
           tests/data/test_movie/graphics/badge.svg; do
  movie_seed "$(basename "$svg")" "$svg" svg
done
movie_seed ring.png tests/data/test_movie/graphics/ring.png png
mkdir -p "$build/corpus/store"
printf '{\n  "save_game_state": "saved",\n  "save_scene_name": "scene_02"\n}\n' > "$build/corpus/store/seed_save"
printf '{"sound": "off"}' > "$build/corpus/store/seed_settings"
seed settings assets/settings.json
mkdir -p "$build/corpus/web_address"
python3 -c "import json; [print(v) for k, v in json.load(open('assets/settings.json')).items() if k.endswith('_url')]" |
  while read -r url; do printf '%s' "$url" > "$build/corpus/web_address/seed_$(printf '%s' "$url" | md5sum | cut -c1-8)"; done
seed texts assets/text/en.json
seed script tests/scenes/*/*.txt docs/screens/shell_screens.script

pids=()
for t in "${targets[@]}"; do
  mkdir -p "$build/crashes/$t"
  "$build/fuzz/fuzz_$t" "$build/corpus/$t" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=3072 \
      -artifact_prefix="$build/crashes/$t/" -print_final_stats=1 > "$build/fuzz_$t.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    echo "fuzz_$t: $(grep -E '^stat::number_of_executed_units' "$build/fuzz_$t.log" | awk '{print $2}') runs, no crash"
  else
    echo "fuzz_$t: FAILED, see $build/fuzz_$t.log and $build/crashes/$t/"
    status=1
  fi
done
exit $status
