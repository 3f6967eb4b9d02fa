#!/usr/bin/env python3
"""Generates the widget trees of the menu screens: data/templates/ui/Hub.json (the menu scene's main
menu, exit dialog, store hub, map picker, mission brief and toast) and data/templates/ui/Classic.json
(the older mode, armory, map and level screens with their popups, in a scene of their own).

Usage: tools/gen_screens.py [--out DATA_DIR] [--check]
  --check  exit 1 when the committed files differ from what this script makes.

Layout: the 800 x 480 design, positions from the centre of the parent, y up. Depths keep every
sprite of a layer below every label, so the draw list groups the atlas and the font into few batches:
backgrounds 10, widgets 20, icons 30, labels 40 (each dialog layer adds 100).
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from contentlib import comp, obj, write_or_check  # noqa: E402

ATLAS = "ui/ui.json"
BG = [0.07, 0.09, 0.14, 1]
BOX = [0.13, 0.17, 0.26, 1]
BLUE = [0.2, 0.45, 0.8, 1]
GREEN = [0.2, 0.65, 0.3, 1]
RED = [0.75, 0.25, 0.2, 1]
GREY = [0.35, 0.38, 0.45, 1]
GOLD = [1.0, 0.8, 0.25, 1]
WHITE = [1, 1, 1, 1]
DIM = [0, 0, 0, 0.6]
HIGHLIGHT = [1.0, 0.85, 0.3, 1]
FONT = 18
TITLE_FONT = 28


def v3(x, y):
    return [x, y, 0]


def rect_fields(size, depth, color=None, anchors=None):
    f = {"size": v3(*size), "depth": depth}
    if anchors == "stretch":
        f.update(anchorMin=v3(0, 0), anchorMax=v3(1, 1))
    if color is not None:
        f["color"] = color
    return f


def sprite(name, pos, size, sprite_name="White", color=None, depth=20, active=None, children=None, extra=None,
           anchors=None, blocks=False):
    f = rect_fields(size, depth, color, anchors)
    f.update(atlas=ATLAS, spriteName=sprite_name)
    if blocks:
        f["blocksTouches"] = True
    comps = [comp("UISprite", **f)] + (extra or [])
    return obj(name, active=active, position=v3(*pos), components=comps, children=children)


def label(name, pos, size, text, font=FONT, color=None, depth=40, align=None, active=None):
    f = rect_fields(size, depth, color)
    f.update(text=text, fontSize=font)
    if align is not None:
        f["alignment"] = align
    return obj(name, active=active, position=v3(*pos), components=[comp("UILabel", **f)])


def group(name, pos, children, active=None, extra=None):
    """A positioned group: an empty rect at `pos`, so its children lay out around that point."""
    return obj(name, active=active, position=v3(*pos), components=[comp("UIRect", size=v3(0, 0))] + (extra or []),
               children=children)


def backdrop(depth=10, color=BG):
    return sprite("Background", (0, 0), (0, 0), color=color, depth=depth, anchors="stretch", blocks=True)


def button(name, pos, size, text=None, icon=None, target=None, method="OnClick", color=BLUE, depth=20,
           active=None, children=None, font=FONT, shape="RoundedRect", icon_size=None):
    """A button: a tinted rounded sprite, an optional icon on the left (or centred without text) and a
    label. `target` (a path) binds its clicks to that screen's `method`; without one the router has them."""
    w, h = size
    kids = []
    if icon:
        isz = icon_size or (h - 12, h - 12)
        ix = 0 if not text else -w / 2 + isz[0] / 2 + 8
        kids.append(sprite("Icon", (ix, 0), isz, icon, depth=depth + 10))
    if text:
        lx = (isz[0] + 8) / 2 if icon else 0
        kids.append(label("Text", (lx, 0), (w - (isz[0] + 12 if icon else 8), h), text, font=font, depth=depth + 20))
    extra = [comp("UIButton", clickTarget=f"@{target}", clickMethod=method) if target else comp("UIButton")]
    return sprite(name, pos, size, shape, color=color, depth=depth, active=active, children=kids + (children or []),
                  extra=extra)


def panel(name, children, fade=True, alpha=0.0, active=None, extra=None, path=None):
    """A screen panel: a UIPanel whose alpha its fade drives (hidden until a show)."""
    comps = [comp("UIPanel", alpha=alpha)]
    if fade:
        comps.append(comp("AlphaTween", panel=f"@{path}", time=0.3))
    return obj(name, active=active, components=comps + (extra or []), children=children)


def slider(name, pos, size, target=None, method=None, depth=20, progress=False):
    w, h = size
    fg = sprite("Fill", (0, 0), size, "White", color=GOLD, depth=depth + 1)
    fields = {"value": 0.5, "foreground": f"@{target_path(name)}/Fill"}
    if target:
        fields.update(changeTarget=f"@{target}", changeMethod=method)
    comps = [comp("UIProgressBar" if progress else "UISlider", **fields)]
    if not progress:
        comps.append(comp("UIButton"))
    return sprite(name, pos, size, "White", color=GREY, depth=depth, children=[fg], extra=comps)


# Sliders name their fill by path; the caller sets the path prefix before making one.
_PATH = []


def target_path(name):
    return "/".join(_PATH + [name])


def at(*parts):
    """Pushes a path prefix for sliders made inside a `with`-less block (see hub())."""
    _PATH[:] = list(parts)


# ---- The menu scene ----------------------------------------------------------------------------------

ROOT = "UI Root"
STORE = f"{ROOT}/Store"


def promo_layer():
    """The canvas a screen places its promotion icon on; the screen enables it only while its panel is
    fully visible."""
    return obj("Canvas", components=[comp("Canvas", sortingOrder=5)])


