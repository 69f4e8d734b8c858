#!/usr/bin/env python3
"""change and write back: moves every entity of one layer to another layer,
in another colour, and writes the whole drawing back as commands, every
other entity as it was and in its place.

Usage: move_layer.py FROM TO COLOUR [--force]
  FROM, TO: a layer as two hexadecimal digits, group then layer ("04");
  COLOUR: a colour number in the host's numbering; a temp file that is
  not whole is refused, unless --force.
Reads JWC_TEMP.TXT in the script's folder, writes JWC_TEMP_OUT.TXT there.
"""
import re
import sys

import jwwgaibu


def number(text: str, base: int) -> int:
    """A number from an argument, or -1 when it is not one."""
    digits = r"-?[0-9a-fA-F]+" if base == 16 else r"-?[0-9]+"
    if not re.fullmatch(digits, text):
        return -1
    value = int(text, base)
    return value if -2**31 <= value < 2**31 else -1


def say(text: str) -> None:
    sys.stderr.buffer.write(text.encode("utf-8"))
    sys.stderr.flush()


def main(argv: list[str]) -> int:
    force = len(argv) == 5 and argv[4] == "--force"
    args = len(argv) == 4 or force
    source = number(argv[1], 16) if args else -1
    target = number(argv[2], 16) if args else -1
    colour = number(argv[3], 10) if args else -1
    if not (0 <= source <= 255 and 0 <= target <= 255 and colour >= 0):
        say("usage: move_layer FROM TO COLOUR [--force] (e.g. 04 1F 5)\n")
        return 2
    # Removes the last run's command file, reads the temp file and refuses
    # one that is not whole (unless --force) or is no temp file.
    drawing = jwwgaibu.Drawing()
    start = jwwgaibu.start_write_back(drawing, "move_layer", force)
    if not start:
        return 1

    # Layer group, layer, pen and text colour overridden for the entities
    # of FROM; every other entity written back as it is.
    moved = jwwgaibu.Overrides(group=target // 16, layer=target % 16,
                               colour=colour, text_colour=colour)
    same = jwwgaibu.Overrides()
    moved_count = 0

    def plan(entry: jwwgaibu.Entry) -> jwwgaibu.Overrides:
        nonlocal moved_count
        if entry.group * 16 + entry.layer != source:
            return same
        moved_count += 1
        return moved

    try:
        drawing.reemit_each(plan, curves=jwwgaibu.Curves.AS_POLYLINES)
    except jwwgaibu.StoppedError:  # Escape: the command list is empty
        say("move_layer: stopped, nothing handed back\n")
        return 1
    # What could not be written back as it was: block inserts, ...
    losses = drawing.losses
    if not losses.lossless:
        say(f"move_layer: {losses.description}")

    try:
        saved = drawing.save(start.command_file)
    except jwwgaibu.FileError as e:
        say(f"move_layer: {e}\n")
        return 1
    sys.stdout.buffer.write(
        f"{moved_count} of {len(drawing.entities)} entities moved; "
        f"{start.command_file}: {saved.description}".encode("utf-8"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
