#!/usr/bin/env bash
# Runs one scenario case: copies the case folder to a temporary directory, runs
# `tagprops run PAGE ARGS... --script script` there with the arguments of the
# case's `cmd` file, and compares
#   - the page with expected.<ext> (absent: the page must be byte-identical to
#     the case's own copy),
#   - every other site file with expected/<file> (absent: byte-identical; a
#     run --each over several pages or a folder changes more than one),
#   - the output (standard output and error together) with expected.out
#     (absent: not compared),
#   - the exit code with expected.exit (absent: 0).
# On a mismatch it prints a unified diff and the run's transcript and fails.
# With TAGPROPS_REGENERATE=1 it writes the expectations from the run instead.
#
# usage: run_scenario.sh TAGPROPS_BINARY CASE_DIR
set -uo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 TAGPROPS_BINARY CASE_DIR" >&2
  exit 2
fi
bin=$1
case_dir=$(cd "$2" && pwd)
name=${case_dir#"$(dirname "$(dirname "$case_dir")")/"}

for file in cmd script; do
  if [ ! -f "$case_dir/$file" ]; then
    echo "scenario $name: the case has no '$file' file" >&2
    exit 1
  fi
done

temp=$(mktemp -d)
trap 'rm -rf "$temp"' EXIT
work=$temp/site
mkdir "$work"
cp -R "$case_dir"/. "$work"/

# cmd holds the arguments after `tagprops run`, quoted as a shell would (xargs
# reads the quotes without expanding anything).
if ! xargs printf '%s\0' <"$case_dir/cmd" >"$temp/args" 2>"$temp/args.err"; then
  echo "scenario $name: cannot read 'cmd': $(cat "$temp/args.err")" >&2
  exit 1
fi
args=()
while IFS= read -r -d '' word; do
  args+=("$word")
done <"$temp/args"
if [ ${#args[@]} -eq 0 ]; then
  echo "scenario $name: 'cmd' is empty; it must start with the page path" >&2
  exit 1
fi
page=${args[0]}
ext=${page##*.}
# A folder first (run --each over a site): its pages are site files like any other.
if [ -d "$case_dir/$page" ]; then
  page=
fi

# The user's settings (component servers, credentials) are a fresh empty folder:
# a run neither reads nor writes the settings of whoever runs the tests. A case
# whose `settings` file says "unwritable" gets a plain file there instead, so
# that no settings folder can be made (permissions would not stop root).
settings=
[ -f "$case_dir/settings" ] && settings=$(tr -d '[:space:]' <"$case_dir/settings")
case $settings in
"") mkdir -p "$temp/config" ;;
unwritable) echo "not a folder" >"$temp/config" ;;
*)
  echo "scenario $name: 'settings' says \"$settings\"; it may only say \"unwritable\"" >&2
  exit 1
  ;;
esac
# The font faces a sheet lists are the three faces of fonts-dejavu-core (a
# dependency of the test command), not whatever fonts this machine happens to have.
mkdir -p "$temp/fonts"
for face in DejaVuSans DejaVuSansMono DejaVuSerif; do
  ln -s "/usr/share/fonts/truetype/dejavu/$face.ttf" "$temp/fonts/$face.ttf"
done
cat >"$temp/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><dir>$temp/fonts</dir><cachedir>$temp/fonts-cache</cachedir></fontconfig>
EOF
(cd "$work" && XDG_CONFIG_HOME="$temp/config" FONTCONFIG_FILE="$temp/fonts.conf" "$bin" run "${args[@]}" --script script) >"$temp/out.raw" 2>&1
code=$?
# A message naming the settings folder names it as the variable, not as this run's temporary path.
sed "s|$temp/config|\$XDG_CONFIG_HOME|g" "$temp/out.raw" >"$temp/out"

# The site files of the case: everything but the case's own files.
site_files() {
  (cd "$case_dir" && find . -type f ! -name cmd ! -name script ! -name settings ! -name 'expected.*' ! -path './expected/*' |
    sed 's|^\./||' | sort)
}

if [ "${TAGPROPS_REGENERATE:-}" = 1 ]; then
  if [ -z "$page" ]; then
    :
  elif [ ! -e "$work/$page" ] || cmp -s "$case_dir/$page" "$work/$page"; then
    rm -f "$case_dir/expected.$ext"
  else
    cp "$work/$page" "$case_dir/expected.$ext"
  fi
  # Other pages a run changed (run --each over several pages or a folder).
  rm -rf "$case_dir/expected"
  while IFS= read -r file; do
    [ "$file" = "$page" ] && continue
    if ! cmp -s "$case_dir/$file" "$work/$file"; then
      mkdir -p "$case_dir/expected/$(dirname "$file")"
      cp "$work/$file" "$case_dir/expected/$file"
    fi
  done < <(site_files)
  cp "$temp/out" "$case_dir/expected.out"
  if [ "$code" -eq 0 ]; then
    rm -f "$case_dir/expected.exit"
  else
    echo "$code" >"$case_dir/expected.exit"
  fi
  echo "scenario $name: expectations regenerated (exit code $code)"
  exit 0
fi

failed=0
expected_page=$case_dir/expected.$ext
[ -f "$expected_page" ] || expected_page=$case_dir/$page
if [ -z "$page" ]; then
  :
elif [ ! -e "$expected_page" ]; then
  # A case about a page that does not exist: the run must not create it.
  if [ -e "$work/$page" ]; then
    echo "scenario $name: the run created $page"
    failed=1
  fi
elif ! cmp -s "$expected_page" "$work/$page"; then
  echo "scenario $name: the page differs from ${expected_page#"$case_dir/"}"
  diff -a -u --label "expected" --label "actual" "$expected_page" "$work/$page"
  failed=1
fi
# Every other site file: as expected/FILE says, else as it was.
while IFS= read -r file; do
  [ "$file" = "$page" ] && continue
  expected_file=$case_dir/expected/$file
  [ -f "$expected_file" ] || expected_file=$case_dir/$file
  if ! cmp -s "$expected_file" "$work/$file"; then
    echo "scenario $name: $file differs from ${expected_file#"$case_dir/"}"
    diff -a -u --label "expected" --label "actual" "$expected_file" "$work/$file"
    failed=1
  fi
done < <(site_files)
if [ -f "$case_dir/expected.out" ] && ! cmp -s "$case_dir/expected.out" "$temp/out"; then
  echo "scenario $name: the output differs from expected.out"
  diff -a -u --label "expected.out" --label "actual output" "$case_dir/expected.out" "$temp/out"
  failed=1
fi
expected_code=0
[ -f "$case_dir/expected.exit" ] && expected_code=$(tr -d '[:space:]' <"$case_dir/expected.exit")
if [ "$code" != "$expected_code" ]; then
  echo "scenario $name: exit code $code, expected $expected_code"
  failed=1
fi
if [ "$failed" -ne 0 ]; then
  echo "--- transcript (tagprops run ${args[*]} --script script)"
  cat "$temp/out"
  echo "--- script"
  cat "$case_dir/script"
  exit 1
fi
exit 0