def menu():
    m = f"{ROOT}/Menu"
    small = [("ShareBtn", "SHARE", "IconShare"), ("RateBtn", "RATE", "IconRate"), ("MoreBtn", "MORE", "IconMore"),
             ("ExitBtn", "EXIT", "IconExit")]
    kids = [backdrop(),
            label("Title", (0, 175), (600, 60), "STRIKE FORCE", font=44, color=GOLD),
            button("PlayBtn", (0, 70), (280, 72), "PLAY", "IconPlay", target=m, color=GREEN, font=TITLE_FONT),
            button("ShopBtn", (-150, -20), (220, 56), "SHOP", "IconShop", target=m),
            button("SettingBtn", (150, -20), (220, 56), "SETTINGS", "IconSetting", target=m),
            button("GetFreeCoinsBtn", (0, -100), (300, 56), "FREE COINS", "IconVideo", target=m, color=[0.7, 0.5, 0.1, 1])]
    for i, (n, t, ic) in enumerate(small):
        kids.append(button(n, (-255 + 170 * i, -190), (150, 50), t, ic, target=m, color=GREY))
    return panel("Menu", kids + [promo_layer()], path=m, extra=[comp("MenuVesk")])


def exit_dialog():
    """Over every other screen of the menu scene (depths from 500)."""
    p = f"{ROOT}/ExitDialog"
    return panel("ExitDialog", _raise([
        backdrop(10, DIM),
        sprite("Box", (0, 0), (440, 250), "Panel", color=BOX, depth=20),
        label("Title", (0, 80), (400, 40), "Leave the game?", font=TITLE_FONT),
        button("Rate", (-140, -60), (120, 50), "RATE", "IconRate", target=p),
        button("Exit", (0, -60), (120, 50), "EXIT", "IconExit", target=p, color=RED),
        button("Close", (140, -60), (120, 50), "STAY", None, target=p, color=GREY),
    ], 500), path=p, extra=[comp("ExitVesk", rate=f"@{p}/Rate", exit_=f"@{p}/Exit")])


def store_frame():
    p = f"{STORE}/Frame"
    tabs = [("weaponBtn", "WEAPONS", "IconWeapon"), ("ShopBtn", "SHOP", "IconShop"),
            ("SettingBtn", "SETTINGS", "IconSetting"), ("rankBtn", "RANKS", "IconRank"),
            ("LevelBtn", "MISSION", "IconLevel")]
    tab_objs = []
    for i, (n, t, ic) in enumerate(tabs):
        sel = sprite("Selected", (0, -26), (120, 6), "White", color=HIGHLIGHT, depth=30, active=False)
        tab_objs.append(button(n, (-325 + 125 * i, 205), (120, 44), t, ic, target=STORE, color=GREY, children=[sel],
                               font=16))
    return panel("Frame", [
        backdrop(),
        obj("Tabs", children=tab_objs),
        sprite("CoinIcon", (255, 205), (34, 34), "IconCoins", color=GOLD, depth=30),
        label("CoinsValue", (318, 205), (90, 34), "0", color=GOLD, align=0),
        button("CoinsBtn", (378, 205), (34, 34), None, "IconPlus", target=STORE, color=GREEN, icon_size=(22, 22)),
        button("ExitBtn", (-320, -212), (130, 42), "BACK", "IconBack", target=STORE, color=GREY),
        button("GetFreeCoinsBtn", (290, -212), (200, 42), "FREE COINS", "IconVideo", target=STORE,
               color=[0.7, 0.5, 0.1, 1], font=16),
        promo_layer(),
    ], path=p)


def weapon_tab(weapon_count):
    p = f"{STORE}/WeaponTab"
    rows = []
    for k in range(weapon_count):
        rows.append(sprite(f"WeaponW{k + 1}", (0, 130 - 76 * k), (290, 70), "RoundedRect", color=BOX, depth=20,
                           extra=[comp("UIButton", clickTarget=f"@{STORE}", clickMethod="OnClick"),
                                  comp("UIDragScrollView")],
                           children=[
                               sprite("lock", (0, 0), (296, 76), "Panel", color=HIGHLIGHT, depth=19, active=False),
                               sprite("Sprite", (-85, 8), (104, 39), "M4", depth=30),
                               label("Name", (55, 14), (170, 28), "", align=0),
                               group("Price", (55, -16), [
                                   sprite("Coin", (-70, 0), (20, 20), "IconCoins", color=GOLD, depth=30),
                                   label("Price", (10, 0), (140, 24), "", color=GOLD, align=0)]),
                           ]))
    list_panel = obj("List", position=v3(-230, -10), components=[
        comp("UIPanel", clipping=True, clipRegion=[0, 0, 310, 360]),
        comp("UIScrollView", movement=1)], children=[obj("Rows", children=rows)])
    caption = lambda n, y, t: label(n, (-90, y), (160, 28), t, align=0, color=[0.7, 0.75, 0.85, 1])
    value = lambda n, y: label(n, (90, y), (140, 28), "", align=2)
    detail = group("Detail", (150, 0), [
        sprite("Frame", (0, 10), (440, 380), "Panel", color=BOX, depth=10),
        sprite("Sprite", (0, 115), (256, 96), "M4", depth=30),
        label("Name", (0, 45), (400, 36), "", font=TITLE_FONT),
        caption("PowerCaption", 5, "Power"), value("Power", 5),
        caption("FRateCaption", -25, "Fire rate"), value("FRate", -25),
        caption("ClipsCaption", -55, "Magazines"), value("Clips", -55),
        label("Price", (-90, -100), (180, 30), "", color=GOLD),
        button("BuyBtn", (-90, -145), (180, 50), "BUY", "IconCoins", target=STORE, color=GREEN),
        button("BuyClipBtn", (-90, -145), (180, 50), "AMMO x5", "IconClip", target=STORE, children=[
            label("ClipPrice", (0, 40), (180, 28), "", color=GOLD, depth=40)]),
        button("EquipBtn", (100, -145), (160, 50), "EQUIP", "IconEquip", target=STORE, color=GREEN),
        sprite("Equip", (100, -145), (160, 50), "RoundedRect", color=GREY, depth=20, children=[
            sprite("Icon", (-55, 0), (36, 36), "IconEquip", color=GREEN, depth=30),
            label("Text", (18, 0), (110, 40), "EQUIPPED", depth=40)]),
    ])
    return panel("WeaponTab", [list_panel, detail], path=p)


