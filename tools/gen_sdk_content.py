#!/usr/bin/env python3
"""Generates the in-house SDK's content:
  SelfAds/SelfAds.xml                 the packaged promotion list
  SelfAds/Image/*.png                 its icons and large pictures, and the default ones
  templates/SelfAds/BtnSelfAds.json   the promotion icon button
  templates/SelfAds/SelfAdsCanvas.json  the more-games panels (vertical and horizontal)
  scenes/sdktest.json                 the SDK's test scene (run it with `game --scene sdktest`)
  remote_config.json                  the local remote-configuration values, with a newer promotion list

Usage: tools/gen_sdk_content.py [--out DATA_DIR] [--check]
  --check  exit 1 when the committed files differ from what this script makes.
"""
import json
import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from contentlib import comp, generator_main, obj  # noqa: E402

# The maker's other games: name, package, picture stem, weight, colour (RGB 0-255).
LOCAL_GAMES = [
    ("Sky Raiders", "org.strikesquad.skyraiders", "SkyRaiders", 3, (52, 120, 220)),
    ("Tank Rush", "org.strikesquad.tankrush", "TankRush", 2, (200, 120, 40)),
    ("Zombie Farm", "org.strikesquad.zombiefarm", "ZombieFarm", 5, (70, 170, 80)),
]
# The newer remote list adds one game; its pictures are not published, so the defaults stand in.
REMOTE_GAMES = [("Night Patrol", "org.strikesquad.nightpatrol", "NightPatrol", 4)]
REMOTE_VERSION = 1


# ---- Pictures -------------------------------------------------------------------------------------

def png(width, height, pixel):
    """An RGBA PNG; pixel(x, y) gives (r, g, b, a) 0-255 with y from the top."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) +
            chunk(b"IEND", b""))


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def icon(colour, seed):
    """A rounded square in the game's colour with a light emblem (a ring and a bar turned by `seed`)."""
    size = 128
    light = mix(colour, (255, 255, 255), 0.75)
    dark = mix(colour, (0, 0, 0), 0.35)
    angle = seed * 0.7

    def pixel(x, y):
        cx, cy = x - 63.5, y - 63.5
        corner = max(abs(cx) - 46, 0) ** 2 + max(abs(cy) - 46, 0) ** 2
        if corner > 16 * 16:
            return (0, 0, 0, 0)
        r = math.hypot(cx, cy)
        u = cx * math.cos(angle) + cy * math.sin(angle)
        v = -cx * math.sin(angle) + cy * math.cos(angle)
        if 30 <= r <= 40 or (abs(v) < 7 and abs(u) < 28):
            return light + (255,)
        return mix(colour, dark, (cy + 64) / 128) + (255,)

    return png(size, size, pixel)


def banner(colour, seed):
    """A 512 x 256 picture: a sky in the game's colour, hills and a sun."""
    width, height = 512, 256
    sky_top = mix(colour, (255, 255, 255), 0.5)
    ground = mix(colour, (0, 0, 0), 0.45)
    sun = (255, 230, 150)

    def pixel(x, y):
        hill = 170 + 28 * math.sin(x / (40 + 9 * seed) + seed) + 14 * math.sin(x / 17.0)
        if y > hill:
            return mix(ground, (0, 0, 0), (y - hill) / 200) + (255,)
        if math.hypot(x - 380 + 40 * seed, y - 70) < 34:
            return sun + (255,)
        return mix(sky_top, colour, y / height) + (255,)

    return png(width, height, pixel)


def pictures():
    files = {}
    for index, (_, _, stem, _, colour) in enumerate(LOCAL_GAMES):
        files[f"SelfAds/Image/{stem}Icon.png"] = icon(colour, index + 1)
        files[f"SelfAds/Image/{stem}Image.png"] = banner(colour, index + 1)
    files["SelfAds/Image/DefaultIcon.png"] = icon((120, 120, 130), 0)
    files["SelfAds/Image/DefaultImage1.png"] = banner((110, 110, 140), 0)
    files["SelfAds/Image/DefaultImage2.png"] = banner((140, 110, 110), 2)
    return files


# ---- Promotion documents ----------------------------------------------------------------------------

