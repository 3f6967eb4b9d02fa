#!/usr/bin/env python3
"""Generates the mission overlay's screens: the HUD with its readouts and command buttons, the
in-mission notices, the pause screen and the result screen, in one template that every mission
scene's "GamePlay" root holds (data/templates/ui/Hud.json).

Usage: tools/gen_hud.py [--out DATA_DIR] [--check]
  --check  exit 1 when the committed file differs from what this script makes.

Layout: the 800 x 480 design, stretched to the screen. The touch controls (move stick, fire, jump,
crouch, reload, zoom slider, crosshair) are a template of their own; the buttons here keep clear of
them: the readouts along the top, the stock buttons in a row at the bottom centre, switch and zoom
beside the fire button, the weapon offers on the left edge above the move zone.
Drawing order: every sprite of one group below every label of that group, so the 2D path draws a
group's sprites in one batch and its texts in another.
"""
import argparse
import json
import os
import sys

from contentlib import comp, obj, write_or_check

ATLAS = "ui/ui.json"
HUD_PATH = "templates/ui/Hud.json"
ROOT = "@HUD"

WHITE = [1, 1, 1, 1]
DARK = [0, 0, 0, 0.55]
BUTTON = [0.15, 0.18, 0.22, 0.75]
GOLD = [1, 0.84, 0.2, 1]
RED = [1, 0, 0, 1]
GREEN = [0, 1, 0, 1]

# Depth bands: HUD sprites, HUD texts, notices, overlays (pause and result draw over all of them).
HUD_SPRITE, HUD_TEXT = 40, 60
NOTE_SPRITE, NOTE_TEXT = 70, 80
OVER_SPRITE, OVER_TEXT = 100, 120

TOP_LEFT, TOP, TOP_RIGHT = [0, 1, 0], [0.5, 1, 0], [1, 1, 0]
LEFT, CENTRE = [0, 0.5, 0], [0.5, 0.5, 0]
BOTTOM, BOTTOM_RIGHT = [0.5, 0, 0], [1, 0, 0]
FULL = dict(anchorMin=[0, 0, 0], anchorMax=[1, 1, 0], size=[0, 0, 0])


def idle(type_name, **fields):
    """A component that waits, disabled, until code plays it (the notices' tweens)."""
    c = comp(type_name, **fields)
    c["enabled"] = False
    return c


def ref(path):
    return f"{ROOT}/{path}" if path else ROOT


def sprite(name, anchor, size, color, depth, **extra):
    return comp("UISprite", atlas=ATLAS, spriteName=name, anchorMin=anchor, anchorMax=anchor, size=size,
                color=color, depth=depth, **extra)


def label(text, anchor, size, font, depth, color=WHITE, alignment=1):
    return comp("UILabel", text=text, anchorMin=anchor, anchorMax=anchor, size=size, fontSize=font, depth=depth,
                color=color, alignment=alignment)


def rect(anchor, size=(0, 0)):
    return comp("UIRect", anchorMin=anchor, anchorMax=anchor, size=[size[0], size[1], 0])


def text_obj(name, text, position, font, depth, anchor=CENTRE, size=(200, 30), color=WHITE, active=None, alignment=1):
    return obj(name, active=active, position=position,
               components=[label(text, anchor, [size[0], size[1], 0], font, depth, color, alignment)])


def button(name, caption, position, anchor, size, depth, text_depth, shape="RoundedRect", color=BUTTON, font=16,
           active=None, children=()):
    return obj(name, active=active, position=position, components=[
        sprite(shape, anchor, [size[0], size[1], 0], color, depth), comp("UIButton")],
        children=[text_obj("Caption", caption, [0, 0, 0], font, text_depth, size=size)] + list(children))


def bar(name, position, anchor, size, fg_color, depth, value=1.0, active=None, path=None, children=()):
    """A bar: a dark background with a filled foreground, driven by a slider that fingers do not move."""
    return obj(name, active=active, position=position, components=[
        sprite("White", anchor, [size[0], size[1], 0], DARK, depth),
        comp("UIProgressBar", value=value, foreground=ref(f"{path}/Fill"))],
        children=[obj("Fill", components=[sprite("White", CENTRE, [size[0], size[1], 0], fg_color, depth + 1,
                                                 fillDirection=0)])] + list(children))