def shop_tab():
    p = f"{STORE}/ShopTab"
    return panel("ShopTab", [
        label("Title", (0, 140), (600, 40), "GET MORE COINS", font=TITLE_FONT, color=GOLD),
        button("WatchVideoCoinsBtn", (-150, 10), (260, 150), "WATCH VIDEO\n+5000 COINS", None, target=STORE,
               color=[0.7, 0.5, 0.1, 1], children=[sprite("Icon", (0, 45), (56, 56), "IconVideo", depth=30)]),
        button("FreeCoinsBtn", (150, 10), (260, 150), "FREE COINS", None, target=STORE, color=GREEN,
               children=[sprite("Icon", (0, 45), (56, 56), "IconCoins", color=GOLD, depth=30)]),
        label("Hint", (0, -120), (600, 30), "Coins buy weapons, ammunition and defence.", color=[0.7, 0.75, 0.85, 1]),
    ], path=p)


def setting_tab():
    p = f"{STORE}/SettingTab"
    at(STORE, "SettingTab")
    keys = []
    for i, k in enumerate([str(d) for d in range(1, 10)] + ["0", "Back"]):
        keys.append(button(k, (-250 + 50 * i, -120), (44, 44), None if k == "Back" else k,
                           "IconBack" if k == "Back" else None, target=f"{p}/Input", method="PressKey", color=GREY,
                           icon_size=(30, 30)))
    return panel("SettingTab", [
        label("SensitivityValue", (-180, 120), (300, 30), "", align=0),
        slider("Sensitivity", (160, 120), (300, 24), target=STORE, method="SensitivityChange"),
        label("SmoothSpeedLabel", (-180, 60), (300, 30), "", align=0),
        slider("SmoothSpeed", (160, 60), (300, 24), target=STORE, method="SmoothSpeedChange"),
        label("Defense", (-180, 0), (300, 30), "", align=0),
        label("BuyCaption", (-180, -55), (300, 30), "Defence points to buy (1 coin each):", align=0, font=16),
        group("Input", (110, -55), extra=[
            comp("UINumericEntry", value=0, minValue=0, maxValue=999999, label=f"@{p}/Input/Value")],
            children=[sprite("Box", (0, 0), (140, 36), "RoundedRect", color=BOX, depth=20),
                      label("Value", (0, 0), (130, 32), "0", color=GOLD)]),
        button("Upgrade", (280, -55), (150, 44), "BUY", "IconUpgrade", target=STORE, color=GREEN),
        obj("Keypad", children=keys),
    ], path=p)


def rank_tab():
    p = f"{STORE}/RankTab"
    kids = [label("Title", (0, 150), (600, 40), "REACHED LEVELS", font=TITLE_FONT, color=GOLD)]
    for m in range(4):
        kids.append(label(f"MapCaption{m + 1}", (-40 + 110 * m, 95), (100, 30), f"Map {m + 1}",
                          color=[0.7, 0.75, 0.85, 1]))
    for r, (arr, cap) in enumerate([("LevelMode", "Level mode"), ("HostageMode", "Defuse mode"),
                                    ("CustomMode", "Zombie mode")]):
        y = 40 - 60 * r
        kids.append(label(f"{arr}Caption", (-240, y), (200, 30), cap, align=0))
        for m in range(4):
            kids.append(label(f"{arr}{m + 1}", (-40 + 110 * m, y), (100, 30), "1", color=GOLD))
    return panel("RankTab", kids, path=p)


