#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""brightest_pixel.py LIMIT PNG...: the brightest pixel of each picture, as relative luminance
(sRGB made linear, L = 0.2126 R + 0.7152 G + 0.0722 B; white is 1), with where it is; exits
with 1 when one is brighter than LIMIT. Reads the 8-bit RGB and RGBA pictures, grey or with a
palette too, that ImageMagick's import writes, with nothing but the standard library."""
import struct
import sys
import zlib


def linear(channel):
    c = channel / 255.0
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


LINEAR = [linear(c) for c in range(256)]


def read_png(path):
    """(width, height, rows of (r, g, b) tuples) of an 8-bit, non-interlaced PNG."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, palette = 8, b"", None
    width = height = depth = kind = None
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos : pos + 4])
        tag = data[pos + 4 : pos + 8]
        body = data[pos + 8 : pos + 8 + length]
        pos += 12 + length
        if tag == b"IHDR":
            width, height, depth, kind, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or interlace != 0:
                raise ValueError(f"{path}: depth {depth}, interlace {interlace}: not read here")
        elif tag == b"PLTE":
            palette = [tuple(body[i : i + 3]) for i in range(0, len(body), 3)]
        elif tag == b"IDAT":
            idat += body
        elif tag == b"IEND":
            break
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[kind]
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind_of_filter = raw[start]
        line = bytearray(raw[start + 1 : start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            up_left = previous[i - channels] if i >= channels else 0
            if kind_of_filter == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind_of_filter == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind_of_filter == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind_of_filter == 4:
                p = left + up - up_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                nearest = left if pa <= pb and pa <= pc else up if pb <= pc else up_left
                line[i] = (line[i] + nearest) & 0xFF
        previous = line
        if kind == 3:
            pixels = [palette[v] for v in line]
        elif kind in (0, 4):
            pixels = [(v, v, v) for v in line[::channels]]
        else:
            pixels = [tuple(line[i : i + 3]) for i in range(0, stride, channels)]
        rows.append(pixels)
    return width, height, rows


def brightest(path):
    """(luminance, x, y, (r, g, b)) of the brightest pixel."""
    _, _, rows = read_png(path)
    best = (-1.0, 0, 0, (0, 0, 0))
    for y, row in enumerate(rows):
        for x, (r, g, b) in enumerate(row):
            value = 0.2126 * LINEAR[r] + 0.7152 * LINEAR[g] + 0.0722 * LINEAR[b]
            if value > best[0]:
                best = (value, x, y, (r, g, b))
    return best


def main():
    limit = float(sys.argv[1])
    failed = False
    for path in sys.argv[2:]:
        value, x, y, rgb = brightest(path)
        verdict = "ok" if value <= limit else "TOO BRIGHT"
        print(f"{path}: brightest {value:.4f} at {x},{y} #{rgb[0]:02x}{rgb[1]:02x}{rgb[2]:02x}"
              f" (limit {limit}): {verdict}")
        failed |= value > limit
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