def drag_slider(name, position, size, depth, target, method, path):
    """A slider the player drags; its change handler is bound here."""
    return obj(name, position=position, components=[
        sprite("White", CENTRE, [size[0], size[1], 0], DARK, depth), comp("UIButton"),
        comp("UISlider", value=0.5, foreground=ref(f"{path}/Fill"), changeTarget=ref(target), changeMethod=method)],
        children=[obj("Fill", components=[sprite("White", CENTRE, [size[0], size[1], 0], [0.3, 0.7, 1, 0.9],
                                                 depth + 1)])])


# ---- HUD ----------------------------------------------------------------------------------------


def readouts():
    top_left = obj("TopLeft", components=[rect(TOP_LEFT)], children=[
        bar("BloodBar", [110, -24, 0], TOP_LEFT, (180, 22), [0.9, 0.15, 0.1, 1], HUD_SPRITE,
            path="Play/TopLeft/BloodBar"),
        text_obj("HP", "HP|100", [110, -24, 0], 18, HUD_TEXT, anchor=TOP_LEFT, size=(170, 22)),
        obj("CoinIcon", position=[40, -54, 0], components=[sprite("Circle", TOP_LEFT, [20, 20, 0], GOLD, HUD_SPRITE)]),
        text_obj("Coins", "0", [110, -54, 0], 18, HUD_TEXT, anchor=TOP_LEFT, size=(120, 24), color=GOLD,
                 alignment=0),
    ])
    top = obj("Top", components=[rect(TOP)], children=[
        obj("KillRow", position=[0, -22, 0], components=[sprite("RoundedRect", TOP, [150, 30, 0], BUTTON, HUD_SPRITE)],
            children=[text_obj("Kills", "0/0", [0, 0, 0], 20, HUD_TEXT, size=(140, 26))]),
        obj("LevelRow", position=[-140, -22, 0], components=[sprite("RoundedRect", TOP, [80, 30, 0], BUTTON,
                                                                   HUD_SPRITE)],
            children=[text_obj("Level", "L1", [0, 0, 0], 20, HUD_TEXT, size=(70, 26))]),
        obj("TimerRow", position=[130, -22, 0], components=[sprite("RoundedRect", TOP, [90, 30, 0], BUTTON,
                                                                   HUD_SPRITE)],
            children=[text_obj("LeftTime", "00:00", [0, 0, 0], 20, HUD_TEXT, size=(80, 26))]),
        obj("TaskRow", position=[0, -56, 0], components=[rect(TOP)], children=[
            obj("TaskIcon", position=[-40, 0, 0], components=[sprite("Star", TOP, [22, 22, 0], GOLD, HUD_SPRITE)]),
            text_obj("Task", "0/0", [20, 0, 0], 18, HUD_TEXT, size=(80, 24))]),
    ])
    return [top_left, top]


def icon(name, size, depth, position=(0, 0), color=WHITE):
    return obj("Icon", position=[position[0], position[1], 0],
               components=[sprite(name, CENTRE, [size, size, 0], color, depth)])


def stock_button(name, icon_name, x, count_name, count_text, children=()):
    """A stock button: its icon (which blinks while the stock is empty) over the count."""
    return obj(name, position=[x, 40, 0], components=[
        sprite("RoundedRect", BOTTOM, [60, 60, 0], BUTTON, HUD_SPRITE), comp("UIButton")], children=[
        icon(icon_name, 28, HUD_SPRITE + 1, (0, 9)),
        text_obj(count_name, count_text, [0, -17, 0], 15, HUD_TEXT, size=(60, 20))] + list(children))


def commands():
    cool = obj("EggCool", active=False, components=[
        sprite("White", CENTRE, [60, 60, 0], [0, 0, 0, 0.6], HUD_SPRITE + 2, fillDirection=2)])
    return [
        stock_button("ClipCount", "IconAmmo", -100, "GunClip", "0/0"),
        stock_button("GenageBtn", "IconGrenade", -35, "GCount", "G"),
        stock_button("MedicalBtn", "IconMedkit", 30, "MedicalCount", "X0"),
        stock_button("Decoy", "IconDecoy", 95, "EggCount", "X0", children=[cool]),
        obj("SwitchBtn", position=[-230, 250, 0], components=[
            sprite("RoundedRect", BOTTOM_RIGHT, [70, 50, 0], BUTTON, HUD_SPRITE), comp("UIButton")],
            children=[icon("IconSwitch", 32, HUD_SPRITE + 1)]),
        button("Zoom", "ZOOM", [-230, 330, 0], BOTTOM_RIGHT, (70, 50), HUD_SPRITE, HUD_TEXT, font=14, active=False,
               children=[obj("ScopeIcon", position=[0, 38, 0], components=[
                   sprite("IconScope", CENTRE, [24, 24, 0], WHITE, HUD_SPRITE + 1)])]),
        obj("rightbottom", components=[rect(LEFT)], children=[try_gun_button()]),
        button("RecommandWP", "BEST GUN", [170, 135, 0], LEFT, (90, 40), HUD_SPRITE, HUD_TEXT, font=13),
    ]


