#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
"""Writes the game's icon (an XPM picture) as a square PNG of the given size.

Usage: xpm2png.py ICON.xpm SIZE OUT.png

Each pixel of the picture becomes a square block, so the pixel art stays sharp.
"""

import re
import struct
import sys
import zlib


def read_xpm(path):
    rows = re.findall(r'"((?:[^"\\]|\\.)*)"', open(path, encoding="ascii").read())
    width, height, colours, per_pixel = (int(v) for v in rows[0].split()[:4])
    palette = {}
    for line in rows[1:1 + colours]:
        key, rest = line[:per_pixel], line[per_pixel:].split()
        value = rest[rest.index("c") + 1]
        if value.lower() == "none":
            palette[key] = (0, 0, 0, 0)
        elif re.fullmatch(r"#[0-9A-Fa-f]{6}", value):
            palette[key] = tuple(int(value[i:i + 2], 16) for i in (1, 3, 5)) + (255,)
        else:
            sys.exit(f"{path}: colour {value} is not known here")
    pixels = rows[1 + colours:1 + colours + height]
    return [[palette[row[x * per_pixel:(x + 1) * per_pixel]] for x in range(width)] for row in pixels]


def write_png(path, picture, size):
    height, width = len(picture), len(picture[0])
    lines = []
    for y in range(size):
        row = picture[y * height // size]
        lines.append(b"\0" + b"".join(bytes(row[x * width // size]) for x in range(size)))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(b"".join(lines), 9)))
        out.write(chunk(b"IEND", b""))


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__.strip().splitlines()[2])
    write_png(sys.argv[3], read_xpm(sys.argv[1]), int(sys.argv[2]))
