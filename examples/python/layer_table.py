#!/usr/bin/env python3
"""report: the layer table of a temp file, with the number of entities of
each kind on every layer that holds any.

Usage: layer_table.py [path of JWC_TEMP.TXT]
  (without a path: JWC_TEMP.TXT in the script's own folder)
"""
import sys
import warnings
from collections import Counter

import jwwgaibu

DIGITS = "0123456789ABCDEF"


def row(open_: str, digit: str, close: str, name: str, width: int,
        state: int) -> str:
    """The number in brackets, the name padded to `width` characters (as the
    host counts them, in UTF-16 units) and the state."""
    units = len(name.encode("utf-16-le")) // 2
    return (f"{open_}{digit}{close} {name}" + " " * (width - units) +
            f" state {state}")


def main(argv: list[str]) -> int:
    # The host writes its files in CP932, whatever the desktop's code page.
    try:
        jwwgaibu.set_file_code_page(jwwgaibu.HOST_CODE_PAGE)
    except jwwgaibu.JwwError as e:
        sys.stderr.write(f"layer_table: {e}\n")
    path = (argv[1] if len(argv) > 1
            else str(jwwgaibu.tool_folder() / jwwgaibu.TEMP_FILE_NAME))
    drawing = jwwgaibu.Drawing()
    out = []
    try:
        with warnings.catch_warnings():
            warnings.simplefilter("ignore", jwwgaibu.PossiblyCutWarning)
            drawing.read(path)
    except jwwgaibu.ReadError:
        out.append(f"(no temp file read from {path}; showing the defaults)\n")
    except jwwgaibu.NotATempFileError:
        pass  # shown as read, as the table of what it holds

    # One call for the whole file order; counted per (layer, kind).
    table = drawing.entry_table()
    counts = Counter(
        (g * 16 + l, k) for g, l, k in zip(table.groups, table.layers,
                                           table.kinds)
        if 0 <= g < 16 and 0 <= l < 16)

    out.append(f"entities: {len(table)}\n")
    groups, layers = drawing.groups, drawing.layers
    for g in range(16):
        out.append(row("[", DIGITS[g], "]", groups[g].name, 24,
                       groups[g].state) + "\n")
        for l in range(16):
            layer = layers[g * 16 + l]
            line = row("    (", DIGITS[l], ")", layer.name, 20, layer.state)
            for kind in jwwgaibu.Kind:
                n = counts[(layer.index, kind)]
                if n > 0:
                    line += f" {kind.short_name}={n}"
            out.append(line + "\n")
    sys.stdout.buffer.write("".join(out).encode("utf-8"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