# The weapon indices' names, which also name the try-gun offer's weapon objects.
GUNS = ["Trg42", "AWPGOLD", "AWPRetro", "M200", "M4", "AK47", "MP5", "Barrett", "BOMB", "NULL"]


def try_gun_button():
    """The HUD's try-gun button: one child per weapon, the offered one shown (with the caption)."""
    guns = [obj(name, active=i == 0, components=[sprite(name, CENTRE, [76, 28, 0], WHITE, HUD_SPRITE + 1)],
                children=[text_obj("Caption", "TRY GUN", [0, -22, 0], 12, HUD_TEXT, size=(80, 16), color=GOLD)])
            for i, name in enumerate(GUNS)]
    return obj("WpBtn", position=[170, 80, 0], components=[
        sprite("RoundedRect", LEFT, [90, 60, 0], BUTTON, HUD_SPRITE), comp("UIButton")], children=guns)


def scope_overlay():
    return obj("Scope", active=False, components=[rect(CENTRE, (800, 480))], children=[
        obj("Lens", components=[sprite("Ring", CENTRE, [470, 470, 0], [0, 0, 0, 0.9], HUD_SPRITE - 5)]),
        obj("LeftBar", position=[-318, 0, 0], components=[sprite("White", CENTRE, [170, 480, 0], [0, 0, 0, 1],
                                                                 HUD_SPRITE - 5)]),
        obj("RightBar", position=[318, 0, 0], components=[sprite("White", CENTRE, [170, 480, 0], [0, 0, 0, 1],
                                                                 HUD_SPRITE - 5)]),
        obj("HLine", components=[sprite("White", CENTRE, [400, 1, 0], [0, 0, 0, 0.9], HUD_SPRITE - 4)]),
        obj("VLine", components=[sprite("White", CENTRE, [1, 400, 0], [0, 0, 0, 0.9], HUD_SPRITE - 4)]),
        text_obj("XV", "X1.6", [0, -150, 0], 20, HUD_TEXT, size=(120, 26)),
    ])


def guide():
    return obj("Guide", active=False, position=[0, 120, 0], components=[
        sprite("Panel", CENTRE, [520, 80, 0], [0, 0, 0, 0.5], HUD_SPRITE)], children=[
        text_obj("Line1", "Touch the left side to move, drag the right side to look.", [0, 14, 0], 16, HUD_TEXT,
                 size=(500, 22)),
        text_obj("Line2", "Hold FIRE to shoot; kill every gangster before the time runs out.", [0, -14, 0], 16,
                 HUD_TEXT, size=(500, 22)),
    ])


def hud_play():
    return obj("Play", active=False, components=[comp("UIPanel")], children=readouts() + commands() + [guide()])


def hud_canvas():
    """The part the pause hides at once: the pause button."""
    return obj("HudCanvas", components=[comp("UIPanel")], children=[
        obj("Pause", position=[-40, -28, 0], components=[
            sprite("RoundedRect", TOP_RIGHT, [56, 40, 0], BUTTON, HUD_SPRITE), comp("UIButton")],
            children=[icon("IconPause", 26, HUD_SPRITE + 1)])])


# ---- Notices ------------------------------------------------------------------------------------