def level_tab():
    p = f"{STORE}/LevelTab"
    at(STORE, "LevelTab", "GangsterAndAi")
    maps = []
    for k in range(1, 7):
        maps.append(sprite(f"mission0{k}", (-320, 150 - 62 * (k - 1)), (130, 56), f"map{k}", depth=21,
                           extra=[comp("UIButton", clickTarget=f"@{STORE}", clickMethod="OnClick")], children=[
                               sprite("Selected", (0, 0), (140, 66), "Panel", color=HIGHLIGHT, depth=20, active=False),
                               label("Name", (0, -14), (120, 24), f"Map {k}", font=16),
                               obj("lock COIN", children=[
                                   sprite("Shade", (0, 0), (130, 56), "RoundedRect", color=[0, 0, 0, 0.55], depth=22),
                                   sprite("Lock", (-40, 8), (24, 24), "IconLock", depth=30),
                                   label("Result", (10, 8), (90, 24), "", color=GOLD, font=16)])]))
    modes = []
    for i, (n, t, ic) in enumerate([("01CompetitiveBtn", "ZOMBIES", "zombie 1"), ("02BreakBombBtn", "LEVELS", "IconLevel"),
                                    ("03RescueHostageBtn", "DEFUSE", "IconBomb")]):
        modes.append(button(n, (-120 + 175 * i, 150), (165, 46), t, ic, target=STORE, color=GREY, children=[
            sprite("Selected", (0, -27), (165, 6), "White", color=HIGHLIGHT, depth=30, active=False)]))
    levels = []
    for i in range(16):
        c, r = i % 8, i // 8
        stars = [sprite(f"Stars{s + 1}", (-20 + 20 * s, -22), (18, 18), "Star", color=GOLD, depth=31, active=False)
                 for s in range(3)]
        levels.append(obj(f"Level{i + 1}", position=v3(-200 + 76 * c, 65 - 90 * r), components=[
            comp("UIRect", size=v3(70, 70), depth=20),
            comp("UIButton", clickTarget=f"@{STORE}", clickMethod="OnClick")], children=[
            sprite("Background", (0, 0), (70, 70), "LevelNormal", color=WHITE, depth=21),
            label("Num1", (0, 6), (60, 34), str(i + 1), font=24, color=[0.1, 0.1, 0.15, 1])] + stars))
    gai = obj("GangsterAndAi", active=False, children=[
        label("CountCaption", (-150, 50), (160, 30), "Enemies:", align=0),
        button("Reduce", (-20, 50), (44, 44), None, "IconMinus", target=STORE, color=GREY, icon_size=(28, 28)),
        label("ECount", (40, 50), (60, 34), "5", color=GOLD, font=24),
        button("Add", (100, 50), (44, 44), None, "IconPlus", target=STORE, color=GREY, icon_size=(28, 28)),
        label("AiCaption", (-150, -20), (160, 30), "Enemy skill:", align=0),
        slider("AiSlider", (80, -20), (240, 24), target=STORE, method="AiSliderChange"),
    ])
    return panel("LevelTab", [
        backdrop(),
        label("ModeDesc", (-40, 210), (400, 36), "CHOOSE MISSION", font=TITLE_FONT, color=GOLD),
        sprite("CoinIcon", (280, 210), (30, 30), "IconCoins", color=GOLD, depth=30),
        label("CoinsValue", (340, 210), (90, 30), "0", color=GOLD, align=0),
        obj("Maps", children=maps),
        obj("Modes", children=modes),
        obj("Levels", children=levels),
        obj("LR", children=[
            button("PreBtn", (-200, -105), (120, 44), "PREV", None, target=STORE, color=GREY),
            button("NextBtn", (330, -105), (120, 44), "NEXT", None, target=STORE, color=GREY)]),
        gai,
        button("MapsBtn", (20, -205), (170, 44), "MAP PICKER", "IconLevel", target=f"{ROOT}/MapPicker",
               method="ShowMap", color=GREY, font=16),
        button("PlayBtn1", (270, -205), (200, 56), "START", "IconPlay", target=STORE, color=GREEN, font=TITLE_FONT),
        button("ExitBtn", (-320, -212), (130, 42), "BACK", "IconBack", target=STORE, color=GREY),
        promo_layer(),
    ], path=p)


def load_to_play():
    p = f"{STORE}/LoadToPlay"
    at(STORE, "LoadToPlay")
    return panel("LoadToPlay", [
        backdrop(150),
        sprite("Map", (0, 40), (384, 240), "map1", depth=160),
        label("Text", (0, -110), (400, 30), "Loading...", depth=170),
        slider("Slider", (0, -150), (500, 20), depth=160, progress=True),
    ], path=p)


def map_picker():
    p = f"{ROOT}/MapPicker"
    maps = [button(f"Map{k}", (-270 + 180 * (k - 1), 0), (160, 100), None, None, target=p, color=WHITE,
                   shape=f"map{k}", children=[label("Name", (0, -65), (150, 28), f"Map {k}")]) for k in range(1, 5)]
    return obj("MapPicker", components=[comp("MapVesk", mapVesk=f"@{p}/Picker")], children=[
        obj("Picker", active=False, children=[
            sprite("Background", (0, 20), (780, 260), "Panel", color=BOX, depth=60, blocks=True),
            label("Title", (0, 110), (400, 36), "PICK A MAP", font=TITLE_FONT, color=GOLD, depth=90)] +
            [dict(m, children=m.get("children", [])) for m in _raise(maps, 60)])])


def _raise(objs, by):
    """The same widgets `by` depth units higher (a layer over the hub)."""
    def lift(o):
        o = json.loads(json.dumps(o))
        for c in o.get("components", []):
            if "depth" in c.get("fields", {}):
                c["fields"]["depth"] += by
        o["children"] = [lift(ch) for ch in o.get("children", [])]
        if not o["children"]:
            del o["children"]
        return o
    return [lift(o) for o in objs]


def brief():
    p = f"{ROOT}/Brief"
    at(ROOT, "Brief", "Panel")
    inner = _raise([
        sprite("Box", (0, 0), (480, 300), "Panel", color=BOX, depth=20),
        label("Title", (0, 110), (400, 36), "MISSION BRIEF", font=TITLE_FONT, color=GOLD),
        label("Task", (0, 50), (420, 30), ""),
        label("Task2", (0, 10), (420, 30), ""),
        slider("Slider", (0, -40), (400, 20), progress=True),
        button("PlayBtn", (-90, -100), (150, 50), "START", "IconPlay", target=p, color=GREEN),
        button("CloseBtn", (90, -100), (150, 50), "CLOSE", None, target=p, color=GREY),
    ], 100)
    return obj("Brief", components=[comp("LevelInfoVesk", levelInfo=f"@{p}/Panel", task=f"@{p}/Panel/Task",
                                          task2=f"@{p}/Panel/Task2", slider=f"@{p}/Panel/Slider")],
               children=[obj("Panel", active=False, children=[backdrop(110, DIM)] + inner)])


def toast(root):
    p = f"{root}/Toast"
    return obj("Toast", components=[comp("ShowMessage", guiText=f"@{p}/Panel/Text", msgPanel=f"@{p}/Panel",
                                         ta=[f"@{p}/Panel"])], children=[
        obj("Panel", active=False, position=v3(0, -150), components=[
            comp("UISprite", atlas=ATLAS, spriteName="RoundedRect", size=v3(520, 44), color=[0, 0, 0, 0.75], depth=300),
            comp("TweenAlpha", **{"from": 0.0, "to": 1.0, "duration": 0.5})],
            children=[label("Text", (0, 0), (500, 40), "", depth=340)])])


def loading_overlay():
    p = f"{ROOT}/Loading"
    return obj("Loading", components=[comp("Loading", loadObj=f"@{p}/Overlay")], children=[
        obj("Overlay", active=False, children=[backdrop(200), label("Text", (0, 0), (400, 40), "Loading...", depth=240)])])


