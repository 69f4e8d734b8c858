#!/usr/bin/env bash
# Generates the reader's benchmark input once (1,000,000 entities, CP932 and
# UTF-8) into a cache folder and runs reader_bench on it.
# Usage: scripts/bench-reader.sh [BUILD_DIR] [benchmark options...]
#   BUILD_DIR defaults to build/bench; the input goes to build/bench-data
#   (T318_BENCH_DATA overrides it).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/bench}
shift || true
data=${T318_BENCH_DATA:-$root/build/bench-data}
generator=$root/../shared/tools/gen_temp.py

if [ ! -f "$generator" ]; then
  echo "bench-reader: the drawing-state generator is missing ($generator)" >&2
  exit 1
fi

mkdir -p "$data"
for encoding in cp932 utf8; do
  file=$data/reader-$encoding.txt
  if [ ! -s "$file" ]; then
    echo "generating $file"
    python3 "$generator" --entities 1000000 --mix typical \
      --encoding "$encoding" --out "$file.part"
    mv "$file.part" "$file"
  fi
done

if [ ! -x "$build/bench/reader_bench" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DT318_BUILD_GUI=OFF >/dev/null
fi
cmake --build "$build" --target reader_bench -j 2
T318_BENCH_DATA=$data "$build/bench/reader_bench" "$@"
