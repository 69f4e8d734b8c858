#!/usr/bin/env bash
# Generates the reader's benchmark input (1,000,000 entities, CP932 and
# UTF-8) with the project's gen_temp_file into a cache folder and runs
# reader_bench on it. An input older than the generator is made anew.
# Usage: scripts/bench-reader.sh [BUILD_DIR] [benchmark options...]
#   BUILD_DIR defaults to build/bench; the input goes to build/bench-data
#   (T318_BENCH_DATA overrides it).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/bench}
shift || true
data=${T318_BENCH_DATA:-$root/build/bench-data}

# The bench preset's folder is configured here when it is missing; any
# other folder must have been configured already.
if [ ! -f "$build/CMakeCache.txt" ] && [ "$build" = "$root/build/bench" ]; then
  (cd "$root" && cmake --preset bench >/dev/null)
fi
cmake --build "$build" --target reader_bench gen_temp_file -j 2
generator=$build/bench/gen_temp_file

mkdir -p "$data"
for encoding in cp932 utf8; do
  file=$data/reader-$encoding.txt
  if [ ! -s "$file" ] || [ "$generator" -nt "$file" ]; then
    echo "generating $file"
    "$generator" --entities 1000000 --encoding "$encoding" --out "$file.part"
    mv "$file.part" "$file"
  fi
done

T318_BENCH_DATA=$data "$build/bench/reader_bench" "$@"
