"""Packs the icon images rendered by draw.sh into one .ico file.

Usage: make_ico.py WORK_DIR OUT.ico SIZE...
WORK_DIR holds icon-<size>.rgba (raw RGBA) for each SIZE, and icon-48p.rgb (raw RGB, at most
256 colours) with icon-48p.mask (raw 8-bit alpha) for the 256-colour 48 x 48 image, which
comes first. Every image is stored as a bitmap (no PNG) so old systems read them all.
"""
import struct
import sys


def and_mask(alpha, size):
    """1 bit a pixel, bottom-up rows padded to 32 bits; 1 = transparent."""
    stride = ((size + 31) // 32) * 4
    out = bytearray()
    for y in reversed(range(size)):
        row = bytearray(stride)
        for x in range(size):
            if alpha[y * size + x] < 128:
                row[x // 8] |= 0x80 >> (x % 8)
        out += row
    return bytes(out)


def header(size, bits, image_bytes, colours):
    return struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, bits, 0, image_bytes, 0, 0, colours, 0)


def truecolour(rgba, size):
    pixels = bytearray()
    for y in reversed(range(size)):
        for x in range(size):
            r, g, b, a = rgba[(y * size + x) * 4:(y * size + x) * 4 + 4]
            pixels += bytes((b, g, r, a))
    alpha = rgba[3::4]
    mask = and_mask(alpha, size)
    return header(size, 32, len(pixels) + len(mask), 0) + bytes(pixels) + mask


def paletted(rgb, alpha, size):
    colours = sorted({rgb[i:i + 3] for i in range(0, len(rgb), 3)})
    if len(colours) > 256:
        sys.exit("make_ico.py: more than 256 colours in the palette image")
    index = {c: i for i, c in enumerate(colours)}
    palette = b"".join(bytes((c[2], c[1], c[0], 0)) for c in colours)
    palette += bytes(4 * (256 - len(colours)))
    stride = (size + 3) // 4 * 4
    pixels = bytearray()
    for y in reversed(range(size)):
        row = bytearray(stride)
        for x in range(size):
            p = (y * size + x) * 3
            row[x] = 0 if alpha[y * size + x] < 128 else index[rgb[p:p + 3]]
        pixels += row
    mask = and_mask(alpha, size)
    return header(size, 8, len(pixels) + len(mask), 256) + palette + bytes(pixels) + mask


def main():
    work, out, sizes = sys.argv[1], sys.argv[2], [int(s) for s in sys.argv[3:]]
    read = lambda name: open(f"{work}/{name}", "rb").read()
    images = [(48, 8, paletted(read("icon-48p.rgb"), read("icon-48p.mask"), 48))]
    images += [(s, 32, truecolour(read(f"icon-{s}.rgba"), s)) for s in sizes]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    body = b""
    for size, bits, data in images:
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, bits, len(data), offset + len(body))
        body += data
    with open(out, "wb") as f:
        f.write(directory + body)


main()
