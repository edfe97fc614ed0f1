#!/usr/bin/env bash
# The whole test suite, from a fresh clone: installs what is missing, builds and
# runs every test in the default build, then again under AddressSanitizer and
# UndefinedBehaviorSanitizer, then runs each fuzz target for a fixed number of
# iterations. After the default build it makes the Debian packages and checks
# them unpacked (tests/install/check_package.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=$(nproc)

# The default build builds everything; the sanitizer build only what ctest runs.
for preset in default asan; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  if [ "$preset" = default ]; then
    cmake --build --preset "$preset" -j "$jobs"
  else
    cmake --build --preset "$preset" -j "$jobs" --target tp_test_programs
  fi
  echo "== $preset tests"
  QT_QPA_PLATFORM=offscreen ctest --preset "$preset" -j "$jobs"
  if [ "$preset" = default ]; then
    # The .deb of this build, unpacked into a temporary root and run from there.
    echo "== package"
    tests/install/check_package.sh build/default
  fi
done

echo "== fuzz smoke run"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" --target fuzz_roundtrip fuzz_edits fuzz_encodings
ctest --test-dir build/fuzz --output-on-failure -j "$jobs" -R "^fuzz_"
