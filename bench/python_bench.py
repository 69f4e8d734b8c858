#!/usr/bin/env python3
"""The Python package's speed against the C++ library's, on a large temp
file (scripts/bench.sh makes one with gen_temp_file):

- reading through Python (jwwgaibu.read) against ReadTempFile in C++;
- a layer table in Python (entities per layer and kind), on top of the read;
- re-emitting a half of the drawing chosen by a Python callable against
  Reemit of the same half in C++.

Usage: python_bench.py TEMPFILE CAPI_TIMING [RUNS]
  CAPI_TIMING: the C++ program bench/CApiTiming.cpp (build/bench/bench/
  capi_timing); the package is the one Python imports (a wheel installed
  into a virtual environment, or JWWGAIBU_LIBRARY and PYTHONPATH).
Each figure is the fastest of RUNS runs (3 by default), wall time.
"""
import subprocess
import sys
import time
from collections import Counter

import jwwgaibu


def fastest(runs: int, f) -> float:
    best = float("inf")
    for _ in range(runs):
        start = time.perf_counter()
        f()
        best = min(best, time.perf_counter() - start)
    return best


def layer_table(drawing: jwwgaibu.Drawing) -> Counter:
    """Entities per (layer, kind), as examples/python/layer_table.py counts:
    the whole file order in one call."""
    table = drawing.entry_table()
    return Counter((g * 16 + l, k) for g, l, k in
                   zip(table.groups, table.layers, table.kinds)
                   if 0 <= g < 16 and 0 <= l < 16)


def main(argv: list[str]) -> int:
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    path, timing = argv[1], argv[2]
    runs = int(argv[3]) if len(argv) > 3 else 3
    cxx = dict(line.split() for line in subprocess.run(
        [timing, path, str(runs)], check=True, capture_output=True,
        text=True).stdout.splitlines())
    jwwgaibu.set_file_code_page(jwwgaibu.HOST_CODE_PAGE)

    read = fastest(runs, lambda: jwwgaibu.read(path).close())

    def table() -> None:
        d = jwwgaibu.read(path)
        start = time.perf_counter()
        layer_table(d)
        table.took = min(getattr(table, "took", float("inf")),
                         time.perf_counter() - start)
        d.close()
    fastest(runs, table)

    drawing = jwwgaibu.read(path)
    drawing.s_init()

    def half() -> None:
        drawing.stop()
        drawing.reemit(choose=lambda e: e.position % 2 == 0)
    reemit = fastest(runs, half)

    cxx_read, cxx_half = float(cxx["read"]), float(cxx["reemit_half"])
    print(f"entities               {cxx['entities']}")
    print(f"read        C++ {cxx_read:8.3f} s   Python {read:8.3f} s"
          f"   ratio {read / cxx_read:5.2f} (at most 1.2)")
    print(f"layer table            Python {table.took:8.3f} s"
          f" on top of the read (at most 1.0 s)")
    print(f"reemit half C++ {cxx_half:8.3f} s   Python {reemit:8.3f} s"
          f"   ratio {reemit / cxx_half:5.2f} (at most 2)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
