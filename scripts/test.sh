#!/usr/bin/env bash
# The whole test suite, from a fresh clone: installs what is missing, builds and
# runs every test in the default build, then again under AddressSanitizer and
# UndefinedBehaviorSanitizer, then runs each fuzz target for a fixed number of
# iterations.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=$(nproc)

for preset in default asan; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset tests"
  QT_QPA_PLATFORM=offscreen ctest --preset "$preset" -j "$jobs"
done

echo "== fuzz smoke run"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" --target fuzz_roundtrip fuzz_edits
ctest --test-dir build/fuzz --output-on-failure -j "$jobs" -R "^fuzz_"
