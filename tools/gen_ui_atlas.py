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

# 1024 wide and half as high: the sprites fill it, and the GL driver keeps every texel of it resident.
WIDTH = 1024
HEIGHT = 512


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


# ---- Menu and store icons ---------------------------------------------------------------------------
# Rows 256 to 767 of the texture hold the icons of the menu, store, armory and offer screens: white shapes
# (tinted by their buttons) and a few coloured pictures (map previews). Rows from 768 on are free.


def union(*shapes):
    return lambda x, y: max(s(x, y) for s in shapes)


def minus(shape, hole):
    return lambda x, y: min(shape(x, y), 1.0 - hole(x, y))


def box(x0, y0, x1, y1):
    return rounded_rect(x0, y0, x1, y1, 0.01)


def line(ax, ay, bx, by, width):
    def inside(x, y):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        return coverage(width / 2 - math.hypot(x - (ax + t * dx), y - (ay + t * dy)))
    return inside


# Gun silhouettes in a 128 x 48 cell, by kind: barrel length, body, stock, magazine, scope.
GUN_SHAPES = {
    "sniper": dict(barrel=52, body=(20, 70), stock=True, mag=8, scope=True, thick=4),
    "rifle": dict(barrel=34, body=(22, 80), stock=True, mag=12, scope=False, thick=5),
    "smg": dict(barrel=20, body=(34, 84), stock=False, mag=16, scope=False, thick=5),
    "pistol": dict(barrel=0, body=(40, 84), stock=False, mag=0, scope=False, thick=6),
    "shotgun": dict(barrel=40, body=(22, 76), stock=True, mag=0, scope=False, thick=7),
    "lmg": dict(barrel=40, body=(20, 82), stock=True, mag=20, scope=False, thick=6),
}
WEAPON_KINDS = {
    "Trg42": "sniper", "AWPGOLD": "sniper", "AWPRetro": "sniper", "M200": "sniper", "M4": "rifle", "AK47": "rifle",
    "MP5": "smg", "Barrett": "sniper", "Sparrow": "pistol", "Hornet": "pistol", "Wasp": "smg", "Kestrel": "smg",
    "Ranger": "rifle", "Bulldog": "rifle", "Talon": "rifle", "Thunder": "lmg", "Breacher": "shotgun",
    "Tempest": "shotgun", "Scout": "sniper", "ak47_gold": "rifle",
}


def gun(left, top, kind):
    k = GUN_SHAPES[kind]
    mid = top + 18
    x0, x1 = left + k["body"][0], left + k["body"][1]
    parts = [box(x0, mid - 6, x1, mid + 4)]
    if kind == "pistol":
        parts = [box(left + 36, mid - 8, left + 96, mid + 2),
                 polygon([(left + 42, mid + 2), (left + 56, mid + 2), (left + 50, mid + 26), (left + 36, mid + 26)])]
    else:
        parts.append(box(x1, mid - k["thick"] / 2 - 2, min(left + 126, x1 + k["barrel"]), mid + k["thick"] / 2 - 2))
        parts.append(polygon([(x0 + 14, mid + 4), (x0 + 24, mid + 4), (x0 + 20, mid + 18), (x0 + 10, mid + 18)]))
    if k["stock"]:
        parts.append(polygon([(left + 2, mid - 4), (x0, mid - 6), (x0, mid + 4), (left + 2, mid + 12)]))
    if k["mag"]:
        parts.append(polygon([(x0 + 30, mid + 4), (x0 + 38, mid + 4), (x0 + 40, mid + 4 + k["mag"]),
                              (x0 + 32, mid + 4 + k["mag"])]))
    if k["scope"]:
        parts.append(box(x0 + 16, mid - 14, x0 + 44, mid - 8))
    return union(*parts)


def grenade(cx, cy, r):
    return union(disc(cx, cy + 3, r), box(cx - 4, cy - r - 4, cx + 6, cy - r + 3), line(cx + 6, cy - r - 1, cx + 12, cy - 4, 3))


def glove(l, t):
    palm = rounded_rect(l + 16, t + 24, l + 46, t + 58, 8)
    fingers = [box(l + 16 + i * 8, t + 8 + abs(i - 1.5) * 3, l + 22 + i * 8, t + 30) for i in range(4)]
    return union(palm, line(l + 14, t + 40, l + 6, t + 26, 7), *fingers)