def games_document(version, games):
    lines = ["<GamesConfig>", f"  <Version>{version}</Version>", "  <Games>"]
    for name, package, stem, weight, icon_url, image_url in games:
        lines += ["    <Game>", f"      <Name>{name}</Name>", f"      <Pacakge>{package}</Pacakge>",
                  f"      <Icon>{stem}Icon</Icon>", f"      <IconURL>{icon_url}</IconURL>",
                  f"      <Image>{stem}Image</Image>", f"      <ImageURL>{image_url}</ImageURL>",
                  f"      <Weight>{weight}</Weight>", "    </Game>"]
    lines += ["  </Games>", "</GamesConfig>"]
    return "\n".join(lines) + "\n"


def local_document():
    return games_document(0, [(n, p, s, w, "", "") for n, p, s, w, _ in LOCAL_GAMES])


def remote_values():
    remote = games_document(REMOTE_VERSION, [(n, p, s, w, "", "") for n, p, s, w in REMOTE_GAMES])
    return {"Key": "local", "testMap": "1", "SelfGamesConfig": remote}


# ---- Canvas templates ---------------------------------------------------------------------------------

def rect(anchor_min, anchor_max, size, pivot=(0.5, 0.5)):
    return comp("RectTransform", anchorMin=[anchor_min[0], anchor_min[1], 0], anchorMax=[anchor_max[0], anchor_max[1], 0],
                pivot=[pivot[0], pivot[1], 0], size=[size[0], size[1], 0])


def centred(size):
    return rect((0.5, 0.5), (0.5, 0.5), size)


def stretch(inset=0):
    return rect((0, 0), (1, 1), (-2 * inset, -2 * inset))


def image(colour, **fields):
    return comp("Image", color=list(colour), **fields)


def text(value, size, colour=(1, 1, 1, 1), alignment=1):
    return comp("Text", text=value, fontSize=size, color=list(colour), alignment=alignment)


def label(value, size=22):
    return obj("Label", components=[stretch(), text(value, size)])


def icon_button_template():
    """The floating promotion icon: a framed button with the game's icon in "ImgIcon"."""
    return {"objects": [obj("BtnSelfAds", components=[centred((104, 104)), image((1, 1, 1, 0.9)), comp("Button")],
                            children=[obj("ImgIcon", components=[stretch(4), image((1, 1, 1, 1))])])]}


def panel(name, portrait):
    """One more-games panel: a dimmer, two large pictures, a cycling icon, close and exit buttons."""
    box = (560, 860) if portrait else (1040, 560)
    picture = (480, 240)
    if portrait:
        game1, game2, icon_at, exit_at, close_at = (0, 250), (0, -40), (-160, -300), (90, -300), (240, 390)
    else:
        game1, game2, icon_at, exit_at, close_at = (-250, 60), (250, 60), (-300, -190), (250, -190), (480, 240)

    def button(button_name, at, size, children, colour=(1, 1, 1, 1)):
        return obj(button_name, position=[at[0], at[1], 0], components=[centred(size), image(colour), comp("Button")],
                   children=children)

    title = obj("TxtTitle", position=[0, box[1] / 2 - 36, 0], components=[centred((box[0], 40)), text("More Games", 30)])
    content = [
        title,
        button("BtnGame1", game1, picture, [obj("Img", components=[stretch(6), image((1, 1, 1, 1))])],
               (0.9, 0.9, 0.9, 1)),
        button("BtnGame2", game2, picture, [obj("Img", components=[stretch(6), image((1, 1, 1, 1))])],
               (0.9, 0.9, 0.9, 1)),
        button("BtnExit", exit_at, (200, 64), [label("Exit")], (0.75, 0.2, 0.2, 1)),
        button("BtnClose", close_at, (56, 56), [label("X", 28)], (0.3, 0.3, 0.35, 1)),
    ]
    backdrop = stretch()
    backdrop["fields"]["blocksTouches"] = True  # the game below takes no touches while it is open
    return obj(name, active=False, components=[backdrop, image((0, 0, 0, 0.7))], children=[
        obj("ImgBg", components=[centred(box), image((0.16, 0.17, 0.22, 0.97))], children=content),
        obj("BtnSelfAd", position=[icon_at[0], icon_at[1], 0],
            components=[centred((120, 120)), image((1, 1, 1, 0.9)), comp("Button")],
            children=[obj("ImgIcon", components=[stretch(5), image((1, 1, 1, 1))])]),
    ])


def canvas_template():
    return {"objects": [obj("SelfAdsCanvas", components=[
        comp("Canvas", sortingOrder=50),
        comp("CanvasScaler", uiScaleMode=1, referenceResolution=[1280, 720, 0], matchWidthOrHeight=1.0)],
        children=[panel("MoreSelfAdsPanelVertical", True), panel("MoreSelfAdsPanelHorizontal", False)])]}


