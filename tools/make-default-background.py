#!/usr/bin/env python3
"""Makes the default background picture: a soft black-and-white gradient with silky waves and a
fine grain, 3000 x 2000, a baseline grey JPEG (quality 90). Deterministic (fixed seed), Python 3
standard library only.

    tools/make-default-background.py [OUTPUT]

OUTPUT defaults to resources/public/Black and White Gradient Macbook Wallpaper_Texture.png: the
program and the styles people saved know the picture by that name, so it keeps it, while the
content is JPEG, which decodes in a quarter of the time the same picture takes as a PNG (the
editor waits for that decode before its first paint). Every loader recognises the picture by its
content.
"""
import math
import os
import struct
import sys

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
        row = bytearray(WIDTH)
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
            row[x] = 0 if level < 0 else 255 if level > 255 else int(level)
        yield bytes(row)


QUALITY = 90

# The luminance quantisation table and Huffman tables of the JPEG standard (Annex K).
BASE_QUANT = [
    16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55,
    14, 13, 16, 24, 40, 57, 69, 56, 14, 17, 22, 29, 51, 87, 80, 62,
    18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99,
]
DC_BITS = [0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0]
DC_VALUES = list(range(12))
AC_BITS = [0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7D]
AC_VALUES = bytes.fromhex(
    "01020300041105122131410613516107227114328191a1082342b1c11552d1f0"
    "2433627282090a161718191a25262728292a3435363738393a434445464748494a"
    "535455565758595a636465666768696a737475767778797a838485868788898a"
    "92939495969798999aa2a3a4a5a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7"
    "c8c9cad2d3d4d5d6d7d8d9dae1e2e3e4e5e6e7e8e9eaf1f2f3f4f5f6f7f8f9fa")
# Natural indices in zigzag order: along each anti-diagonal, downwards on odd ones, upwards on even.
ZIGZAG = sorted(range(64), key=lambda i: (i // 8 + i % 8, i // 8 if (i // 8 + i % 8) % 2 else i % 8))


def quant_table():
    scale = 5000 // QUALITY if QUALITY < 50 else 200 - 2 * QUALITY
    return [min(255, max(1, (q * scale + 50) // 100)) for q in BASE_QUANT]


def huffman_codes(bits, values):
    """Canonical codes: symbol -> (code, length)."""
    codes, code, k = {}, 0, 0
    for length in range(1, 17):
        for _ in range(bits[length - 1]):
            codes[values[k]] = (code, length)
            code += 1
            k += 1
        code <<= 1
    return codes


class BitWriter:
    def __init__(self):
        self.out = bytearray()
        self.acc = 0
        self.count = 0

    def write(self, value, length):
        self.acc = (self.acc << length) | value
        self.count += length
        while self.count >= 8:
            self.count -= 8
            byte = (self.acc >> self.count) & 0xFF
            self.out.append(byte)
            if byte == 0xFF:
                self.out.append(0)  # stuffed, so that it is not read as a marker
        self.acc &= (1 << self.count) - 1

    def flush(self):
        if self.count:
            self.write((1 << (8 - self.count)) - 1, 8 - self.count)


def category(value):
    return abs(value).bit_length()


def encode_scan(levels):
    """The entropy-coded data of the one grey component, 8 x 8 blocks left to right, top down."""
    quant = quant_table()
    # The 2-D DCT as two passes of the 8-point one, the quantiser folded into the second.
    basis = [[(math.sqrt(0.125) if u == 0 else 0.5) * math.cos((2 * x + 1) * u * math.pi / 16)
              for x in range(8)] for u in range(8)]
    scaled = [[basis[v][y] / quant[v * 8 + u] for y in range(8)] for v in range(8) for u in range(8)]
    dc_codes = huffman_codes(DC_BITS, DC_VALUES)
    ac_codes = huffman_codes(AC_BITS, AC_VALUES)
    writer = BitWriter()
    previous_dc = 0
    for by in range(0, HEIGHT, 8):
        strip = [[v - 128 for v in levels[by + y]] for y in range(8)]
        for bx in range(0, WIDTH, 8):
            rows_ = [row[bx:bx + 8] for row in strip]
            # Rows first: tmp[y][u] = sum over x of basis[u][x] * block[y][x].
            tmp = [[sum(b * p for b, p in zip(basis[u], row)) for u in range(8)] for row in rows_]
            columns = list(zip(*tmp))  # columns[u][y]
            coefficients = [0] * 64
            for index in range(64):
                v, u = divmod(index, 8)
                coefficients[index] = round(sum(s * t for s, t in zip(scaled[index], columns[u])))
            zz = [coefficients[i] for i in ZIGZAG]
            diff = zz[0] - previous_dc
            previous_dc = zz[0]
            size = category(diff)
            writer.write(*dc_codes[size])
            if size:
                writer.write(diff if diff > 0 else diff + (1 << size) - 1, size)
            run = 0
            for value in zz[1:]:
                if value == 0:
                    run += 1
                    continue
                while run > 15:
                    writer.write(*ac_codes[0xF0])
                    run -= 16
                size = category(value)
                writer.write(*ac_codes[(run << 4) | size])
                writer.write(value if value > 0 else value + (1 << size) - 1, size)
                run = 0
            if run:
                writer.write(*ac_codes[0x00])
    writer.flush()
    return bytes(writer.out)


def segment(marker, data):
    return struct.pack(">BBH", 0xFF, marker, len(data) + 2) + data


def jpeg(levels):
    quant = quant_table()
    return (b"\xff\xd8"
            + segment(0xE0, b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00")
            + segment(0xDB, b"\x00" + bytes(quant[i] for i in ZIGZAG))
            + segment(0xC0, struct.pack(">BHHBBBB", 8, HEIGHT, WIDTH, 1, 1, 0x11, 0))
            + segment(0xC4, b"\x00" + bytes(DC_BITS) + bytes(DC_VALUES))
            + segment(0xC4, b"\x10" + bytes(AC_BITS) + AC_VALUES)
            + segment(0xDA, struct.pack(">BBBBBB", 1, 1, 0x00, 0, 63, 0))
            + encode_scan(levels)
            + b"\xff\xd9")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        here, "..", "resources", "public", "Black and White Gradient Macbook Wallpaper_Texture.png")
    levels = list(rows())
    data = jpeg(levels)
    with open(out + ".tmp", "wb") as f:
        f.write(data)
    os.replace(out + ".tmp", out)
    print(f"{out}: {WIDTH}x{HEIGHT}, {len(data)} bytes")


if __name__ == "__main__":
    main()