def notices():
    return obj("Notices", components=[comp("UIPanel")], children=[
        bar("EnemyBlood", [0, 130, 0], CENTRE, (200, 10), [0.9, 0.1, 0.1, 1], NOTE_SPRITE, active=False,
            path="Notices/EnemyBlood"),
        bar("EnemyBloodS", [0, 100, 0], CENTRE, (200, 10), [0.9, 0.1, 0.1, 1], NOTE_SPRITE, active=False,
            path="Notices/EnemyBloodS"),
        obj("HeadShot", active=False, position=[0, 70, 0], components=[
            label("HEAD SHOT!", CENTRE, [300, 40, 0], 32, NOTE_TEXT, [1, 0.3, 0.2, 1]),
            idle("TweenAlpha", **{"from": 0.0, "to": 1.0}, duration=0.3)]),
        obj("Rounds", active=False, position=[0, 40, 0], components=[
            sprite("Panel", CENTRE, [260, 50, 0], [0, 0, 0, 0.5], NOTE_SPRITE),
            idle("TweenPosition", **{"from": [-560, 40, 0], "to": [0, 40, 0]}, duration=0.5)],
            children=[text_obj("RoundCount", "ROUND 1", [0, 0, 0], 28, NOTE_TEXT, size=(250, 40), color=GOLD)]),
        obj("Warning", active=False, position=[0, 10, 0], components=[
            label("WARNING", CENTRE, [300, 40, 0], 30, NOTE_TEXT, RED),
            idle("TweenAlpha", **{"from": 0.2, "to": 1.0}, duration=0.4, style=2)]),
        obj("Wave", active=False, position=[0, -20, 0], components=[
            label("WAVE", CENTRE, [300, 36, 0], 26, NOTE_TEXT, GREEN)]),
        obj("CoinRise", position=[0, -30, 0], components=[rect(CENTRE)], children=[
            text_obj("CoinsLabel", "+0 Coins", [0, 0, 0], 22, NOTE_TEXT, size=(200, 30), color=GOLD, active=False)]),
        bar("BreakBombSlider", [0, -70, 0], CENTRE, (240, 14), [1, 0.6, 0.1, 1], NOTE_SPRITE, value=0.0, active=False,
            path="Notices/BreakBombSlider",
            children=[text_obj("Caption", "DEFUSING", [0, 20, 0], 16, NOTE_TEXT, size=(200, 22))]),
        bar("RescueHostageSlider", [0, -70, 0], CENTRE, (240, 14), [0.2, 0.8, 1, 1], NOTE_SPRITE, value=0.0,
            active=False, path="Notices/RescueHostageSlider",
            children=[text_obj("Caption", "RESCUING", [0, 20, 0], 16, NOTE_TEXT, size=(200, 22))]),
    ])


# ---- Pause --------------------------------------------------------------------------------------


def overlay_backdrop():
    return obj("Backdrop", components=[comp("UISprite", atlas=ATLAS, spriteName="White", color=[0, 0, 0, 0.65],
                                            depth=OVER_SPRITE - 2, blocksTouches=True, **FULL)])


def overlay_card(size):
    return obj("Card", components=[sprite("Panel", CENTRE, [size[0], size[1], 0], [0.1, 0.12, 0.16, 0.95],
                                          OVER_SPRITE - 1)])


def over_button(name, caption, position, size=(150, 44), color=BUTTON, active=None):
    return button(name, caption, position, CENTRE, size, OVER_SPRITE, OVER_TEXT, color=color, font=18, active=active)


def progress_bar(path):
    return bar("LoadBar", [0, -200, 0], CENTRE, (400, 14), [0.3, 0.9, 0.4, 1], OVER_SPRITE + 2, value=0.0,
               active=False, path=path)


def promo_layer():
    """The promotion icon's parent; shown only while its panel is fully visible."""
    return obj("Canvas", components=[comp("Canvas", sortingOrder=5)])


def pause_screen():
    rows = []
    for i, (caption, slider_name, value_name, method) in enumerate((
            ("SENSITIVITY", "Sensitivity", "SensitivityValue", "SensitivityChange"),
            ("SMOOTHING", "SmoothSpeed", "SmoothSpeedValue", "SmoothSpeedChange"))):
        y = 50 - 60 * i
        rows += [text_obj(slider_name + "Caption", caption, [-180, y, 0], 18, OVER_TEXT, size=(150, 26), alignment=0),
                 drag_slider(slider_name, [20, y, 0], (220, 18), OVER_SPRITE, "Pause", method, "Pause/" + slider_name),
                 text_obj(value_name, "0.5", [180, y, 0], 18, OVER_TEXT, size=(70, 26))]
    return obj("Pause", components=[
        comp("UIPanel", alpha=0.0),
        comp("AlphaTween", panel=ref("Pause"), **{"from": 0.0, "to": 1.0}, time=0.25),
        comp("PauseUI", sensitivity=ref("Pause/Sensitivity"), smoothSpeedSlider=ref("Pause/SmoothSpeed"),
             sensitivityValue=ref("Pause/SensitivityValue"), smoothSpeedLabel=ref("Pause/SmoothSpeedValue"),
             at=ref("Pause"), slider=ref("Pause/LoadBar")),
    ], children=[overlay_backdrop(), overlay_card((520, 340)),
                 text_obj("Title", "PAUSED", [0, 130, 0], 34, OVER_TEXT, size=(300, 44))] + rows + [
        over_button("Resume", "RESUME", [-90, -70, 0], color=[0.15, 0.5, 0.25, 0.95]),
        over_button("Exit", "EXIT", [90, -70, 0], color=[0.55, 0.15, 0.15, 0.95]),
        over_button("GetFreeCoinsBtn", "FREE COINS", [0, -130, 0], size=(200, 40), color=[0.6, 0.45, 0.05, 0.95]),
        progress_bar("Pause/LoadBar"), promo_layer()])


