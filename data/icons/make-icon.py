#!/usr/bin/env python3
"""Draws the program's icon, a handheld radio, as a 48x48 PNG (standard
library only): python3 data/icons/make-icon.py data/icons/pardex.png"""
import struct
import sys
import zlib

SIZE = 48
CLEAR = (0, 0, 0, 0)
BODY = (52, 58, 68, 255)
EDGE = (24, 27, 33, 255)
DISPLAY = (150, 214, 120, 255)
DIGITS = (40, 70, 40, 255)
GRILLE = (24, 27, 33, 255)
KNOB = (230, 120, 30, 255)
ANTENNA = (24, 27, 33, 255)
LED = (220, 40, 40, 255)


def draw():
    pixels = [[CLEAR] * SIZE for _ in range(SIZE)]

    def box(x0, y0, x1, y1, colour, rounded=0):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                dx = max(x0 + rounded - x, 0, x - (x1 - rounded))
                dy = max(y0 + rounded - y, 0, y - (y1 - rounded))
                if dx * dx + dy * dy <= rounded * rounded:
                    pixels[y][x] = colour

    box(28, 1, 32, 16, ANTENNA, 2)           # antenna
    box(16, 8, 21, 15, KNOB, 1)              # channel knob
    box(12, 13, 36, 46, EDGE, 4)             # body outline
    box(13, 14, 35, 45, BODY, 3)             # body
    box(16, 17, 32, 25, DISPLAY, 1)          # display
    for x in (18, 22, 26, 30):               # four digits on the display
        box(x, 19, x + 1, 23, DIGITS)
    for y in range(29, 42, 3):               # speaker grille
        box(17, y, 31, y + 1, GRILLE)
    box(33, 15, 34, 16, LED)                 # transmit lamp
    return pixels


def png(pixels):
    raw = b"".join(b"\0" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


if __name__ == "__main__":
    with open(sys.argv[1], "wb") as out:
        out.write(png(draw()))