def hub(weapon_count):
    return {"objects": [obj(ROOT, components=[comp("UIRoot"), comp("AdjustGui")], children=[
        menu(),
        obj("Store", components=[comp("StoreVesk")], children=[
            store_frame(), weapon_tab(weapon_count), shop_tab(), setting_tab(), rank_tab(), level_tab(),
            load_to_play()]),
        map_picker(),
        brief(),
        exit_dialog(),
        loading_overlay(),
        toast(ROOT),
    ])]}


# ---- The older screen set (its own scene) ------------------------------------------------------------

CROOT = "UI Root"


def routed(name, pos, size, text=None, icon=None, color=BLUE, depth=20, active=None, children=None, font=FONT,
           shape="RoundedRect", icon_size=None):
    """A button the router handles (no binding of its own)."""
    return button(name, pos, size, text, icon, target=None, color=color, depth=depth, active=active,
                  children=children, font=font, shape=shape, icon_size=icon_size)


def screen(name, children, comps=None, depth=0):
    """An always-active screen object whose child "Panel" the screen shows and hides."""
    return obj(name, components=comps or [comp(name)], children=[
        obj("Panel", children=_raise(children, depth) if depth else children)])


def top_bar():
    p = f"{CROOT}/TopBar"
    return obj("TopBar", components=[comp("CommonUI", coins=f"@{p}/Coins", modeSprite=f"@{p}/ModeSprite")],
               children=_raise([
                   sprite("Bar", (0, 218), (800, 44), "White", color=[0.1, 0.13, 0.2, 1], depth=10),
                   routed("SwitchMode", (-330, 218), (130, 36), "MODES", "IconBack", color=GREY, font=16),
                   sprite("ModeSprite", (-230, 218), (34, 34), "competive", depth=30),
                   sprite("CoinIcon", (130, 218), (30, 30), "IconCoins", color=GOLD, depth=30),
                   label("Coins", (195, 218), (100, 30), "0", color=GOLD, align=0),
                   routed("BeginButtom", (330, 218), (130, 36), "NEXT", "IconPlay", color=GREEN, font=16),
               ], 400))


def mode_ui():
    cards = []
    for i, (n, t, ic) in enumerate([("competivebtn", "COMPETITIVE", "competive"), ("zombiebtn", "ZOMBIES", "zombie 1"),
                                    ("elitebtn", "ELITE", "elite")]):
        cards.append(routed(n, (-250 + 250 * i, 10), (220, 220), None, None, color=BOX, children=[
            sprite("Selected", (0, 0), (232, 232), "Panel", color=HIGHLIGHT, depth=19, active=False),
            sprite("Icon", (0, 30), (110, 110), ic, depth=30),
            label("Text", (0, -70), (200, 36), t, font=24)]))
    return screen("ModeUI", [backdrop(), label("Title", (0, 160), (500, 40), "CHOOSE A MODE", font=TITLE_FONT, color=GOLD),
                             *cards, routed("BeginButtom", (0, -170), (220, 56), "CONTINUE", "IconPlay", color=GREEN)], depth=100)


