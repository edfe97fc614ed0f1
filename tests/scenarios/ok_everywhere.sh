#!/usr/bin/env bash
# For every element kind of every page of the example site, in both views:
# opening the sheet, visiting every tab and pressing OK without a change must
# succeed and leave the page byte-identical.
#
# usage: ok_everywhere.sh TAGPROPS_BINARY SITE_DIR
set -uo pipefail
bin=$1
site=$(cd "$2" && pwd)
temp=$(mktemp -d)
trap 'rm -rf "$temp"' EXIT
cp -R "$site"/. "$temp"/

failed=0
for page in "$temp"/*.html "$temp"/*.jsp; do
  [ -f "$page" ] || continue
  name=$(basename "$page")
  tags=$(grep -o -E '<[A-Za-z][A-Za-z0-9:._-]*' "$page" | tr -d '<' | sort -u)
  for tag in $tags; do
    for mode in "" --design; do
      # Visit every tab a user can select (show lists them, per view: the
      # views may choose different pages), then OK.
      script=""
      for i in $("$bin" show "$page" --select "$tag:nth(1)" $mode 2>/dev/null | grep -v '(disabled)$' |
        sed -n 's/^tab \([0-9]*\) .*/\1/p'); do
        script+="tab $i"$'\n'
      done
      script+="click OK"$'\n'
      out=$(printf '%s' "$script" | "$bin" run "$page" --select "$tag:nth(1)" $mode --script - 2>&1)
      code=$?
      if [ $code -ne 0 ]; then
        echo "$name $tag $mode: exit code $code: $out"
        failed=1
      fi
      if ! cmp -s "$site/$name" "$page"; then
        echo "$name $tag $mode: OK without a change altered the page:"
        diff -a -u "$site/$name" "$page" | head -20
        cp "$site/$name" "$page"
        failed=1
      fi
    done
  done
done
exit $failed
