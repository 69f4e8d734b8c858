#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
# Usage: scripts/fuzz.sh [seconds per fuzzer, default 60]
#   A longer run: scripts/fuzz.sh 3600
#   A faster long run without AddressSanitizer (UndefinedBehaviorSanitizer
#   and the standard library's index checks stay on):
#     FUZZ_SANITIZE=undefined scripts/fuzz.sh 3600
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
sanitize=${FUZZ_SANITIZE:-address,undefined}
dir="$root/build/fuzz-${sanitize//,/-}"
cd "$root"
# The fuzz preset, or the one without AddressSanitizer; other sanitizer
# sets get a folder of their own from the fuzz preset.
case "$sanitize" in
  address,undefined) cmake --preset fuzz >/dev/null ;;
  undefined) cmake --preset fuzz-undefined >/dev/null ;;
  *) cmake --preset fuzz -B "$dir" -DT318_FUZZ_SANITIZE="$sanitize" >/dev/null ;;
esac
cmake --build "$dir" -j "$(nproc)" --target reader_fuzzer writer_fuzzer host_fuzzer capi_fuzzer

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fuzzers=(reader_fuzzer writer_fuzzer host_fuzzer capi_fuzzer)
# Each fuzzer is one process on one core: where there are cores for all,
# they run side by side, each for its full time.
side_by_side=$(($(nproc) >= ${#fuzzers[@]}))
for fuzzer in "${fuzzers[@]}"; do
  corpus="$dir/corpus-$fuzzer"
  mkdir -p "$corpus"
  seeds="$root/fuzz/corpus/${fuzzer%_fuzzer}"
  echo "== $fuzzer for ${seconds}s"
  (
    status=0
    "$dir/fuzz/$fuzzer" -max_total_time="$seconds" -max_len=65536 \
      -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
      -artifact_prefix="$dir/$fuzzer-" "$corpus" "$seeds" \
      >"$dir/$fuzzer.log" 2>&1 || status=$?
    echo "$status" >"$dir/$fuzzer.status"
  ) &
  ((side_by_side)) || wait
done
wait

for fuzzer in "${fuzzers[@]}"; do
  log="$dir/$fuzzer.log"
  status=$(cat "$dir/$fuzzer.status")
  echo "== $fuzzer"
  grep -E "stat::number_of_executed_units|SUMMARY|ERROR" "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -n 60 "$log" >&2
    echo "$fuzzer found a fault (exit $status); see $log" >&2
    exit 1
  fi
done
