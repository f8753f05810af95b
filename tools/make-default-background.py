#!/usr/bin/env python3
"""Makes the default background picture: a soft black-and-white gradient with silky waves and a
fine grain, 3000 x 2000, 8-bit grey PNG. Deterministic (fixed seed), Python 3 standard library only.

    tools/make-default-background.py [OUTPUT]

OUTPUT defaults to resources/public/Black and White Gradient Macbook Wallpaper_Texture.png.
"""
import math
import os
import struct
import sys
import zlib

WIDTH, HEIGHT = 3000, 2000
GRAIN = 3  # grain amplitude in grey levels; more makes the file grow fast


def smoothstep(t):
    t = min(1.0, max(0.0, t))
    return t * t * (3 - 2 * t)


def rows():
    state = 0x2545F491
    diagonal = math.hypot(WIDTH, HEIGHT)
    for y in range(HEIGHT):
        v = y / HEIGHT
        row = bytearray(WIDTH + 1)  # leading filter byte 0
        for x in range(WIDTH):
            u = x / WIDTH
            # Dark in the upper left, light towards the lower right, along a soft S curve.
            t = smoothstep((x * 0.8 + y * 1.2) / diagonal * 0.95 - 0.05)
            # Two broad folds crossing the diagonal, like light on satin.
            fold = math.sin(6.0 * u - 4.0 * v + 1.3 * math.sin(3.0 * v)) * 0.5 + 0.5
            fold2 = math.sin(3.1 * u + 5.2 * v + 0.7) * 0.5 + 0.5
            level = 10 + 215 * t + 26 * (fold * fold - 0.5) * (0.4 + t) + 12 * (fold2 - 0.5)
            # xorshift grain, the same on every run
            state ^= (state << 13) & 0xFFFFFFFF
            state ^= state >> 17
            state ^= (state << 5) & 0xFFFFFFFF
            level += (state % (2 * GRAIN + 1)) - GRAIN
            row[x + 1] = 0 if level < 0 else 255 if level > 255 else int(level)
        yield bytes(row)


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        here, "..", "resources", "public", "Black and White Gradient Macbook Wallpaper_Texture.png")
    compressor = zlib.compressobj(9)
    idat = b"".join(compressor.compress(r) for r in rows()) + compressor.flush()
    png = (b"\x89PNG\r\n\x1a\n"
           + chunk(b"IHDR", struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 0, 0, 0, 0))
           + chunk(b"IDAT", idat)
           + chunk(b"IEND", b""))
    with open(out + ".tmp", "wb") as f:
        f.write(png)
    os.replace(out + ".tmp", out)
    print(f"{out}: {WIDTH}x{HEIGHT}, {len(png)} bytes")


if __name__ == "__main__":
    main()
