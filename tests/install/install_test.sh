#!/usr/bin/env bash
# Installs the build into a temporary prefix and starts each installed
# program as its desktop entry names it, headless; then spoils the installed
# movie to see that the program really plays from the installed assets.
# Usage: install_test.sh BUILD_DIR [EMULATOR...]
set -euo pipefail
build=$1
shift
emulator=("$@")
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
assets=$prefix/share/hrx/assets

# The entry's program and icon, as a desktop finds them.
entry_program() {
  local entry=$prefix/share/applications/$1.desktop
  [ -f "$entry" ] || fail "no desktop entry $entry"
  if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$entry" || fail "$entry is not valid"; fi
  local icon
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "$entry: no icon '$icon'"
  local program
  program=$(sed -n 's/^Exec=//p' "$entry")
  PATH=$prefix/bin command -v "$program" || fail "$entry: '$program' is not installed in $prefix/bin"
}

menu='until GameTimeline label main_screen within 2000'
hrx=$(entry_program hrx)
free=$(entry_program hrx-free)
"${emulator[@]}" "$hrx" --headless --script - <<<"$menu" >/dev/null || fail "the installed hrx does not reach its menu"
"${emulator[@]}" "$free" --headless --script - <<<"advance 1000" >/dev/null ||
  fail "the installed hrx-free does not start"

echo '{' >"$assets/HRX_Android/library.json"
if errors=$("${emulator[@]}" "$hrx" --headless --script - <<<"$menu" 2>&1 >/dev/null); then
  fail "hrx started on a spoiled installed movie: it does not read the installed assets"
fi
grep -qF "$assets/HRX_Android/library.json" <<<"$errors" || fail "the fault does not name the installed file: $errors"
echo "installed into $prefix: both entries start their programs on the installed assets"
