#!/usr/bin/env bash
# Regenerates docs/screenshots: the property sheet of one element of the example
# site per page type, drawn by the Qt display offscreen, one PNG per tab (with a
# window frame drawn around it). Labels that do not fit, controls that overlap,
# controls outside their group box's frame and fields out of their column are
# reported, and make the script fail.
#
#   scripts/screenshots.sh [BUILD_DIR]     (default: build/screenshots)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/screenshots}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE:-Debug} >/dev/null
cmake --build "$build" --target tagprops_screenshots -j4 >/dev/null

cd "$root"
out=docs/screenshots
mkdir -p "$out"
rm -f "$out"/*.png
# Offscreen, with the default font, so that the pictures do not depend on the desktop.
export QT_QPA_PLATFORM=offscreen
export DISPLAY=${DISPLAY:-:offscreen}
status=0
shot() { "$build/tests/ui/qt/tagprops_screenshots" "$out" "$@" | grep -v '^result:' || status=1; }
shot table examples/site/index.html --select table
shot row examples/site/index.html --select "tr:nth(2)"
shot cell examples/site/index.html --select "td:nth(1)"
shot heading examples/site/index.html --select h1
shot span --style-editor examples/site/index.html --select "span:nth(2)"
shot generic examples/site/index.html --select "span:nth(1)"
shot frameset examples/site/frames.html --select "frameset:nth(1)"
shot frame examples/site/frames.html --select "frame:nth(1)"
shot iframe examples/site/reading.html --select iframe
shot activex examples/site/objects.html --select "object:nth(1)"
shot applet examples/site/objects.html --select applet
shot plugin examples/site/objects.html --select "embed:nth(1)"
shot param examples/site/objects.html --select "param:nth(1)"
shot image examples/site/media.html --select "img:nth(1)"
shot map examples/site/media.html --select map
shot area examples/site/media.html --select "area:nth(1)"
shot page examples/site/index.html --select body --design
shot body examples/site/text.html --select body
shot meta examples/site/text.html --select "meta:nth(1)"
shot font examples/site/text.html --select "font:nth(1)"
shot paragraph examples/site/text.html --select p
shot hr examples/site/text.html --select "hr:nth(2)"
shot list examples/site/text.html --select ol
shot marquee examples/site/media.html --select "marquee:nth(1)"
# The page outline: TABLE chosen, the IMG filter, an edit and its "Show changes" view.
"$build/tests/ui/qt/tagprops_outline_screenshots" "$out" examples/site/index.html table img WIDTH 50% || status=1
exit $status
