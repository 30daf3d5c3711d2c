#!/usr/bin/env python3
"""Draws docs/images/smooth-gradients.png with the built renderer: for two colour pairs, the
classic rule beside the dithered one and the OKLab blend, left to right, each panel a file
of nyanso-render. The panels are joined with white gaps; nothing else touches their pixels.

    scripts/make-blend-picture.py [build/cli/nyanso-render] [docs/images/smooth-gradients.png]
"""

import struct
import subprocess
import sys
import tempfile
import zlib
from pathlib import Path

PANEL_WIDTH, PANEL_HEIGHT, GAP = 360, 120, 8
# A dark pair a few levels apart (bands show) and a pair far apart (the blend shows).
PAIRS = [("#28344C", "#10141C"), ("#FF0000", "#00FF00")]
PANELS = [[], ["--dither"], ["--blend", "oklab"]]


def read_png(path):
    """The RGB rows of an 8-bit truecolour PNG whose rows use the None or Sub filter."""
    data = Path(path).read_bytes()
    at, idat, width, height = 8, b"", 0, 0
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height = struct.unpack(">II", body[:8])
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    raw = zlib.decompress(idat)
    line, rows = 1 + 3 * width, []
    for y in range(height):
        kind, row = raw[y * line], bytearray(raw[y * line + 1:(y + 1) * line])
        if kind == 1:
            for i in range(3, len(row)):
                row[i] = (row[i] + row[i - 3]) & 0xFF
        elif kind != 0:
            raise ValueError("unexpected filter %d" % kind)
        rows.append(bytes(row))
    return rows


def write_png(path, rows, width):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    header = struct.pack(">IIBBBBB", width, len(rows), 8, 2, 0, 0, 0)
    raw = b"".join(b"\0" + row for row in rows)
    Path(path).write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                           chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    render = sys.argv[1] if len(sys.argv) > 1 else "build/cli/nyanso-render"
    output = sys.argv[2] if len(sys.argv) > 2 else "docs/images/smooth-gradients.png"
    white = b"\xff" * 3
    width = 3 * PANEL_WIDTH + 4 * GAP
    picture = [white * width] * GAP
    with tempfile.TemporaryDirectory() as folder:
        for start, end in PAIRS:
            panels = []
            for i, options in enumerate(PANELS):
                path = "%s/panel%d.png" % (folder, i)
                subprocess.run([render, "--quiet", "--width", str(PANEL_WIDTH), "--height",
                                str(PANEL_HEIGHT), "--vertical", "--start", start, "--end", end,
                                *options, path], check=True)
                panels.append(read_png(path))
            for y in range(PANEL_HEIGHT):
                picture.append(white * GAP + (white * GAP).join(p[y] for p in panels) +
                               white * GAP)
            picture += [white * width] * GAP
    write_png(output, picture, width)


if __name__ == "__main__":
    main()
