#!/usr/bin/env python3
"""Counts the phone headers' menu toggles in an X window dump (xwd -root):
three light bars of 20 to 24 pixels, 2 high and 6 apart, on a darker ground.
Prints the count; exits 0 when it is at least the first argument.
Usage: count_toggles.py WANTED FILE.xwd"""
import struct
import sys


def pixels(path):
    data = open(path, "rb").read()
    header = struct.unpack(">25I", data[:100])
    size, width, height = header[0], header[4], header[5]
    bits, line = header[11], header[12]
    colours = header[19]
    start = size + colours * 12
    if bits not in (24, 32) or line < width * bits // 8:
        raise SystemExit("a dump of three or four bytes a pixel is needed")
    return data[start:], width, height, line, bits // 8


def main():
    wanted, path = int(sys.argv[1]), sys.argv[2]
    raw, width, height, line, step = pixels(path)

    rows = []
    for y in range(height):
        row = raw[y * line : y * line + width * step]
        rows.append([a > 0xE0 and b > 0xE0 and c > 0xE0
                     for a, b, c in zip(row[0::step], row[1::step], row[2::step])])

    def light(x, y):
        return rows[y][x]

    found = []
    for y in range(height - 14):
        x = 0
        while x < width:
            if not light(x, y):
                x += 1
                continue
            run = x
            while run < width and light(run, y):
                run += 1
            length = run - x
            middle = x + length // 2
            if 20 <= length <= 24 and all(
                light(middle, y + dy) for dy in (0, 1, 6, 7, 12, 13)
            ) and not any(light(middle, y + dy) for dy in (3, 4, 9, 10)):
                if not any(abs(fx - x) < 4 and abs(fy - y) < 4 for fx, fy in found):
                    found.append((x, y))
            x = run
    print(len(found))
    return 0 if len(found) >= wanted else 1


sys.exit(main())