# ---- Result -------------------------------------------------------------------------------------


def stat_row(caption, name, y):
    return [text_obj(name + "Caption", caption, [-90, y, 0], 18, OVER_TEXT, size=(160, 26), alignment=0),
            text_obj(name, "0", [100, y, 0], 18, OVER_TEXT, size=(120, 26), color=GOLD, alignment=2)]


def result_screen():
    stars = [obj(f"Star{i + 1}", active=False, position=[-70 + 70 * i, 120, 0],
                 components=[sprite("Star", CENTRE, [56, 56, 0], GOLD, OVER_SPRITE + 1)]) for i in range(3)]
    star_bg = obj("StarBg", active=False, children=[
        obj(f"Slot{i + 1}", position=[-70 + 70 * i, 120, 0],
            components=[sprite("Star", CENTRE, [56, 56, 0], [0.3, 0.3, 0.3, 0.9], OVER_SPRITE)]) for i in range(3)])
    level_row = obj("LevelRow", position=[0, 70, 0], components=[rect(CENTRE)], children=[
        text_obj("Level", "L1", [0, 0, 0], 22, OVER_TEXT, size=(100, 30))])
    rows = stat_row("KILLS", "Kills", 34) + stat_row("HEAD SHOTS", "HeadShots", 6) + \
        stat_row("TIME (S)", "Time", -22) + stat_row("REWARD", "Reward", -50)
    return obj("Result", components=[
        comp("UIPanel", alpha=0.0),
        comp("AlphaTween", panel=ref("Result"), **{"from": 0.0, "to": 1.0}, time=0.3),
        comp("OverUI", kills=ref("Result/Kills"), headShots=ref("Result/HeadShots"), time=ref("Result/Time"),
             reward=ref("Result/Reward"), levelObj=ref("Result/LevelRow"), level=ref("Result/LevelRow/Level"),
             nextLevelBtn=ref("Result/NextLevelBtn"), result=ref("Result/Title"), at=ref("Result"),
             stars=[ref(f"Result/Star{i + 1}") for i in range(3)], starBg=ref("Result/StarBg"),
             slider=ref("Result/LoadBar")),
    ], children=[overlay_backdrop(), overlay_card((560, 420)),
                 text_obj("Title", "YOU WIN!", [0, 175, 0], 36, OVER_TEXT, size=(400, 46), color=GREEN),
                 star_bg] + stars + [level_row] + rows + [
        over_button("RestartBtn", "RESTART", [-170, -105, 0], size=(150, 44)),
        over_button("NextLevelBtn", "NEXT LEVEL", [0, -105, 0], size=(150, 44), color=[0.15, 0.5, 0.25, 0.95]),
        over_button("MenuBtn", "MENU", [170, -105, 0], size=(150, 44)),
        over_button("ShareBtn", "SHARE", [-170, -160, 0], size=(150, 40)),
        over_button("RateBtn", "RATE", [0, -160, 0], size=(150, 40)),
        over_button("GetFreeCoinsBtn", "FREE COINS", [170, -160, 0], size=(150, 40), color=[0.6, 0.45, 0.05, 0.95]),
        progress_bar("Result/LoadBar"), promo_layer()])


# ---- Weapon offers and the rate prompt ----------------------------------------------------------------

OFFER_SPRITE, OFFER_TEXT = 130, 140  # the popups over the HUD
RATE_SPRITE, RATE_TEXT = 150, 160    # the rate prompt opens over the result screen


