#!/usr/bin/env bash
# Lays out every C++ source as .clang-format says; with --check, changes
# nothing and fails, naming each line that is not laid out so.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t sources < <(git ls-files '*.cpp' '*.hpp')
if [ "${1:-}" = "--check" ]; then
  clang-format --dry-run --Werror "${sources[@]}" || { echo "scripts/format.sh lays them out" >&2; exit 1; }
else
  clang-format -i "${sources[@]}"
fi
