#!/usr/bin/env python3
"""Generates the game's one UI atlas: data/ui/ui.png (RGBA) and its sprite table data/ui/ui.json.

Usage: tools/gen_ui_atlas.py [--out DATA_DIR] [--check]
  --check  exit 1 when the committed files differ from what this script makes (pixels and table).

The sprites are white shapes with soft edges, meant to be tinted by the widgets that draw them:
  White        a plain 8 x 8 square (tinted rectangles, bars, fills)
  Circle       a filled disc (fire button, stick knob, round buttons)
  Ring         a ring (stick background, zoom slider ends)
  RoundedRect  a rounded rectangle (buttons)
  Panel        a rounded rectangle with a darker inside (dialogs, panels)
  Star         a five-pointed star (level stars)
  Arrow        an arrow pointing right (next / back when mirrored)
"""
import argparse
import json
import math
import os
import struct
import sys
import zlib

SIZE = 256


def coverage(distance):
    """Alpha of a pixel whose centre lies `distance` pixels inside (>0) or outside (<0) a shape's edge."""
    return max(0.0, min(1.0, distance + 0.5))


def disc(cx, cy, r):
    return lambda x, y: coverage(r - math.hypot(x - cx, y - cy))


def ring(cx, cy, outer, inner):
    return lambda x, y: min(coverage(outer - math.hypot(x - cx, y - cy)), coverage(math.hypot(x - cx, y - cy) - inner))


def rounded_rect(x0, y0, x1, y1, r):
    def inside(x, y):
        qx = max(x0 + r - x, 0.0, x - (x1 - r))
        qy = max(y0 + r - y, 0.0, y - (y1 - r))
        edge = min(x - x0, x1 - x, y - y0, y1 - y)
        return coverage(r - math.hypot(qx, qy)) if qx > 0 and qy > 0 else coverage(edge)
    return inside


def polygon(points):
    """Signed distance to a polygon's edge (positive inside), by the even-odd rule."""
    def inside(x, y):
        best = 1e9
        odd = False
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            dx, dy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
            best = min(best, math.hypot(x - (ax + t * dx), y - (ay + t * dy)))
            if (ay > y) != (by > y) and x < ax + (y - ay) * dx / (by - ay):
                odd = not odd
        return coverage(best if odd else -best)
    return inside


def star(cx, cy, outer, inner):
    pts = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        r = outer if i % 2 == 0 else inner
        pts.append((cx + r * math.cos(a), cy - r * math.sin(a)))
    return polygon(pts)


def arrow(x0, y0, w, h):
    shaft = h * 0.36
    head = w * 0.45
    mid = y0 + h / 2
    return polygon([(x0, mid - shaft / 2), (x0 + w - head, mid - shaft / 2), (x0 + w - head, y0), (x0 + w, mid),
                    (x0 + w - head, y0 + h), (x0 + w - head, mid + shaft / 2), (x0, mid + shaft / 2)])


# name, left, top, width, height (texture pixels from the top-left), shape in absolute pixel coordinates,
# grey level of the inside (Panel's body is darker so a tint shows its rim).
SPRITES = [
    ("White", 0, 0, 8, 8, lambda x, y: 1.0, None),
    ("Circle", 0, 16, 128, 128, disc(64, 80, 62), None),
    ("Ring", 128, 16, 128, 128, ring(192, 80, 62, 48), None),
    ("RoundedRect", 0, 152, 128, 64, rounded_rect(2, 154, 126, 214, 16), None),
    ("Panel", 128, 152, 64, 64, rounded_rect(130, 154, 190, 214, 12), rounded_rect(136, 160, 184, 208, 7)),
    ("Star", 192, 152, 64, 64, star(224, 186, 31, 13), None),
    ("Arrow", 16, 0, 48, 16, arrow(17, 1, 46, 14), None),
]


def render():
    pixels = bytearray(SIZE * SIZE * 4)
    for _, left, top, w, h, shape, body in SPRITES:
        for y in range(top, top + h):
            for x in range(left, left + w):
                cx, cy = x + 0.5, y + 0.5
                alpha = shape(cx, cy)
                grey = 1.0 if body is None else 0.55 + 0.45 * (1.0 - body(cx, cy))
                i = (y * SIZE + x) * 4
                v = int(round(255 * grey))
                pixels[i:i + 4] = bytes((v, v, v, int(round(255 * alpha))))
    return bytes(pixels)


