#!/usr/bin/env bash
# The program `tagprops` runs `show` and `run` without Qt's GUI libraries:
#   - for every element kind of every page of the example site, and for a page
#     of images only Qt's readers know (tests/app/qt-images), in both views,
#     `show` prints what the window program (tagprops-edit, linking the Qt
#     display) prints;
#   - moved away from its window program and image reader module, `edit` says
#     the window display is not installed (exit code 2) and `show` notes that
#     image sizes come from PNG, GIF and JPEG headers only.
#
# usage: same_as_window_program.sh PROGRAM_FOLDER SOURCE_DIR
set -uo pipefail
bin=$1/tagprops
window=$1/tagprops-edit
source=$(cd "$2" && pwd)
temp=$(mktemp -d)
trap 'rm -rf "$temp"' EXIT

if readelf -d "$bin" | grep -q 'NEEDED.*libQt6\(Gui\|Widgets\)'; then
  echo "$bin links Qt's GUI libraries"
  exit 1
fi

failed=0
compare() { # page selector [--design]
  local mine theirs
  mine=$("$bin" show "$@" 2>&1; echo "exit $?")
  theirs=$("$window" show "$@" 2>&1; echo "exit $?")
  if [ "$mine" != "$theirs" ]; then
    echo "show $*: the program and the window program differ:"
    diff -u <(printf '%s\n' "$theirs") <(printf '%s\n' "$mine") | head -20
    failed=1
  fi
}
for page in "$source"/examples/site/*.html "$source"/examples/site/*.jsp; do
  for tag in $(grep -o -E '<[A-Za-z][A-Za-z0-9:._-]*' "$page" | tr -d '<' | sort -u); do
    compare "$page" --select "$tag:nth(1)"
    compare "$page" --select "$tag:nth(1)" --design
  done
done
images=$source/tests/app/qt-images/page.html
for n in 1 2; do
  compare "$images" --select "img:nth($n)" --design
done
# Qt reads the BMP's size (5 x 3) through the module.
"$bin" show "$images" --select "img:nth(1)" --design | grep -q '"Width" *"5"' ||
  { echo "the BMP's width was not read through the image reader module"; failed=1; }

# Alone, without the window program and the module beside it.
cp "$bin" "$temp/tagprops"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$temp/tagprops" edit "$images" --select "img:nth(1)" 2>&1)
code=$?
if [ $code -ne 2 ] || [[ $out != "tagprops edit: the window display is not installed (tagprops-edit is missing;"* ]]; then
  echo "edit without the window program: exit code $code: $out"
  failed=1
fi
out=$("$temp/tagprops" show "$images" --select "img:nth(1)" --design 2>&1)
if [[ $out != *"note: the Qt image readers (tagprops-qt-images.so) cannot be used: it is missing"* ]] ||
  [[ $out != *'"Width"'*'"0"'* ]]; then
  echo "show without the image reader module:"
  echo "$out" | head -5
  failed=1
fi
exit $failed
