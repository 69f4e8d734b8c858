#!/usr/bin/env python3
"""Writes the window icon and the three 16 x 16 state icons of t318 as PNG.

Uses the standard library only (zlib + struct), so the images can be made
again anywhere: python3 resources/make_icons.py
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

CLEAR = (0, 0, 0, 0)
BLACK = (0, 0, 0, 255)
GREY = (128, 128, 128, 255)
CYAN = (0, 255, 255, 255)
GREEN = (192, 220, 192, 255)


def write_png(name, pixels):
    """pixels: rows of (r, g, b, a) tuples, all rows the same length."""
    height, width = len(pixels), len(pixels[0])
    raw = b"".join(
        b"\x00" + b"".join(bytes(p) for p in row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return (struct.pack(">I", len(data)) + body +
                struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF))

    png = (b"\x89PNG\r\n\x1a\n" +
           chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
           chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(png)


def sheets(size, fills, rows, width, slant, tops):
    """A stack of slanted sheets, the first fill on top; black edges."""
    img = [[CLEAR] * size for _ in range(size)]
    # Drawn from the bottom sheet up so that upper sheets lie over lower ones.
    for fill, top in reversed(list(zip(fills, tops))):
        for r in range(rows):
            left = slant * (rows - 1 - r)
            for x in range(left, left + width):
                edge = r in (0, rows - 1) or x in (left, left + width - 1)
                img[top + r][x] = BLACK if edge else fill
    return img


def state_icon(fill):
    return sheets(16, [fill] * 3, rows=5, width=12, slant=1, tops=(0, 5, 10))


def window_icon(size):
    """The window icon: the two layer colours and the window's green."""
    fills = [CYAN, GREEN, GREY]
    if size == 16:
        return sheets(16, fills, rows=5, width=12, slant=1, tops=(0, 5, 10))
    return sheets(32, fills, rows=10, width=22, slant=1, tops=(1, 11, 21))


def main():
    write_png("state0.png", [[CLEAR] * 16 for _ in range(16)])
    write_png("state1.png", state_icon(GREY))
    write_png("state2.png", state_icon(CYAN))
    write_png("t318-16.png", window_icon(16))
    write_png("t318-32.png", window_icon(32))


if __name__ == "__main__":
    main()