def png(pixels):
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xffffffff)
    rows = b"".join(b"\x00" + pixels[y * SIZE * 4:(y + 1) * SIZE * 4] for y in range(SIZE))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def png_pixels(data):
    """The RGBA pixels of a PNG this script wrote (filter 0 rows), or None."""
    if not data.startswith(b"\x89PNG\r\n\x1a\n"):
        return None
    pos, idat = 8, b""
    while pos < len(data):
        length, tag = struct.unpack(">I4s", data[pos:pos + 8])
        if tag == b"IDAT":
            idat += data[pos + 8:pos + 8 + length]
        pos += 12 + length
    rows = zlib.decompress(idat)
    stride = SIZE * 4 + 1
    if len(rows) != stride * SIZE or any(rows[y * stride] != 0 for y in range(SIZE)):
        return None
    return b"".join(rows[y * stride + 1:(y + 1) * stride] for y in range(SIZE))


def table():
    # The atlas format counts y from the texture's bottom edge.
    sprites = [{"name": n, "x": left, "y": SIZE - top - h, "width": w, "height": h}
               for n, left, top, w, h, _, _ in SPRITES]
    return json.dumps({"texture": "ui/ui.png", "sprites": sprites}, indent=2) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"))
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    folder = os.path.join(args.out, "ui")
    pixels = render()
    if args.check:
        stale = []
        try:
            with open(os.path.join(folder, "ui.png"), "rb") as f:
                if png_pixels(f.read()) != pixels:
                    stale.append("ui/ui.png")
            with open(os.path.join(folder, "ui.json")) as f:
                if f.read() != table():
                    stale.append("ui/ui.json")
        except OSError as e:
            stale.append(str(e))
        if stale:
            print("out of date (run tools/gen_ui_atlas.py): " + ", ".join(stale), file=sys.stderr)
            return 1
        return 0
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "ui.png"), "wb") as f:
        f.write(png(pixels))
    with open(os.path.join(folder, "ui.json"), "w") as f:
        f.write(table())
    return 0


# ---- HUD icons --------------------------------------------------------------------------------------
# The mission HUD's button icons, 36 x 36 each in the free strip along the bottom of the texture.


def union(*shapes):
    return lambda x, y: max(shape(x, y) for shape in shapes)


def minus(shape, hole):
    return lambda x, y: min(shape(x, y), 1.0 - hole(x, y))


def hud_icon(name, index, make):
    left, top = 2 + 36 * index, 218
    return (name, left, top, 36, 36, make(left, top), None)


HUD_ICONS = [
    hud_icon("IconPause", 0, lambda l, t: union(rounded_rect(l + 8, t + 6, l + 15, t + 30, 2),
                                                rounded_rect(l + 21, t + 6, l + 28, t + 30, 2))),
    hud_icon("IconMedkit", 1, lambda l, t: minus(rounded_rect(l + 3, t + 6, l + 33, t + 30, 5),
                                                 union(rounded_rect(l + 15, t + 9, l + 21, t + 27, 1),
                                                       rounded_rect(l + 9, t + 15, l + 27, t + 21, 1)))),
    hud_icon("IconGrenade", 2, lambda l, t: union(disc(l + 18, t + 21, 12),
                                                  rounded_rect(l + 14, t + 3, l + 22, t + 10, 1),
                                                  rounded_rect(l + 22, t + 4, l + 31, t + 7, 1))),
    hud_icon("IconDecoy", 3, lambda l, t: lambda x, y: coverage(
        12.0 * (1.0 - math.hypot((x - l - 18) / 11.0, (y - t - 19) / 15.0)))),
    hud_icon("IconAmmo", 4, lambda l, t: union(*[
        polygon([(l + cx - 4, t + 14), (l + cx - 2, t + 6), (l + cx + 2, t + 6), (l + cx + 4, t + 14),
                 (l + cx + 4, t + 32), (l + cx - 4, t + 32)]) for cx in (8, 18, 28)])),
    hud_icon("IconScope", 5, lambda l, t: union(ring(l + 18, t + 18, 16, 12),
                                                rounded_rect(l + 17, t + 4, l + 19, t + 32, 0.5),
                                                rounded_rect(l + 4, t + 17, l + 32, t + 19, 0.5))),
    hud_icon("IconSwitch", 6, lambda l, t: union(arrow(l + 4, t + 4, 28, 12),
                                                 lambda x, y: arrow(l + 4, t + 20, 28, 12)(2 * l + 36 - x, y))),
]
SPRITES += HUD_ICONS


if __name__ == "__main__":
    sys.exit(main())