def canvas_rect(anchor_min, anchor_max, size, blocks=False):
    fields = dict(anchorMin=[anchor_min[0], anchor_min[1], 0], anchorMax=[anchor_max[0], anchor_max[1], 0],
                  size=[size[0], size[1], 0])
    if blocks:
        fields["blocksTouches"] = True
    return comp("RectTransform", **fields)


def canvas_text(name, value, position, size, font, color=WHITE):
    return obj(name, position=[position[0], position[1], 0],
               components=[canvas_rect((0.5, 0.5), (0.5, 0.5), size), comp("Text", text=value, fontSize=font,
                                                                          color=color, alignment=1)])


def canvas_button(name, caption, position, size, color, method):
    return obj(name, position=[position[0], position[1], 0], components=[
        canvas_rect((0.5, 0.5), (0.5, 0.5), size), comp("Image", color=color),
        comp("Button", clickTarget=ref("TryGun"), clickMethod=method)],
        children=[canvas_text("Label", caption, (0, 0), size, 20)])


def try_gun_offer():
    """The try-gun offer on a canvas of its own: a rewarded video lends the shown weapon for this mission.
    It opens from the HUD's try-gun button; its close button appears after 3 s."""
    weapons = [obj(name, active=False, components=[
        canvas_rect((0.5, 0.5), (0.5, 0.5), (256, 96)), comp("Image", atlas=ATLAS, sprite=name, color=WHITE)])
        for name in GUNS]
    box = obj("ImgBg", components=[canvas_rect((0.5, 0.5), (0.5, 0.5), (480, 300)),
                                   comp("Image", color=[0.1, 0.12, 0.16, 0.96])], children=[
        canvas_text("TxtTitle", "TRY THIS GUN IN THIS MISSION", (0, 118), (440, 34), 22, GOLD),
        obj("Weapons", position=[0, 30, 0], components=[canvas_rect((0.5, 0.5), (0.5, 0.5), (256, 96))],
            children=weapons),
        canvas_text("TxtName", "", (0, -40), (300, 30), 22),
        canvas_button("BtnWatch", "WATCH A VIDEO", (0, -100), (240, 50), [0.15, 0.5, 0.25, 0.95], "TryGun"),
        canvas_button("BtnExit", "X", (212, 122), (40, 40), [0.55, 0.15, 0.15, 0.95], "Hide"),
    ])
    return obj("TryGun", active=False, components=[
        comp("Canvas", sortingOrder=20),
        comp("CanvasScaler", uiScaleMode=1, referenceResolution=[800, 480, 0], matchWidthOrHeight=1.0),
        comp("ImgWpRecommend")], children=[
        obj("Backdrop", components=[canvas_rect((0, 0), (1, 1), (0, 0), blocks=True),
                                    comp("Image", color=[0, 0, 0, 0.6])]),
        box])


def popup_button(name, caption, position, color, depth, text_depth):
    return button(name, caption, position, CENTRE, (150, 44), depth, text_depth, color=color, font=18)


def recommend_popup():
    """The recommended-weapon popup the HUD's best-gun button opens: the weapon, its price, buy or close."""
    gun = obj("Gun", position=[0, 20, 0], components=[rect(CENTRE)], children=[
        obj("GunSprite", components=[sprite("AK47", CENTRE, [256, 96, 0], WHITE, OFFER_SPRITE + 1)]),
        text_obj("GunName", "", [0, 68, 0], 24, OFFER_TEXT, size=(300, 30), color=GOLD),
        text_obj("Price", "", [0, -66, 0], 20, OFFER_TEXT, size=(300, 26))])
    popup = obj("Popup", active=False, components=[
        comp("UISprite", atlas=ATLAS, spriteName="White", color=[0, 0, 0, 0.6], depth=OFFER_SPRITE - 2,
             blocksTouches=True, **FULL)], children=[
        obj("Card", components=[sprite("Panel", CENTRE, [440, 300, 0], [0.1, 0.12, 0.16, 0.96], OFFER_SPRITE - 1)]),
        text_obj("Title", "A BETTER GUN", [0, 118, 0], 26, OFFER_TEXT, size=(400, 34)),
        gun,
        popup_button("Unlock", "BUY", [-90, -110, 0], [0.15, 0.5, 0.25, 0.95], OFFER_SPRITE, OFFER_TEXT),
        popup_button("OK", "CLOSE", [90, -110, 0], BUTTON, OFFER_SPRITE, OFFER_TEXT)])
    # The atlas's weapon pictures (128 x 48) drawn twice their size.
    return obj("TjWp", components=[
        comp("UIRect", **FULL),
        comp("TJWpUI", tJWpUI=ref("TjWp/Popup"), gunName=ref("TjWp/Popup/Gun/GunName"),
             gunSprite=ref("TjWp/Popup/Gun/GunSprite"), price=ref("TjWp/Popup/Gun/Price"), wpScaleX=2.0,
             wpScaleY=2.0)], children=[popup])


