#!/usr/bin/env bash
# Installs the Debian packages that tagprops builds, tests and benchmarks with.
# As root it runs apt-get for whatever is missing; otherwise it prints the exact
# command and stops, so nothing half-installed is left behind.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git dpkg-dev
  clang libclang-rt-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-image-formats-plugins libqt6svg6 shared-mime-info libfontconfig-dev fonts-dejavu-core
  liburiparser-dev nlohmann-json3-dev libcli11-dev libzip-dev
  libgumbo-dev libmodest-dev libxml2-dev
  xvfb xauth
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# Node is wanted as commands, however they were installed (Debian's packages,
# NodeSource, nvm): only a command that does not run is asked of Debian, so a
# working npm is never replaced by (or made to conflict with) Debian's.
if [ "${TAGPROPS_WITH_NODE:-0}" = 1 ]; then
  command -v node >/dev/null 2>&1 && node --version >/dev/null 2>&1 || missing+=(nodejs)
  command -v npm >/dev/null 2>&1 && npm --version >/dev/null 2>&1 || missing+=(npm)
fi
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "tagprops needs these Debian packages. Install them with:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq "${missing[@]}"