def shield(l, t):
    return polygon([(l + 10, t + 8), (l + 32, t + 2), (l + 54, t + 8), (l + 52, t + 34), (l + 32, t + 60), (l + 12, t + 34)])


def cross(l, t, w):
    c = 32
    return union(box(l + c - w / 2, t + 10, l + c + w / 2, t + 54), box(l + 10, t + c - w / 2, l + 54, t + c + w / 2))


def medkit(l, t):
    return minus(rounded_rect(l + 6, t + 12, l + 58, t + 54, 6), union(box(l + 28, t + 18, l + 36, t + 48),
                                                                        box(l + 17, t + 29, l + 47, t + 37)))


def gear(l, t):
    cx, cy = l + 32, t + 32
    teeth = [line(cx, cy, cx + 26 * math.cos(a * math.pi / 4), cy + 26 * math.sin(a * math.pi / 4), 9) for a in range(8)]
    return minus(union(disc(cx, cy, 19), *teeth), disc(cx, cy, 8))


def cart(l, t):
    return union(polygon([(l + 8, t + 16), (l + 56, t + 16), (l + 50, t + 40), (l + 16, t + 40)]),
                 line(l + 2, t + 10, l + 10, t + 12, 4), disc(l + 20, t + 50, 5), disc(l + 46, t + 50, 5))


def coin(l, t):
    return minus(disc(l + 32, t + 32, 26), minus(disc(l + 32, t + 32, 19), disc(l + 32, t + 32, 15)))


def play(l, t):
    return polygon([(l + 18, t + 10), (l + 54, t + 32), (l + 18, t + 54)])


def film(l, t):
    return minus(rounded_rect(l + 4, t + 12, l + 60, t + 52, 6), polygon([(l + 24, t + 20), (l + 44, t + 32), (l + 24, t + 44)]))


def share(l, t):
    return union(disc(l + 14, t + 32, 8), disc(l + 48, t + 14, 8), disc(l + 48, t + 50, 8),
                 line(l + 14, t + 32, l + 48, t + 14, 4), line(l + 14, t + 32, l + 48, t + 50, 4))


def door(l, t):
    return union(minus(box(l + 12, t + 6, l + 40, t + 58), box(l + 17, t + 11, l + 35, t + 58)),
                 line(l + 30, t + 32, l + 58, t + 32, 6), polygon([(l + 50, t + 22), (l + 62, t + 32), (l + 50, t + 42)]))


def dots(l, t):
    return union(disc(l + 14, t + 32, 6), disc(l + 32, t + 32, 6), disc(l + 50, t + 32, 6))


def trophy(l, t):
    return union(polygon([(l + 14, t + 8), (l + 50, t + 8), (l + 44, t + 32), (l + 20, t + 32)]), disc(l + 32, t + 28, 10),
                 box(l + 29, t + 36, l + 35, t + 48), box(l + 20, t + 48, l + 44, t + 56),
                 ring(l + 14, t + 18, 9, 5), ring(l + 50, t + 18, 9, 5))


def flag(l, t):
    return union(box(l + 12, t + 6, l + 17, t + 60), polygon([(l + 17, t + 8), (l + 54, t + 18), (l + 17, t + 30)]))


def check(l, t):
    return polygon([(l + 8, t + 34), (l + 16, t + 26), (l + 26, t + 38), (l + 50, t + 12), (l + 58, t + 20), (l + 26, t + 54)])


def up(l, t):
    return union(polygon([(l + 32, t + 6), (l + 56, t + 32), (l + 42, t + 32), (l + 42, t + 58), (l + 22, t + 58),
                          (l + 22, t + 32), (l + 8, t + 32)]))


def magazine(l, t):
    return union(polygon([(l + 22, t + 6), (l + 40, t + 6), (l + 46, t + 58), (l + 28, t + 58)]),
                 box(l + 26, t + 2, l + 36, t + 8))


def plus(l, t):
    return cross(l, t, 12)


def minus_sign(l, t):
    return box(l + 10, t + 26, l + 54, t + 38)


def lock(l, t):
    return union(minus(rounded_rect(l + 14, t + 6, l + 50, t + 42, 16), rounded_rect(l + 21, t + 13, l + 43, t + 40, 10)),
                 minus(rounded_rect(l + 10, t + 28, l + 54, t + 58, 4), disc(l + 32, t + 42, 4)))


