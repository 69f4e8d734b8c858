#!/usr/bin/env python3
"""report: every text of the drawing, dimension texts included, as CSV:
layer group, layer, x, y and the text, one line each in file order.

Usage: texts_csv.py [path of JWC_TEMP.TXT]
  (without a path: JWC_TEMP.TXT in the script's own folder)
"""
import sys
import warnings

import jwwgaibu


def quoted(text: str) -> str:
    """A CSV field: in double quotes, each double quote doubled."""
    return '"' + text.replace('"', '""') + '"'


def row(attributes: jwwgaibu.Attributes, t: jwwgaibu.Text) -> str:
    return (f"{attributes.group},{attributes.layer},"
            f"{jwwgaibu.real_to_str(t.x1)},{jwwgaibu.real_to_str(t.y1)},"
            f"{quoted(t.text)}\n")


def main(argv: list[str]) -> int:
    path = (argv[1] if len(argv) > 1
            else str(jwwgaibu.tool_folder() / jwwgaibu.TEMP_FILE_NAME))
    drawing = jwwgaibu.Drawing()
    try:
        with warnings.catch_warnings():
            warnings.simplefilter("ignore", jwwgaibu.PossiblyCutWarning)
            report = drawing.read(path)
    except (jwwgaibu.ReadError, jwwgaibu.NotATempFileError):
        report = drawing.report
    if report.verdict != jwwgaibu.Verdict.WHOLE:
        # A cut file's texts are listed as far as they go; a foreign file's
        # would be no texts at all, which must not pass for an empty drawing.
        sys.stderr.buffer.write(
            f"texts_csv: {path} is {report.verdict.words}: "
            f"{report.reason}\n".encode("utf-8"))
        if report.verdict == jwwgaibu.Verdict.NOT_A_TEMP_FILE:
            return 1
    csv = ["group,layer,x,y,text\n"]
    for e in drawing.entities.of_kind(jwwgaibu.Kind.TEXT,
                                      jwwgaibu.Kind.DIMENSION):
        # A dimension's layer is its own; its text is in .text.
        csv.append(row(e.attributes, e) if isinstance(e, jwwgaibu.Text)
                   else row(e.attributes, e.text))
    sys.stdout.buffer.write("".join(csv).encode("utf-8"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
