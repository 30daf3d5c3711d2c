#!/usr/bin/env python3
"""Draws the application icons and the Save button's picture into resources/.

The icon is the program's own subject: a square holding a two-colour gradient from blue
at the top left to black at the bottom right, inside a one-pixel dark frame. The Save
picture is a small blue disk with a label and a shutter. Only the standard library is
used; rerun after changing a colour."""

import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "resources")


def png(path, width, height, pixels):
    """Writes an RGBA PNG; pixels is a list of rows of (r, g, b, a)."""
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def lerp(a, b, t):
    return round(a + (b - a) * t)


def icon(size):
    start, end = (0x33, 0x66, 0xFF), (0x10, 0x10, 0x20)
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            if x in (0, size - 1) or y in (0, size - 1):
                row.append((0x20, 0x20, 0x30, 255))
                continue
            t = (x + y) / max(1, 2 * (size - 1))
            row.append(tuple(lerp(s, e, t) for s, e in zip(start, end)) + (255,))
        rows.append(row)
    return rows


def save_picture():
    art = [
        "................",
        ".##############.",
        ".#B.wwwwwwww.BB#",
        ".#B.wwwwwwww.BB#",
        ".#B.wwwwwwww.BB#",
        ".#B.wwwwwwww.BB#",
        ".#B..........BB#",
        ".#BBBBBBBBBBBBB#",
        ".#BBBBBBBBBBBBB#",
        ".#BBBggggggBBBB#",
        ".#BBBgg..ggBBBB#",
        ".#BBBgg..ggBBBB#",
        ".#BBBggggggBBBB#",
        ".#BBBBBBBBBBBBB#",
        ".##############.",
        "................",
    ]
    colours = {
        ".": (0, 0, 0, 0),
        "#": (0x10, 0x30, 0x70, 255),
        "B": (0x30, 0x60, 0xC0, 255),
        "w": (0xF8, 0xF8, 0xF8, 255),
        "g": (0xB0, 0xB8, 0xC8, 255),
    }
    return [[colours[c] for c in line] for line in art]


def main():
    for size in (16, 24, 32, 48, 256):
        png(os.path.join(OUT, f"nyanso-{size}.png"), size, size, icon(size))
    png(os.path.join(OUT, "save16.png"), 16, 16, save_picture())


if __name__ == "__main__":
    main()