# ---- The SDK test scene -------------------------------------------------------------------------------

# (button name, target object, method, caption)
TEST_BUTTONS = [
    ("BtnShowBanner", "SdkTest", "ShowBanner", "Show banner"),
    ("BtnHideBanner", "SdkTest", "HideBanner", "Hide banner"),
    ("BtnShowFullads", "SdkTest", "ShowFullads", "Interstitial"),
    ("BtnShowReward", "SdkTest", "ShowReward", "Rewarded video"),
    ("BtnGDPR", "SdkTest", "GDPR", "Consent dialog"),
    ("BtnShowPrivacy", "SdkTest", "ShowPrivacy", "Privacy"),
    ("BtnShowSelfAds2", "SdkTest", "ShowSelfAds2", "Promotion icons"),
    ("BtnShowMoreSelfAds", "SdkTest", "ShowMoreSelfAds", "More games"),
    ("BtnShowSelfAdMarket", "SdkTest", "ShowSelfAdMarket", "Promoted store page"),
    ("BtnShare", "SdkTest", "Share", "Share"),
    ("BtnRate", "SdkTest", "Rate", "Rate"),
    ("BtnRemoveAds", "SdkTest", "RemoveAds", "Remove ads"),
    ("BtnEnableEvent", "SdkTest", "EnableEvent", "Events on"),
    ("BtnDisableEvent", "SdkTest", "DisableEvent", "Events off"),
    ("BtnMediationTestSuite", "SdkTest", "EnableMediationTestSuite", "Mediation suite"),
    ("BtnInitCloud", "SdkTest", "InitCloud", "Init cloud"),
    ("BtnFetchData", "SdkTest", "FetchData", "Read testMap"),
    ("BtnLoadMenuScene", "SdkTest", "LoadMenuScene", "Menu scene"),
]


def test_scene():
    columns, width, height, gap = 3, 300, 60, 14
    buttons = []
    for index, (name, target, method, caption) in enumerate(TEST_BUTTONS):
        column, row = index % columns, index // columns
        x = (column - (columns - 1) / 2) * (width + gap)
        y = 190 - row * (height + gap)
        buttons.append(obj(name, position=[x, y, 0], components=[
            centred((width, height)), image((0.22, 0.42, 0.75, 1)),
            comp("Button", clickTarget="@" + target, clickMethod=method)], children=[label(caption)]))
    root = obj("SdkTest", components=[
        comp("Canvas", sortingOrder=0),
        comp("CanvasScaler", uiScaleMode=1, referenceResolution=[1280, 720, 0], matchWidthOrHeight=1.0),
        comp("TestSDK", txtResult="@SdkTest/TxtResult"), comp("TestCloudServices")],
        children=[obj("Backdrop", components=[stretch(), image((0.1, 0.11, 0.14, 1))]),
                  obj("TxtTitle", position=[0, 300, 0], components=[centred((900, 48)), text("SDK test", 36)]),
                  obj("TxtResult", position=[0, -250, 0],
                      components=[centred((1000, 40)), text("", 24, (0.95, 0.9, 0.5, 1))])] + buttons)
    return {"objects": [root]}


def compact(value, indent=0):
    """JSON with objects one key a line and arrays of plain values on one line."""
    pad = "  " * indent
    if isinstance(value, dict):
        if not value:
            return "{}"
        items = [f"{pad}  {json.dumps(k)}: {compact(v, indent + 1)}" for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list):
        if all(not isinstance(v, (dict, list)) for v in value):
            return "[" + ", ".join(json.dumps(v) for v in value) + "]"
        return "[\n" + ",\n".join(pad + "  " + compact(v, indent + 1) for v in value) + "\n" + pad + "]"
    return json.dumps(value, ensure_ascii=False)


def outputs():
    files = {
        "SelfAds/SelfAds.xml": local_document().encode(),
        "templates/SelfAds/BtnSelfAds.json": (compact(icon_button_template()) + "\n").encode(),
        "templates/SelfAds/SelfAdsCanvas.json": (compact(canvas_template()) + "\n").encode(),
        "scenes/sdktest.json": (compact(test_scene()) + "\n").encode(),
        "remote_config.json": (json.dumps(remote_values(), indent=2) + "\n").encode(),
    }
    files.update(pictures())
    return files


def main():
    return generator_main(__doc__, outputs, "gen_sdk_content.py")


if __name__ == "__main__":
    sys.exit(main())
