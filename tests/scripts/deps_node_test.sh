#!/usr/bin/env bash
# scripts/deps.sh with TAGPROPS_WITH_NODE=1 asks Debian for node and npm only
# when the commands do not run: a working npm from elsewhere is left alone.
# Runs the script against stand-in commands (every Debian package installed
# but Debian's nodejs and npm, as when node comes from elsewhere; not root) and
# reads the install command it prints.
set -uo pipefail
DEPS="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

stub() { # NAME BODY
  printf '#!/bin/sh\n%s\n' "$2" >"$work/bin/$1"
  chmod +x "$work/bin/$1"
}
mkdir -p "$work/bin"
stub dpkg-query 'case "$3" in nodejs|npm) exit 1 ;; *) printf "install ok installed" ;; esac'
stub id "echo 1000"

run() { # prints what deps.sh asks to install
  PATH="$work/bin:/usr/bin:/bin" TAGPROPS_WITH_NODE=1 bash "$DEPS" 2>&1 | grep 'apt-get install' || true
}

fail=0
stub node "echo v20.0.0"
stub npm "echo 10.0.0"
asked=$(run)
if [ -n "$asked" ]; then
  echo "FAIL: with node and npm working it asked: $asked"
  fail=1
fi

stub npm "exit 1" # an npm that does not run
asked=$(run)
case "$asked" in
  *" npm"*) ;;
  *) echo "FAIL: with a broken npm it did not ask for npm: $asked"; fail=1 ;;
esac
case "$asked" in
  *nodejs*) echo "FAIL: with node working it asked for nodejs: $asked"; fail=1 ;;
esac
exit $fail
