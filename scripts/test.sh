#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: a normal build, one
# under AddressSanitizer + UndefinedBehaviorSanitizer (LeakSanitizer
# included), and the Windows build (MinGW-w64) with its tests under Wine.
# Then, where clang is present, each fuzzer runs for a bounded time. The
# time of each stage is printed at the end.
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
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"

run_variant() {
  local name=$1; shift
  local dir="$root/build/test-$name"
  echo "== $name build"
  cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
  timed "$name build" cmake --build "$dir" -j "$jobs"
  echo "== $name tests"
  timed "$name tests" ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

run_variant normal -DCMAKE_BUILD_TYPE=RelWithDebInfo
run_variant sanitize -DCMAKE_BUILD_TYPE=Debug -DT318_SANITIZE=ON \
  -DT318_BUILD_BENCH=OFF
timed "windows (Wine)" "$root/scripts/test-windows.sh"

if [ "$fuzz_seconds" -gt 0 ] && command -v clang++ >/dev/null; then
  timed "fuzzing" "$root/scripts/fuzz.sh" "$fuzz_seconds"
fi
echo "== time per stage"
printf '%s\n' "${stages[@]}"
echo "== all tests passed"