def armory():
    tabs = []
    for i, (n, t, ic) in enumerate([("0Weapon", "WEAPONS", "IconWeapon"), ("1Equip", "GEAR", "Armor" + "Combat"),
                                    ("2Shop", "BUNDLES", "IconShop"), ("3Nature", "PROFILE", "IconRank")]):
        tabs.append(routed(n, (-300 + 135 * i, 170), (130, 40), t, ic, color=GREY, font=16, children=[
            sprite("Pitch", (0, -24), (130, 5), "White", color=HIGHLIGHT, depth=30, active=False)]))
    types = ["0All", "1HeavyWeapon", "2Pace", "3Scatter", "4Snipe", "5HandGun", "6MainGun", "7SubGun"]
    type_text = ["ALL", "HEAVY", "RIFLE", "SHOTGUN", "SNIPER", "PISTOL", "MAIN", "SIDE"]
    type_btns = [routed(n, (-345 + 98 * i, 125), (92, 30), type_text[i], None, color=WHITE, font=14, shape="Panel")
                 for i, n in enumerate(types)]
    row = sprite("Weapon", (0, 65), (230, 66), "Panel", color=WHITE, depth=20, active=False,
                 extra=[comp("UIButton"), comp("UIDragScrollView")],
                 children=[sprite("GunSprite", (0, 0), (160, 60), "M4", depth=30)])
    weapon_list = obj("List", position=v3(-270, -60), components=[
        comp("UIPanel", clipping=True, clipRegion=[0, 0, 240, 280]), comp("UIScrollView", movement=1)],
        children=[obj("Rows", children=[row])])
    cap = lambda n, x, y, t: label(n, (x, y), (110, 24), t, align=0, font=15, color=[0.7, 0.75, 0.85, 1])
    val = lambda n, x, y: label(n, (x, y), (80, 24), "", align=2, font=15)
    lvs = [sprite(f"Lv{k + 1}", (-60 + 30 * k, -20), (24, 24), "Star", color=GOLD, depth=30) for k in range(5)]
    at(CROOT, "Armory", "Frame", "WeaponPanel", "Detail")
    attack = slider("Attack", (115, -15), (230, 14), depth=20, progress=True)
    at(CROOT, "Armory", "Frame", "AttributePanel")
    defence = slider("Defense", (0, -55), (300, 16), progress=True)
    detail = group("Detail", (110, -55), [
        sprite("Frame", (0, 0), (520, 290), "Panel", color=BOX, depth=10),
        sprite("SelectedWp", (-130, 90), (192, 72), "M4", depth=30),
        label("Name", (-130, 40), (240, 30), "", font=22),
        group("Lvs", (-130, 20), lvs),
        cap("DamageCaption", 40, 115, "Damage"), val("Damage", 190, 115),
        cap("FRateCaption", 40, 90, "Fire rate"), val("FRate", 190, 90),
        cap("ReloadCaption", 40, 65, "Reload"), val("Reload", 190, 65),
        cap("ClipCapacityCaption", 40, 40, "Magazine"), val("ClipCapacity", 190, 40),
        cap("ClipSizeCaption", 40, 15, "Spare"), val("ClipSize", 190, 15),
        attack,
        group("Locked", (-130, -70), [sprite("Lock", (-70, 0), (30, 30), "IconLock", depth=30),
                                      group("Price", (20, 0), [label("UnlockPrice", (0, 0), (140, 28), "", color=GOLD)]),
                                      label("Hint", (0, -35), (240, 24), "Buy it in the store hub", font=14)]),
        group("UpgradeGroup", (115, -70), [label("UpgradeTo", (-50, 20), (150, 24), "", font=15),
                                           label("UpgradePrice", (-50, -5), (150, 24), "", color=GOLD, font=15),
                                           label("MaxedLv", (-50, 5), (150, 24), "LV MAX", color=GOLD, font=15),
                                           routed("Upgrade", (75, 8), (100, 40), "UP", "IconUpgrade", color=GREEN)]),
        routed("Equip", (-60, -115), (150, 40), "EQUIP", "IconEquip", color=GREEN),
        sprite("Equiped", (-60, -115), (150, 40), "RoundedRect", color=GREY, depth=20, children=[
            label("Text", (0, 0), (140, 36), "EQUIPPED")]),
        routed("ClipSprite", (120, -115), (170, 40), "AMMO x5", "IconClip"),
    ])
    weapon_panel = obj("WeaponPanel", children=[group("Types", (0, 0), type_btns), weapon_list, detail,
                                                sprite("UpgradeEf", (0, 0), (160, 160), "Star", color=GOLD, depth=60,
                                                       active=False)])
    item = group("Frame", (-120, 60), active=False, children=[
        sprite("Bg", (0, 0), (400, 92), "Panel", color=BOX, depth=20),
        sprite("Mine", (-160, 0), (64, 64), "GloveGrip", depth=30),
        label("Title", (-40, 28), (180, 26), "", align=0, font=16),
        label("desc", (-40, 4), (180, 40), "", align=0, font=12),
        label("Num", (-40, -30), (120, 22), "", align=0, font=14, color=GOLD),
        label("price", (70, -30), (80, 22), "", font=14, color=GOLD),
        routed("ButtonBuy", (130, 18), (110, 40), None, None, color=GREEN),
        label("buycount", (130, 18), (110, 40), "", font=13),
        routed("ButtonEquip", (130, -24), (110, 32), None, None, color=GREY),
        label("equip", (130, -24), (110, 32), "", font=14),
    ])
    classes = [routed(n, (-300 + 100 * i, 125), (96, 32), t, None, color=GREY, font=14)
               for i, (n, t) in enumerate([("0Glove", "GLOVES"), ("1Bulletproof", "ARMOUR"), ("2Item1", "MEDKIT"),
                                           ("3Item2", "GRENADE"), ("4Item3", "DECOY")])]
    item_list = obj("List", position=v3(-140, -55), components=[
        comp("UIPanel", clipping=True, clipRegion=[-120, -25, 410, 280]), comp("UIScrollView", movement=1)],
        children=[obj("Rows", children=[item])])
    slots = []
    names = ["Gloves", "Armour", "Medkit", "Grenade", "Decoy", "Main", "Side"]
    for k in range(7):
        x, y = 220 + 90 * (k % 2) - (0 if k < 6 else 0), 100 - 60 * (k // 2)
        kids = [sprite("Bg", (0, 0), (80, 54), "Panel", color=BOX, depth=20),
                sprite("prop", (0, 0), (70 if k >= 5 else 44, 26 if k >= 5 else 44), "M4", depth=30),
                label("Label", (0, 0), (76, 24), names[k], font=13)]
        if k == 5:
            kids.append(routed("5MainWeapon", (0, 0), (80, 54), None, None, color=[1, 1, 1, 0]))
        if k == 6:
            kids.append(routed("6SubWeapon", (0, 0), (80, 54), None, None, color=[1, 1, 1, 0]))
        slots.append(group(f"Slot{k}", (x, y), kids))
    equip_panel = obj("EquipPanel", active=False, children=[*classes, item_list, group("Equiped", (0, 0), slots)])
    bundles = []
    for n, (price, content) in enumerate([(20000, "10 grenades, 5 gloves,\n5 armour, 5 decoys,\n10 medkits"),
                                          (15000, "10 grenades, 5 gloves,\n5 armour, 5 decoys,\n10 medkits"),
                                          (10000, "10 grenades, 5 gloves,\n5 armour, 5 decoys,\n10 medkits"),
                                          (5000, "5 grenades, 2 gloves,\n2 armour, 2 decoys,\n5 medkits")], start=1):
        bundles.append(routed(f"buy{n}", (-270 + 180 * (n - 1), 0), (170, 230), None, None, color=BOX, children=[
            sprite("Icon", (0, 70), (60, 60), "IconShop", depth=30),
            label("Content", (0, 0), (160, 80), content, font=14),
            label("Price", (0, -80), (160, 30), f"{price}", color=GOLD, font=20)]))
    shop_panel = obj("ShopPanel", active=False, children=bundles)
    attr = obj("AttributePanel", active=False, children=[
        cap("CModeCaption", -250, 90, "Competitive"), label("CMode", (0, 90), (200, 26), "", align=0),
        cap("EModeCaption", -250, 55, "Elite best"), label("EMode", (0, 55), (200, 26), "", align=0),
        cap("ZModeCaption", -250, 20, "Zombie level"), label("ZMode", (0, 20), (200, 26), "", align=0),
        cap("LevelCaption", -250, -15, "Defence level"), label("Level", (0, -15), (200, 26), "", align=0),
        defence,
        routed("UpgradeBtn", (0, -120), (240, 50), "UPGRADE DEFENCE", "IconUpgrade", color=GREEN),
    ])
    frame = obj("Frame", children=_raise([
        backdrop(),
        group("Tabs", (0, 0), tabs),
        sprite("TabEf", (0, 0), (130, 44), "Panel", color=[1, 1, 1, 0.25], depth=25),
        routed("Set", (260, 170), (44, 40), None, "IconSetting", color=GREY, icon_size=(28, 28)),
        routed("KeFu", (310, 170), (44, 40), None, "IconHelp", color=GREY, icon_size=(28, 28)),
        routed("BackButton", (360, 170), (44, 40), None, "IconBack", color=GREY, icon_size=(28, 28)),
        weapon_panel, equip_panel, shop_panel, attr,
    ], 100))
    return obj("Armory", components=[comp("AESWComm"), comp("WeaponUI"), comp("EquipUI"), comp("ShopUI"),
                                     comp("AttributeUI")], children=[frame])


def recommend_ui():
    items = []
    props = [("Medkit", "Medkit"), ("Decoy", "Decoy"), ("Grenade", "GrenadeFrag"), ("Gloves", "GloveGrip"),
             ("Armour", "ArmorLight")]
    for k, (t, sp) in enumerate(props, start=1):
        items.append(group(f"Item{k}", (-300 + 110 * (k - 1), -60), [
            sprite("Bg", (0, 0), (100, 100), "Panel", color=BOX, depth=20),
            sprite("prop", (0, 10), (56, 56), sp, depth=30),
            label("Num", (30, -30), (40, 22), "", color=GOLD, font=16),
            label("no", (0, 10), (90, 24), "none", font=14),
            label("Caption", (0, 60), (100, 22), t, font=14),
            routed(f"Add{k}", (0, -38), (90, 22), "+ ADD", None, color=GREEN, font=13)]))
    return screen("RecommandEquiped", [
        backdrop(), label("Title", (0, 165), (500, 36), "YOUR LOADOUT", font=TITLE_FONT, color=GOLD),
        sprite("MainGun", (-240, 90), (192, 72), "M4", depth=30), routed("Replace1", (-240, 35), (150, 34), "CHANGE", None, color=GREY),
        sprite("SubGun", (-40, 90), (192, 72), "Trg42", depth=30), routed("Replace2", (-40, 35), (150, 34), "CHANGE", None, color=GREY),
        group("Props", (0, 0), items),
        group("Recommend", (270, 60), [
            sprite("Box", (0, 0), (220, 200), "Panel", color=BOX, depth=20),
            label("Caption", (0, 80), (200, 24), "RECOMMENDED", font=15, color=GOLD),
            sprite("Gun", (0, 35), (192, 72), "Sparrow", depth=30),
            label("Name", (0, -10), (200, 26), ""),
            label("Price", (10, -40), (150, 26), "", color=GOLD, active=True),
            routed("UnlockGold", (0, -75), (160, 36), "BUY", "IconCoins", color=GREEN)]),
        routed("BackBottom", (-320, -200), (130, 40), "ARMORY", "IconBack", color=GREY),
    ], depth=100)


def map_ui():
    btns = [routed(f"{k}Map", (-280 + 140 * (k - 1), -150), (130, 60), None, None, color=WHITE, shape=f"map{k}",
                   children=[label("Name", (0, 0), (120, 26), f"Map {k}", font=16)]) for k in range(1, 6)]
    return screen("MapUI", [backdrop(), label("Title", (0, 165), (500, 36), "CHOOSE A MAP", font=TITLE_FONT, color=GOLD),
                            sprite("Map", (0, 30), (400, 220), "map1", depth=20),
                            group("LockDesc", (0, -70), [label("Text", (0, 0), (400, 28), "", color=GOLD)]),
                            *btns, routed("BackBtn", (-320, -210), (130, 40), "BACK", "IconBack", color=GREY)], depth=100)


def level_ui():
    cells = []
    for i in range(1, 8):
        cells.append(group(f"Level{i}", (-270 + 90 * (i - 1), 0), [
            routed("LevelSprite", (0, 0), (80, 80), None, None, color=WHITE, shape="LevelNormal"),
            label("LevelNum", (0, 8), (60, 34), str(i), font=24, color=[0.1, 0.1, 0.15, 1]),
            group("StarTrough", (0, -25), [sprite(n, (-20 + 20 * s, 0), (18, 18), "Star", color=GOLD, depth=31)
                                           for s, n in enumerate(["StarLeft", "StarMid", "StarRight"])])]))
    page = group("MapSprite", (0, 0), cells, active=False)
    grid = obj("Grid", components=[comp("UIRect", size=v3(0, 0)), comp("UIGrid", cellWidth=700, cellHeight=120)],
               children=[page])
    return screen("LevelUI", [backdrop(), label("Title", (0, 165), (500, 36), "ZOMBIE LEVELS", font=TITLE_FONT, color=GOLD),
                              obj("Pages", components=[comp("UIPanel", clipping=True, clipRegion=[0, 0, 700, 160]),
                                                       comp("UIScrollView", movement=0)], children=[grid]),
                              sprite("Selected", (0, 0), (84, 84), "Circle", color=HIGHLIGHT, depth=35),
                              routed("BackSprite", (-320, -210), (130, 40), "BACK", "IconBack", color=GREY)], depth=100)


def popup_box(w, h):
    return sprite("Box", (0, 0), (w, h), "Panel", color=BOX, depth=20, extra=[
        comp("TweenScale", **{"from": [0.6, 0.6, 1], "to": [1, 1, 1], "duration": 0.2})])


def level_info_ui():
    return screen("LevelInfoUI", [backdrop(10, DIM), popup_box(440, 280),
                                  label("Title", (0, 100), (400, 34), "", font=TITLE_FONT, color=GOLD),
                                  label("Task1", (0, 50), (400, 28), ""), label("Task2", (0, 15), (400, 28), ""),
                                  label("Task3", (0, -20), (400, 28), ""),
                                  routed("Start", (-90, -95), (150, 46), "START", "IconPlay", color=GREEN),
                                  routed("Close", (90, -95), (150, 46), "CLOSE", None, color=GREY)], depth=500)


def upgrade_part(prefix_label=True):
    return [label("LeftDefenseV", (-120, 40), (80, 40), "0", font=TITLE_FONT, color=GOLD),
            sprite("Arrow", (0, 40), (60, 20), "Arrow", depth=30),
            label("RightDefenseV", (120, 40), (80, 40), "1", font=TITLE_FONT, color=GOLD),
            slider("DefenseSlider", (0, 0), (320, 18), progress=True),
            label("ND", (0, -30), (400, 26), "", font=16), label("NeedCoins", (150, 75), (100, 24), "", font=14, color=GOLD),
            label("TjUpgradeTo", (0, 80), (300, 24), "", font=15),
            routed("UpgradeBtn", (0, -75), (200, 46), "HOLD TO UPGRADE", "IconUpgrade", color=GREEN, font=15)]


def upgrade_ui():
    at(CROOT, "UpgradeUI", "Panel")
    kids = upgrade_part()
    for k in kids:
        if k["name"] == "UpgradeBtn":
            k["components"].append(comp("UpgradeBtnClick"))
    return screen("UpgradeUI", [backdrop(10, DIM), popup_box(460, 300),
                                label("Title", (0, 120), (400, 30), "DEFENCE LEVEL", font=22, color=GOLD), *kids,
                                routed("OK", (170, -120), (90, 40), "OK", None, color=GREY)], depth=500)


def upgrade_tj_ui():
    at(CROOT, "UpgradeTjUI", "Panel", "Upgrade")
    kids = upgrade_part()
    for k in kids:
        if k["name"] == "UpgradeBtn":
            k["components"].append(comp("UpgradeBtnClick"))
    return screen("UpgradeTjUI", [
        backdrop(10, DIM), popup_box(700, 320),
        label("Title", (0, 135), (400, 30), "BEFORE THE MISSION", font=22, color=GOLD),
        group("Tj", (-200, 0), [group("Gun", (0, 0), [
            sprite("Sprite", (0, 40), (192, 72), "Sparrow", depth=30), label("Name", (0, -10), (200, 26), ""),
            label("Price", (0, -40), (200, 26), "", color=GOLD)]),
            label("Hint", (0, -80), (220, 40), "Buy it from the armory", font=14)]),
        group("Upgrade", (130, 0), kids),
        routed("OK", (280, -130), (110, 40), "GO", "IconPlay", color=GREEN)], depth=500)


def progress_ui():
    at(CROOT, "ProgressUI", "Panel")
    return screen("ProgressUI", [backdrop(), sprite("Map", (0, 40), (320, 200), "map1", depth=20),
                                 label("Text", (0, -100), (300, 30), "Loading..."),
                                 slider("Slider", (0, -140), (500, 20), progress=True)], depth=800)


def setting_ui():
    at(CROOT, "SettingUI", "Panel")
    return screen("SettingUI", [backdrop(10, DIM), popup_box(420, 260),
                                label("Title", (0, 95), (300, 30), "SETTINGS", font=22, color=GOLD),
                                label("SoundCaption", (-120, 40), (140, 30), "Sound", align=0),
                                routed("MOn", (80, 40), (140, 40), "ON", "IconSoundOn", color=GREEN),
                                routed("MOff", (80, 40), (140, 40), "OFF", "IconSoundOff", color=GREY),
                                label("SensCaption", (-120, -15), (140, 30), "Sensitivity", align=0),
                                slider("Sensitivity", (80, -15), (180, 22)),
                                routed("OK", (0, -90), (120, 40), "OK", None, color=GREEN)], depth=600)


def kefu_ui():
    return screen("KeFu", [backdrop(10, DIM), popup_box(420, 220),
                           label("Title", (0, 70), (300, 30), "SUPPORT", font=22, color=GOLD),
                           label("Text", (0, 10), (380, 60), "Questions or trouble?\nWrite to the studio's support.", font=16),
                           routed("OK", (0, -70), (120, 40), "OK", None, color=GREEN)], depth=600)


def gcount_ui():
    return screen("GCountAndAiUI", [popup_box(300, 120), label("Text", (0, 0), (280, 30), "Enemies and skill")], depth=600)


def classic():
    return {"objects": [obj(CROOT, components=[comp("UIRoot")], children=[
        mode_ui(), armory(), recommend_ui(), map_ui(), level_ui(), top_bar(), level_info_ui(), upgrade_ui(),
        upgrade_tj_ui(), setting_ui(), kefu_ui(), gcount_ui(), progress_ui(), toast(CROOT)])]}


# ---- Output ------------------------------------------------------------------------------------------


def compact(value, indent=0):
    """JSON with objects one key a line and arrays of plain values on one line (vectors, colours)."""
    pad = "  " * indent
    if isinstance(value, dict):
        if not value:
            return "{}"
        items = [f"{pad}  {json.dumps(k)}: {compact(v, indent + 1)}" for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list):
        if all(not isinstance(v, (dict, list)) for v in value):
            return "[" + ", ".join(json.dumps(v) for v in value) + "]"
        items = [pad + "  " + compact(v, indent + 1) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    return json.dumps(value)


def weapon_count(data_dir):
    import xml.etree.ElementTree as ET
    return len(ET.parse(os.path.join(data_dir, "Weapons.xml")).getroot())


def outputs(data_dir):
    files = {"templates/ui/Hub.json": hub(weapon_count(data_dir)), "templates/ui/Classic.json": classic()}
    return {path: (compact(doc) + "\n").encode() for path, doc in files.items()}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"))
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    return write_or_check(args.out, outputs(args.out), args.check, "gen_screens.py")


if __name__ == "__main__":
    sys.exit(main())
