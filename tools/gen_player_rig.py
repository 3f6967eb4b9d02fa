#!/usr/bin/env python3
"""Writes the first-person player rig, the touch controls, the player's fades and labels, the main
camera's clips and the player's own sounds under data/.

The output is committed. --check compares instead of writing and exits 1 when anything differs.
Usage: tools/gen_player_rig.py [--out DATA_DIR] [--check]
"""
import argparse
import io
import json
import math
import os
import random
import struct
import sys
import wave

from contentlib import comp, obj, write_or_check

# Layers of the scene content the player relies on.
PLAYER_LAYER = 11
SHELL_LAYER = 12
SCREEN_IMAGE_LAYER = 14
WEAPON_LAYER = 13  # what the weapon camera draws
# The walker steers its own velocity: its capsule takes no friction from any floor (the minimum rule).
FRICTION_MINIMUM = 1


def mask_without(*layers):
    """A 32-bit layer mask of every layer but the given ones, as a signed int (content ints)."""
    bits = 0xFFFFFFFF
    for layer in layers:
        bits &= ~(1 << layer)
    return bits - (1 << 32) if bits & 0x80000000 else bits


WORLD_MASK = mask_without(PLAYER_LAYER, SHELL_LAYER, SCREEN_IMAGE_LAYER, WEAPON_LAYER)
# What the player can pick up and carry with the move-object key: the maps' loose crates are wood.
DRAG_MASK = 1 << 29




# ---- Sounds -------------------------------------------------------------------------------------

RATE = 8000


def wav_bytes(samples):
    buf = io.BytesIO()
    with wave.open(buf, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples))
    return buf.getvalue()


def tone(seed, seconds, start_hz, end_hz, noise, gain=0.6):
    """A falling or rising tone with some noise and a quick fade, deterministic per seed."""
    rnd = random.Random(seed)
    n = int(seconds * RATE)
    out, phase = [], 0.0
    for i in range(n):
        t = i / n
        hz = start_hz + (end_hz - start_hz) * t
        phase += 2 * math.pi * hz / RATE
        env = min(1.0, i / (0.01 * RATE + 1)) * (1.0 - t) ** 1.5
        out.append(gain * env * ((1 - noise) * math.sin(phase) + noise * rnd.uniform(-1, 1)))
    return out


SOUNDS = {
    "player_pain_little": (1, 0.25, 420, 300, 0.3),
    "player_pain_big": (2, 0.4, 380, 180, 0.35),
    "player_pain_drown": (3, 0.4, 250, 150, 0.6),
    "player_die": (4, 0.8, 300, 80, 0.4),
    "player_die_drown": (5, 0.8, 200, 60, 0.7),
    "player_jump": (6, 0.15, 200, 260, 0.5),
    "player_catch_breath": (7, 0.6, 600, 500, 0.9),
    "player_gasp": (8, 0.5, 500, 700, 0.8),
    "player_bullet_time_in": (9, 0.5, 800, 200, 0.1),
    "player_bullet_time_out": (10, 0.5, 200, 800, 0.1),
    "player_land_dirt": (11, 0.2, 120, 60, 0.8),
    "player_land_metal": (12, 0.25, 900, 700, 0.4),
    "player_land_wood": (13, 0.2, 300, 200, 0.6),
    "player_land_water": (14, 0.35, 150, 100, 0.95),
    "player_step_dirt1": (15, 0.12, 110, 70, 0.85),
    "player_step_dirt2": (16, 0.12, 120, 80, 0.85),
    "player_step_wood1": (17, 0.12, 280, 220, 0.6),
    "player_step_metal1": (18, 0.12, 850, 650, 0.45),
    "player_step_water1": (19, 0.2, 160, 120, 0.95),
    "player_step_climb1": (20, 0.12, 500, 450, 0.5),
}


def snd(name):
    assert name in SOUNDS, name
    return "sounds/%s.wav" % name


def sounds():
    return {"sounds/%s.wav" % name: wav_bytes(tone(*params)) for name, params in SOUNDS.items()}


# ---- Camera clips ---------------------------------------------------------------------------------
# The clips drive CameraKick's angular rates (degrees per 1/75 s), which the kick adds to the camera
# each frame; their integral is small, and the kick's spring takes the camera back to rest.


def kick_curve(field, keys):
    return {"component": "CameraKick", "field": field, "interpolation": "smooth", "keys": keys}


def camera_clip(name, length, curves):
    return {"name": name, "length": length, "wrapMode": "once", "curves": curves}


