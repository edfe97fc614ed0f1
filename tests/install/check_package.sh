#!/usr/bin/env bash
# Makes the Debian packages from a finished build (CPack, nothing compiled),
# unpacks them into a temporary root with dpkg -x, and checks what a user and an
# embedding editor get there:
#   - the program runs from the unpacked root: `tagprops show` on the example site,
#   - its window program and Qt image reader module are in place and used:
#     `tagprops edit` without a display is refused by the window program, and
#     a BMP image's size is read through the module,
#   - the man page and the desktop entry are in place,
#   - an editor built with find_package(tagprops) against the root builds a
#     sheet (tests/install/embedder).
#
# usage: check_package.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$(dirname "$0")/../.." && pwd)
temp=$(mktemp -d)
trap 'rm -rf "$temp"' EXIT

(cd "$build" && cpack --config ./CPackConfig.cmake -B "$temp/packages" >"$temp/cpack.log" 2>&1) ||
  { cat "$temp/cpack.log"; exit 1; }
root=$temp/root
for deb in "$temp"/packages/*.deb; do
  echo "package: $(basename "$deb")"
  dpkg -x "$deb" "$root"
done

"$root/usr/bin/tagprops" show "$source/examples/site/index.html" >"$temp/show.out"
grep -q '^sheet ' "$temp/show.out" || { echo "tagprops show printed no sheet:"; cat "$temp/show.out"; exit 1; }
echo "tagprops show ran from the unpacked package: $(head -1 "$temp/show.out")"
# `edit` hands over to the window program, which says no display can be reached.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/tagprops" edit "$source/examples/site/index.html" 2>&1) && {
  echo "tagprops edit without a display succeeded: $out"; exit 1; }
[[ $out == "tagprops edit: no display is available"* ]] ||
  { echo "tagprops edit did not reach the window program: $out"; exit 1; }
"$root/usr/bin/tagprops" show "$source/tests/app/qt-images/page.html" --select "img:nth(1)" --design \
  >"$temp/image.out" 2>&1
grep -q '"Width" *"5"' "$temp/image.out" && ! grep -q '^note:' "$temp/image.out" ||
  { echo "the image reader module did not read the BMP's size:"; cat "$temp/image.out"; exit 1; }
echo "the window program and the image reader module work from the unpacked package"
test -f "$root/usr/share/man/man1/tagprops.1"
test -f "$root/usr/share/applications/tagprops.desktop"
man -l "$root/usr/share/man/man1/tagprops.1" >/dev/null 2>&1 || [ ! -x "$(command -v man)" ]

cmake -S "$source/tests/install/embedder" -B "$temp/embedder" -G Ninja -DCMAKE_PREFIX_PATH="$root/usr" \
  >"$temp/embedder.log" 2>&1 || { cat "$temp/embedder.log"; exit 1; }
cmake --build "$temp/embedder" >>"$temp/embedder.log" 2>&1 || { cat "$temp/embedder.log"; exit 1; }
"$temp/embedder/embedder"
echo "install check passed"
