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
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && "$bin" edit --help >/dev/null 2>&1; then
  exec "$bin" edit "$page" --select "table:nth(1)"
fi
"$bin" show "$page" --select "table:nth(1)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r examples/site/. "$work/"
printf 'set "Width:" 80\nclick OK\n' | "$bin" run "$work/index.html" --select "table:nth(1)" --script -
diff -u "$page" "$work/index.html" || true