def camera_clips():
    return {
        "CameraLand": camera_clip("CameraLand", 0.35, [
            kick_curve("CameraPitchAmt", [[0, 0], [0.08, 1.6], [0.2, -0.8], [0.35, 0]])]),
        "CameraSwitch": camera_clip("CameraSwitch", 0.5, [
            kick_curve("CameraPitchAmt", [[0, 0], [0.15, 0.6], [0.35, -0.4], [0.5, 0]]),
            kick_curve("CameraRollAmt", [[0, 0], [0.2, 0.3], [0.5, 0]])]),
        "CameraReloadPistol": camera_clip("CameraReloadPistol", 1.2, [
            kick_curve("CameraPitchAmt", [[0, 0], [0.3, 0.4], [0.8, -0.4], [1.2, 0]]),
            kick_curve("CameraRollAmt", [[0, 0], [0.4, 0.3], [1.2, 0]])]),
        "CameraReloadMP5": camera_clip("CameraReloadMP5", 1.6, [
            kick_curve("CameraPitchAmt", [[0, 0], [0.4, 0.5], [1.1, -0.5], [1.6, 0]]),
            kick_curve("CameraYawAmt", [[0, 0], [0.5, -0.3], [1.6, 0]])]),
        "CameraReloadAK47": camera_clip("CameraReloadAK47", 1.75, [
            kick_curve("CameraPitchAmt", [[0, 0], [0.5, 0.6], [1.2, -0.6], [1.75, 0]]),
            kick_curve("CameraRollAmt", [[0, 0], [0.6, -0.4], [1.75, 0]])]),
        "CameraReloadSingle": camera_clip("CameraReloadSingle", 0.8, [
            kick_curve("CameraPitchAmt", [[0, 0], [0.2, 0.5], [0.5, -0.5], [0.8, 0]])]),
        "CameraMeleeSwingLeft": camera_clip("CameraMeleeSwingLeft", 0.5, [
            kick_curve("CameraYawAmt", [[0, 0], [0.12, -1.2], [0.3, 0.6], [0.5, 0]]),
            kick_curve("CameraRollAmt", [[0, 0], [0.15, 0.6], [0.5, 0]])]),
        "CameraMeleeSwingRight": camera_clip("CameraMeleeSwingRight", 0.5, [
            kick_curve("CameraYawAmt", [[0, 0], [0.12, 1.2], [0.3, -0.6], [0.5, 0]]),
            kick_curve("CameraRollAmt", [[0, 0], [0.15, -0.6], [0.5, 0]])]),
    }


CAMERA_CLIPS = ["CameraLand", "CameraSwitch", "CameraReloadPistol", "CameraReloadMP5", "CameraReloadAK47",
                "CameraReloadSingle", "CameraMeleeSwingLeft", "CameraMeleeSwingRight"]


# ---- The rig --------------------------------------------------------------------------------------

DESKTOP_KEYS = {
    "moveForward": "w", "moveBack": "s", "strafeLeft": "a", "strafeRight": "d", "jump": "space",
    "crouch": "left ctrl", "sprint": "left shift", "fire": "mouse 0", "zoom": "z", "reload": "r",
    "fireMode": "f", "holsterWeapon": "h", "selectNextWeapon": "", "selectPreviousWeapon": "",
    "selectWeapon1": "1", "selectWeapon2": "2", "selectWeapon3": "3", "selectWeapon4": "4",
    "selectWeapon5": "5", "selectWeapon6": "6", "selectWeapon7": "7", "selectWeapon8": "8",
    "selectWeapon9": "9", "selectWeapon10": "0", "dropWeapon": "g", "use": "e", "moveObject": "c",
    "throwObject": "x", "enterBulletTime": "q", "showHelp": "f1", "restartScene": "v", "pauseGame": "tab",
    "exitGame": "escape",
}

RIG = "@PlayerRig"
PLAYER = RIG + "/PlayerObj"
PIVOT = RIG + "/FPSCamera"
CAMERA = PIVOT + "/MainCamera"
WEAPON_CAMERA = RIG + "/WeaponCamera"
WEAPON_ROOT = WEAPON_CAMERA + "/WeaponRoot"