def rate_prompt():
    """The rate prompt that opens over the first result screens of a profile."""
    prompt = obj("Prompt", active=False, components=[
        comp("UISprite", atlas=ATLAS, spriteName="White", color=[0, 0, 0, 0.5], depth=RATE_SPRITE - 2,
             blocksTouches=True, **FULL)], children=[
        obj("Card", components=[sprite("Panel", CENTRE, [420, 220, 0], [0.12, 0.14, 0.2, 0.97], RATE_SPRITE - 1)]),
        text_obj("Title", "ENJOYING THE GAME?", [0, 60, 0], 26, RATE_TEXT, size=(400, 34), color=GOLD),
        text_obj("Line", "Tell your friends about it!", [0, 20, 0], 18, RATE_TEXT, size=(400, 26)),
        popup_button("Rate", "RATE", [-90, -50, 0], [0.15, 0.5, 0.25, 0.95], RATE_SPRITE, RATE_TEXT),
        popup_button("Close", "LATER", [90, -50, 0], BUTTON, RATE_SPRITE, RATE_TEXT)])
    return obj("RateVesk", components=[comp("UIRect", **FULL), comp("PlayRateVesk", playRateVesk=ref("RateVesk/Prompt"))],
               children=[prompt])


# ---- The overlay --------------------------------------------------------------------------------


def hud():
    play = "Play"
    playui = comp(
        "PlayUI", playUI=ref(play), sniperShot=ref(f"{play}/Zoom"), slight=ref("Scope"),
        gunClip=ref(f"{play}/ClipCount/GunClip"), medicalCount=ref(f"{play}/MedicalBtn/MedicalCount"),
        coinsCount=ref(f"{play}/TopLeft/Coins"), eggCount=ref(f"{play}/Decoy/EggCount"),
        gCount=ref(f"{play}/GenageBtn/GCount"), killCount=ref(f"{play}/Top/KillRow/Kills"),
        medicalSS=ref(f"{play}/MedicalBtn/Icon"), clipSS=ref(f"{play}/ClipCount/Icon"),
        gSS=ref(f"{play}/GenageBtn/Icon"), eggSS=ref(f"{play}/Decoy/Icon"), bloodSlider=ref(f"{play}/TopLeft/BloodBar"), eggCool=ref(f"{play}/Decoy/EggCool"),
        snperIcon=ref(f"{play}/Zoom/ScopeIcon"), curLevel=ref(f"{play}/Top/LevelRow/Level"), ydPanel=ref(f"{play}/Guide"),
        leftTime=ref(f"{play}/Top/TimerRow/LeftTime"), task=ref(f"{play}/Top/TaskRow/Task"),
        taskname=ref(f"{play}/Top/TaskRow/TaskIcon"), hp=ref(f"{play}/TopLeft/HP"), canvas=ref("HudCanvas"),
        XV=ref("Scope/XV"), iwr=ref("TryGun"))
    qdt = comp(
        "QDT", enemyBlood=ref("Notices/EnemyBlood"), enemyBloodS=ref("Notices/EnemyBloodS"), wave=ref("Notices/Wave"),
        headShot=ref("Notices/HeadShot"), rounds=ref("Notices/Rounds"), roundCount=ref("Notices/Rounds/RoundCount"),
        breakBombSlider=ref("Notices/BreakBombSlider"), rescueHostageSlider=ref("Notices/RescueHostageSlider"),
        warning=ref("Notices/Warning"), coinsLabel=ref("Notices/CoinRise/CoinsLabel"))
    return obj("HUD", components=[comp("UIRoot"), playui, qdt],
               children=[scope_overlay(), hud_play(), hud_canvas(), notices(), pause_screen(), result_screen(),
                         recommend_popup(), try_gun_offer(), rate_prompt()])


def outputs():
    return {HUD_PATH: (json.dumps({"objects": [hud()]}, indent=2) + "\n").encode()}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"))
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    return write_or_check(args.out, outputs(), args.check, "gen_hud.py")


if __name__ == "__main__":
    sys.exit(main())
