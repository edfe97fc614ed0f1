#!/usr/bin/env bash
# The main job on the example site: builds tagprops, then opens the Table sheet
# of examples/site/index.html. With a display it opens the dialog; without one
# it prints the sheet and runs a short script on a copy of the page, showing the
# change it made.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)"

bin=build/default/app/tagprops
if [ ! -x "$bin" ]; then
  echo "The tagprops program is not built yet; the libraries and their tests are." >&2
  exit 0
fi
page=examples/site/index.html
# With a display, the sheet opens in a window; without one (or without the
# window display built in), the sheet is printed and driven by a script.
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && "$bin" edit "$page" --select "table"; then
  exit 0
fi
echo "== tagprops show $page --select table"
sheet=$("$bin" show "$page" --select "table")
printf '%s\n' "$sheet"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r examples/site/. "$work/"
script='set "Width:" 60\nclick OK\n'
echo "== tagprops run on a copy of the page: set the width to 60% and press OK"
printf "$script" | "$bin" run "$work/index.html" --select "table" --script -
diff -u "$page" "$work/index.html" || true