def player_obj():
    fps = dict(DESKTOP_KEYS)
    fps.update(
        useAxisInput=True, rayMask=WORLD_MASK, weaponObj=WEAPON_ROOT, mainCamTransform=CAMERA,
        painFadeObj="templates/PainFade.json", levelLoadFadeObj="templates/LevelLoadFade.json",
        healthGuiObj="templates/HealthGui.json", helpGuiObj="templates/HelpGui.json",
        painLittle=snd("player_pain_little"), painBig=snd("player_pain_big"), painDrown=snd("player_pain_drown"),
        die=snd("player_die"), dieDrown=snd("player_die_drown"), jumpfx=snd("player_jump"),
        catchBreath=snd("player_catch_breath"), gasp=snd("player_gasp"),
        enterBulletTimeFx=snd("player_bullet_time_in"), exitBulletTimeFx=snd("player_bullet_time_out"))
    return obj("PlayerObj", tag="Player", layer=PLAYER_LAYER, position=[0, 1, 0], components=[
        comp("Rigidbody", mass=1.0, freezeRotation=True, angularDrag=0.05),
        comp("CapsuleCollider", height=1.32, radius=0.33, friction=0.0, frictionCombine=FRICTION_MINIMUM),
        # The camera starts at the standing height the walker keeps after any crouch.
        comp("FPSRigidBodyWalker", midPos=0.6384, clipMask=WORLD_MASK, weaponObj=WEAPON_ROOT, CameraObj=PIVOT,
             mainCamTransform=CAMERA, capsule=PLAYER, landfx=snd("player_land_dirt")),
        comp("FPSPlayer", **fps),
        comp("Ironsights", playerObj=PLAYER, weaponObj=WEAPON_ROOT, CameraObj=CAMERA, WeapCameraObj=WEAPON_CAMERA,
             sightsUpSnd="sounds/sights_up.wav", sightsDownSnd="sounds/sights_down.wav"),
        comp("Footsteps",
             dirtSteps=[snd("player_step_dirt1"), snd("player_step_dirt2")], woodSteps=[snd("player_step_wood1")],
             metalSteps=[snd("player_step_metal1")], waterSounds=[snd("player_step_water1")],
             climbSounds=[snd("player_step_climb1")], dirtStepVol=0.6, woodStepVol=0.6, metalStepVol=0.6,
             waterSoundVol=0.7, climbSoundVol=0.6,
             dirtLand=snd("player_land_dirt"), metalLand=snd("player_land_metal"),
             woodLand=snd("player_land_wood"), waterLand=snd("player_land_water")),
        comp("HorizontalBob", playerObj=PLAYER),
        comp("VerticalBob", playerObj=PLAYER),
        comp("WorldRecenter"),
        comp("DragRigidbody", layersToDrag=DRAG_MASK),
        comp("AudioSource", playOnAwake=False),
    ], children=[
        # The point the enemies look and aim at: the chest, riding with the body when it crouches.
        obj("TowardTo", tag="TowardTo", position=[0, 0.3, 0]),
    ])


def camera_objs():
    main_camera = obj("MainCamera", tag="MainCamera", components=[
        comp("Camera", fieldOfView=60.0, nearClipPlane=0.1, farClipPlane=1000.0, depth=0.0,
             cullingMask=~(1 << WEAPON_LAYER)),  # the weapon camera draws the weapon
        comp("AudioListener"),
        comp("Animation", clips=["anim/%s.json" % name for name in CAMERA_CLIPS], playAutomatically=False),
        comp("CameraKick", playerObj=PLAYER, weaponObj=WEAPON_ROOT),
    ])
    pivot = obj("FPSCamera", tag="FPSCamera", position=[0, 1.64, 0],
                components=[comp("SmoothMouseLook")], children=[main_camera])
    weapon_root = {"template": "templates/WeaponRoot.json", "name": "WeaponRoot", "overrides": {
        "": {"PlayerWeapons": {"playerObj": PLAYER, "cameraObj": CAMERA}}}}
    weapon_camera = obj("WeaponCamera", position=[0, 1.64, 0], components=[
        comp("Camera", fieldOfView=40.0, nearClipPlane=0.01, farClipPlane=10.0, depth=1.0, clearFlags=3,
             cullingMask=1 << WEAPON_LAYER),
        comp("GunSway", cameraObj=PIVOT, playerObj=PLAYER, weaponObj=WEAPON_ROOT),
    ], children=[weapon_root])
    return [pivot, weapon_camera]


def player_rig():
    return obj("PlayerRig", children=[player_obj()] + camera_objs())


# ---- The player's screen objects ------------------------------------------------------------------


def pain_fade():
    return obj("PainFade", layer=SCREEN_IMAGE_LAYER, components=[comp("PainFade", painFadeObj="@PainFade")])


def level_load_fade():
    return obj("LevelLoadFade", layer=SCREEN_IMAGE_LAYER,
               components=[comp("LevelLoadFade", LevelLoadFadeobj="@LevelLoadFade")])


def label(text_size, anchor, size):
    return comp("UILabel", anchorMin=anchor, anchorMax=anchor, pivot=anchor, size=size, fontSize=text_size,
                alignment=0, depth=50)


