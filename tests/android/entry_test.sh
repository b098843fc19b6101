#!/usr/bin/env bash
# The Android entry reaches the main menu from the assets folder it runs in,
# as from the package's root, with no fault reported on the way.
# Usage: entry_test.sh ENTRY_PROGRAM ASSETS_DIR
set -euo pipefail
cd "$2"
if ! errors=$("$1" --headless --script - 2>&1 >/dev/null <<<'until GameTimeline label main_screen within 2000'); then
  echo "FAIL: the entry does not reach the main menu from $2: $errors" >&2
  exit 1
fi
[ -z "$errors" ] || { echo "FAIL: faults on the way to the main menu: $errors" >&2; exit 1; }
echo "the entry plays from $2"