def speaker(l, t, on):
    body = polygon([(l + 6, t + 24), (l + 18, t + 24), (l + 34, t + 10), (l + 34, t + 54), (l + 18, t + 40), (l + 6, t + 40)])
    if on:
        return union(body, minus(ring(l + 34, t + 32, 22, 17), box(l, t, l + 38, t + 64)))
    return union(body, line(l + 40, t + 22, l + 58, t + 42, 5), line(l + 58, t + 22, l + 40, t + 42, 5))


def skull(l, t):
    return minus(union(disc(l + 32, t + 28, 22), box(l + 20, t + 40, l + 44, t + 56)),
                 union(disc(l + 23, t + 28, 6), disc(l + 41, t + 28, 6), box(l + 30, t + 44, l + 34, t + 56)))


def crosshair(l, t):
    return union(ring(l + 32, t + 32, 24, 19), box(l + 30, t + 2, l + 34, t + 22), box(l + 30, t + 42, l + 34, t + 62),
                 box(l + 2, t + 30, l + 22, t + 34), box(l + 42, t + 30, l + 62, t + 34))


def bomb(l, t):
    return union(disc(l + 30, t + 36, 20), box(l + 38, t + 10, l + 46, t + 20), line(l + 44, t + 12, l + 56, t + 4, 3))


def person(l, t):
    return union(disc(l + 32, t + 16, 10), rounded_rect(l + 16, t + 28, l + 48, t + 60, 10))


def wave(l, t):
    return union(*[disc(l + 12 + 20 * i, t + 36 - 10 * (i % 2), 9) for i in range(3)])


def keypad_back(l, t):
    return union(polygon([(l + 4, t + 32), (l + 20, t + 14), (l + 58, t + 14), (l + 58, t + 50), (l + 20, t + 50)]))


def question(l, t):
    return union(minus(ring(l + 32, t + 22, 16, 9), box(l + 10, t + 22, l + 32, t + 40)), box(l + 29, t + 36, l + 36, t + 46),
                 disc(l + 32, t + 54, 4))


def star_icon(l, t):
    return star(l + 32, t + 32, 28, 12)


def level_tile(l, t):
    return rounded_rect(l + 4, t + 4, l + 60, t + 60, 10)


def empty(l, t):
    return lambda x, y: 0.0


def map_picture(left, top, seed):
    """A coloured map preview: sky, hills and a few buildings, palettes by map."""
    palettes = [((0.45, 0.7, 0.95), (0.35, 0.6, 0.3), (0.5, 0.45, 0.4)), ((0.95, 0.75, 0.45), (0.8, 0.65, 0.35), (0.6, 0.5, 0.35)),
                ((0.2, 0.25, 0.4), (0.25, 0.3, 0.3), (0.4, 0.4, 0.45)), ((0.8, 0.85, 0.95), (0.9, 0.92, 0.95), (0.45, 0.5, 0.6)),
                ((0.55, 0.35, 0.3), (0.45, 0.3, 0.25), (0.35, 0.3, 0.3)), ((0.3, 0.5, 0.6), (0.2, 0.45, 0.5), (0.55, 0.55, 0.5))]
    sky, ground, house = palettes[seed % len(palettes)]

    def colour(x, y):
        u, v = (x - left) / 128.0, (y - top) / 80.0
        horizon = 0.6 + 0.08 * math.sin(u * 6.0 + seed)
        for i in range(3):
            bx = 0.15 + 0.28 * i + 0.05 * ((seed + i) % 3)
            h = 0.25 + 0.1 * ((seed * 3 + i) % 3)
            if bx < u < bx + 0.14 and horizon - h < v < horizon:
                return house
        return ground if v > horizon else tuple(c * (0.75 + 0.25 * v) for c in sky)
    colour.colour = True
    return rounded_rect(left + 1, top + 1, left + 127, top + 79, 6), colour