def health_gui():
    return obj("HealthGui", position=[16, 16, 0], components=[
        label(18, [0, 0, 0], [200, 24, 0]),
        comp("HealthText", healthGui=100.0, textColor=[1, 1, 1, 1]),
    ])


def help_gui():
    return obj("HelpGui", position=[16, -16, 0], components=[
        label(14, [0, 1, 0], [320, 360, 0]),
        comp("HelpText", textColor=[1, 1, 1, 1]),
    ])


# ---- Touch controls ---------------------------------------------------------------------------------
# An 800 x 480 canvas. The move zone is the screen's lower left (MoveR's 280 x 300 design pixels); the
# stick appears under the finger. The crosshair bars rest 6 units from the centre.

CROSSHAIR_REST = 6


def sprite(anchor, size, color, depth, pivot=None):
    return comp("UISprite", anchorMin=anchor, anchorMax=anchor, pivot=pivot or [0.5, 0.5, 0], size=size,
                color=color, depth=depth)


def touch_controls():
    centre = [0.5, 0.5, 0]
    bar = [1, 1, 1, 0.9]
    stick = obj("MoveStick", children=[
        obj("StickBg", active=False, position=[140, 150, 0],
            components=[sprite([0, 0, 0], [160, 160, 0], [1, 1, 1, 0.35], 10)]),
        obj("StickKnob", active=False, position=[140, 150, 0],
            components=[sprite([0, 0, 0], [80, 80, 0], [1, 1, 1, 0.7], 11),
                        comp("Joystick", bg="@TouchControls/MoveStick/StickBg")]),
    ])
    fire = obj("FireBtn", position=[-110, 130, 0], components=[
        sprite([1, 0, 0], [120, 120, 0], [1, 0.3, 0.2, 0.6], 20),
        comp("UIButton"),
        comp("FireBtnClick"),
    ])
    # The HUD's one-shot command buttons; the button router hands their names to the HUD.
    commands = [obj(name, position=pos, components=[sprite([1, 0, 0], [70, 70, 0], [1, 1, 1, 0.45], 20),
                                                    comp("UIButton")])
                for name, pos in (("Jump", [-230, 70, 0]), ("Crouch", [-230, 160, 0]), ("ReloadBtn", [-110, 250, 0]))]
    slider = obj("ZoomSlider", active=False, position=[-40, 0, 0], components=[
        sprite([1, 0.5, 0], [40, 260, 0], [1, 1, 1, 0.3], 20),
        comp("UIButton"),
        comp("UISlider", vertical=True, value=0.5),
        comp("CameraSliderClick"),
    ])
    # The crosshair's own canvas, which the crosshair hides while paused and after the mission.
    crosshair = obj("Canvas", components=[comp("UIRect", anchorMin=[0, 0, 0], anchorMax=[1, 1, 0], size=[0, 0, 0])],
                    children=[obj("Crosshair", components=[comp("UIRect", anchorMin=centre, anchorMax=centre,
                                                                size=[0, 0, 0])], children=[
                        obj("ArmTop", position=[0, CROSSHAIR_REST, 0], components=[sprite(centre, [2, 10, 0], bar, 30)]),
                        obj("ArmBottom", position=[0, -CROSSHAIR_REST, 0],
                            components=[sprite(centre, [2, 10, 0], bar, 30)]),
                        obj("ArmLeft", position=[-CROSSHAIR_REST, 0, 0],
                            components=[sprite(centre, [10, 2, 0], bar, 30)]),
                        obj("ArmRight", position=[CROSSHAIR_REST, 0, 0],
                            components=[sprite(centre, [10, 2, 0], bar, 30)]),
                    ])])
    return obj("TouchControls", components=[comp("UIRoot")], children=[stick, fire] + commands + [slider, crosshair])


# ---- Output -----------------------------------------------------------------------------------------


def as_json(value):
    return (json.dumps(value, indent=2) + "\n").encode()


def template(root_object):
    return as_json({"objects": [root_object]})


def outputs():
    files = {
        "templates/PlayerRig.json": template(player_rig()),
        "templates/TouchControls.json": template(touch_controls()),
        "templates/PainFade.json": template(pain_fade()),
        "templates/LevelLoadFade.json": template(level_load_fade()),
        "templates/HealthGui.json": template(health_gui()),
        "templates/HelpGui.json": template(help_gui()),
    }
    for name, clip in camera_clips().items():
        files["anim/%s.json" % name] = as_json(clip)
    files.update(sounds())
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "data"))
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    args = parser.parse_args()
    return write_or_check(args.out, outputs(), args.check, "gen_player_rig.py")


if __name__ == "__main__":
    sys.exit(main())
