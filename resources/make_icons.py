#!/usr/bin/env python3
"""Writes the window icon and the three state icons of t318 as PNG for the
Qt window and as ICO for the Windows window, from the same pixels.

Each icon is drawn at every size the window shows it at (the state icons at
16 x 16 on a screen of 96 dots per inch, 20 at 120, 24 at 144, 32 at 192),
pixel by pixel with one-pixel edges, so that none is a scaled copy.

Uses the standard library only (zlib + struct), so the images can be made
again anywhere, byte for byte: python3 resources/make_icons.py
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


def write_ico(name, images):
    """images: square pixel rows as for write_png, one entry per size.

    Each image is stored as a 32-bit DIB with its AND mask, the form every
    Windows version and Wine read; the mask marks the transparent pixels.
    """
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries, bodies = b"", b""
    for pixels in images:
        size = len(pixels)
        bottom_up = list(reversed(pixels))
        colour = b"".join(
            bytes((b, g, r, a)) for row in bottom_up for (r, g, b, a) in row)
        mask_stride = (size + 31) // 32 * 4
        mask = b""
        for row in bottom_up:
            bits = bytearray(mask_stride)
            for x, (_, _, _, a) in enumerate(row):
                if a == 0:
                    bits[x // 8] |= 0x80 >> (x % 8)
            mask += bytes(bits)
        info = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0,
                           len(colour) + len(mask), 0, 0, 0, 0)
        body = info + colour + mask
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1,
                               32, len(body), offset)
        bodies += body
        offset += len(body)
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(header + entries + bodies)


# The sizes of the state icons, and of the window icon.
STATE_SIZES = (16, 20, 24, 32)
WINDOW_SIZES = (16, 24, 32, 48)


def sheets(size, fills, rows, width, slant, tops):
    """A stack of slanted sheets, the first fill on top; black edges.

    Each sheet is `rows` high and `width` wide; its top row lies `slant`
    pixels right of its bottom row."""
    img = [[CLEAR] * size for _ in range(size)]
    # Drawn from the bottom sheet up so that upper sheets lie over lower ones.
    for fill, top in reversed(list(zip(fills, tops))):
        for r in range(rows):
            left = (slant * (rows - 1 - r) + (rows - 1) // 2) // (rows - 1)
            for x in range(left, left + width):
                edge = r in (0, rows - 1) or x in (left, left + width - 1)
                img[top + r][x] = BLACK if edge else fill
    return img


def stack(size, fills):
    """Three sheets filling `size` x `size` as the 16-pixel one fills 16:
    5 rows each out of 16, slanting 4 pixels over their height."""
    rows = (5 * size + 8) // 16
    slant = size // 4
    return sheets(size, fills, rows=rows, width=size - slant, slant=slant,
                  tops=(0, rows, 2 * rows))


def blank(size):
    return [[CLEAR] * size for _ in range(size)]


def window_icon(size):
    """The window icon: the two layer colours and the window's green."""
    fills = [CYAN, GREEN, GREY]
    if size == 32:
        # Drawn before the other sizes, and kept as it was.
        return sheets(32, fills, rows=10, width=22, slant=9, tops=(1, 11, 21))
    return stack(size, fills)


def main():
    states = [blank, lambda size: stack(size, [GREY] * 3),
              lambda size: stack(size, [CYAN] * 3)]
    for number, draw in enumerate(states):
        images = [draw(size) for size in STATE_SIZES]
        # state0.png is the 16-pixel one; the others carry their size.
        write_png("state%d.png" % number, images[0])
        for size, pixels in zip(STATE_SIZES[1:], images[1:]):
            write_png("state%d-%d.png" % (number, size), pixels)
        write_ico("state%d.ico" % number, images)
    windows = [window_icon(size) for size in WINDOW_SIZES]
    for size, pixels in zip(WINDOW_SIZES, windows):
        write_png("t318-%d.png" % size, pixels)
    write_ico("t318.ico", windows)


if __name__ == "__main__":
    main()