# Icon name -> drawing, each in a 64 x 64 cell.
ICONS = [
    ("IconPlay", play), ("IconShop", cart), ("IconSetting", gear), ("IconShare", share), ("IconRate", star_icon),
    ("IconExit", door), ("IconMore", dots), ("IconCoins", coin), ("IconVideo", film), ("IconRank", trophy),
    ("IconLevel", flag), ("IconEquip", check), ("IconUpgrade", up), ("IconClip", magazine), ("IconPlus", plus),
    ("IconMinus", minus_sign), ("IconLock", lock), ("IconSoundOn", lambda l, t: speaker(l, t, True)),
    ("IconSoundOff", lambda l, t: speaker(l, t, False)), ("IconWeapon", lambda l, t: crosshair(l, t)),
    ("IconBomb", bomb), ("IconHostage", person), ("IconWaves", wave), ("IconBack", keypad_back),
    ("IconHelp", question), ("competive", crosshair), ("zombie 1", skull), ("elite", star_icon),
    ("LevelLock", lock), ("LevelNormal", level_tile), ("NULL", empty),
    # Props, by their catalogue sprite names.
    ("GloveGrip", glove), ("GloveTactical", glove), ("GloveMarksman", glove), ("ArmorLight", shield),
    ("ArmorCombat", shield), ("ArmorHeavy", shield), ("Medkit", medkit), ("GrenadeFrag", lambda l, t: grenade(l + 30, t + 34, 18)),
    ("GrenadeImpact", lambda l, t: grenade(l + 30, t + 34, 16)), ("GrenadeHeavy", lambda l, t: grenade(l + 30, t + 34, 21)),
    ("Decoy", person), ("Radar", lambda l, t: union(ring(l + 32, t + 32, 26, 22), ring(l + 32, t + 32, 14, 10),
                                                    line(l + 32, t + 32, l + 52, t + 14, 4))),
]
WEAPON_ICONS = list(WEAPON_KINDS.items()) + [("BOMB", None)]


def icon_sprites():
    """The icon table: (name, left, top, width, height, shape, colour) like SPRITES."""
    out = []
    # Below the shapes: the 64 x 64 icons, sixteen to a row, then two rows of weapons.
    for i, (name, draw) in enumerate(ICONS):
        left, top = (i % 16) * 64, 216 + (i // 16) * 64
        out.append((name, left, top, 64, 64, draw(left, top), None))
    for i, (name, kind) in enumerate(WEAPON_ICONS):
        # The third row of weapons fits beside the shapes, under the map pictures.
        left, top = (i % 8) * 128, 408 + (i // 8) * 48
        if i >= 16:
            left, top = 256 + (i - 16) * 128, 80
        shape = grenade(left + 64, top + 26, 17) if kind is None else gun(left, top, kind)
        out.append((name, left, top, 128, 48, shape, None))
    for n in range(1, 7):
        left, top = 256 + (n - 1) * 128, 0
        shape, colour = map_picture(left, top, n)
        out.append((f"map{n}", left, top, 128, 80, shape, colour))
    return out


def render():
    pixels = bytearray(WIDTH * HEIGHT * 4)
    for _, left, top, w, h, shape, body in SPRITES + icon_sprites():
        for y in range(top, top + h):
            for x in range(left, left + w):
                cx, cy = x + 0.5, y + 0.5
                alpha = shape(cx, cy)
                i = (y * WIDTH + x) * 4
                if callable(body) and getattr(body, "colour", False):
                    r, g, b = body(cx, cy)
                    pixels[i:i + 4] = bytes((int(round(255 * r)), int(round(255 * g)), int(round(255 * b)),
                                             int(round(255 * alpha))))
                    continue
                grey = 1.0 if body is None else 0.55 + 0.45 * (1.0 - body(cx, cy))
                v = int(round(255 * grey))
                pixels[i:i + 4] = bytes((v, v, v, int(round(255 * alpha))))
    return bytes(pixels)


def png(pixels):
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xffffffff)
    rows = b"".join(b"\x00" + pixels[y * WIDTH * 4:(y + 1) * WIDTH * 4] for y in range(HEIGHT))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 6, 0, 0, 0)) +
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
    stride = WIDTH * 4 + 1
    if len(rows) != stride * HEIGHT or any(rows[y * stride] != 0 for y in range(HEIGHT)):
        return None
    return b"".join(rows[y * stride + 1:(y + 1) * stride] for y in range(HEIGHT))


def table():
    # The atlas format counts y from the texture's bottom edge.
    sprites = [{"name": n, "x": left, "y": HEIGHT - top - h, "width": w, "height": h}
               for n, left, top, w, h, _, _ in SPRITES + icon_sprites()]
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
# The mission HUD's button icons, 36 x 36 each, beside the shapes under the third row of weapons.


def union(*shapes):
    return lambda x, y: max(shape(x, y) for shape in shapes)


def minus(shape, hole):
    return lambda x, y: min(shape(x, y), 1.0 - hole(x, y))


def hud_icon(name, index, make):
    left, top = 258 + 36 * index, 130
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
