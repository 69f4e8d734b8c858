#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: a normal build, one
# under AddressSanitizer + UndefinedBehaviorSanitizer (LeakSanitizer
# included), and the Windows build (MinGW-w64) with its tests under Wine.
# Then, where clang is present, each fuzzer runs for a bounded time. The
# time of each stage is printed at the end, after the name of every test that
# was skipped and why.
# Usage: scripts/test.sh            (FUZZ_SECONDS=60 by default; 0 skips fuzzing)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

stages=()
# Runs a stage and notes how long it took.
timed() {
  local name=$1
  shift
  local start=$SECONDS
  "$@"
  stages+=("$(printf '%-18s %5ds' "$name" $((SECONDS - start)))")
}

timed "dependencies" "$root/scripts/install-deps.sh" test run windows

jobs=$(nproc)
fuzz_seconds=${FUZZ_SECONDS:-60}
cd "$root"

# A build and its tests from one preset of CMakePresets.json (build/test-NAME;
# the sanitizer options are the sanitize test preset's environment).
run_variant() {
  local name=$1
  echo "== $name build"
  cmake --preset "$name" >/dev/null
  timed "$name build" cmake --build --preset "$name" -j "$jobs"
  echo "== $name tests"
  # The report names the tests that did not run, for the summary below.
  timed "$name tests" ctest --preset "$name" -j "$jobs" \
    --output-junit "$root/build/test-$name/ctest-report.xml"
}

run_variant normal
run_variant sanitize
timed "windows (Wine)" "$root/scripts/test-windows.sh"

if [ "$fuzz_seconds" -gt 0 ] && command -v clang++ >/dev/null; then
  timed "fuzzing" "$root/scripts/fuzz.sh" "$fuzz_seconds"
fi
echo "== skipped tests"
"$root/scripts/skipped-tests.sh" \
  normal "$root/build/test-normal/ctest-report.xml" \
  sanitize "$root/build/test-sanitize/ctest-report.xml" \
  windows "$root/build/windows/ctest-report.xml"
echo "== time per stage"
printf '%s\n' "${stages[@]}"
echo "== all tests passed"
