#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs them: reading a 1,000,000-entity
# temp file (made by the project's gen_temp_file) against its floor, saving
# 1,000,000 command lines against its floor, and re-emitting 1,000,000
# entities with and without curve groups, and the picture library (census,
# thumbnails, SVG) on the reader's input; then the Python package (its
# wheel in a fresh virtual environment) against the C++ library on the
# same input: reading, a layer table, re-emitting a half chosen in Python.
# Needs nothing outside the repository but Debian's packages.
# Usage: scripts/bench.sh [benchmark options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" test
build=$root/build/bench
cd "$root"
cmake --preset bench >/dev/null
cmake --build --preset bench -j "$(nproc)" \
  --target reader_bench writer_bench reemit_bench entities_bench picture_bench \
    writeback_bench host_bench gen_temp_file capi_timing python-wheel
"$root/scripts/bench-reader.sh" "$build" "$@"
"$build/bench/writer_bench" "$@"
"$build/bench/reemit_bench" "$@"
"$build/bench/writeback_bench" "$@"
"$build/bench/entities_bench" "$@"
T318_BENCH_DATA=${T318_BENCH_DATA:-$root/build/bench-data} \
  "$build/bench/picture_bench" "$@"
T318_BENCH_DATA=${T318_BENCH_DATA:-$root/build/bench-data} \
  "$build/bench/host_bench" "$@"
venv=$build/python-bench-venv
rm -rf "$venv"
/usr/bin/python3 -m venv "$venv"
"$venv/bin/pip" install -q --no-index --no-deps "$build"/python/dist/jwwgaibu-*.whl
"$venv/bin/python" "$root/bench/python_bench.py" \
  "${T318_BENCH_DATA:-$root/build/bench-data}/reader-cp932.txt" \
  "$build/bench/capi_timing"
