#!/usr/bin/env python3
"""Writes the terrorists' content under data/: one object template per terrorist class and gun
(templates/terrorists/<Class>_<Gun>.json), the two animator controllers with their clips
(anim/terrorists/) and the body materials of the looks this tool adds.

The output is committed; the CTest test terrorist_content_in_sync runs
tools/gen_terrorists.py --check --out DATA_DIR.
Usage: tools/gen_terrorists.py [--out DATA_DIR] [--check]

The two generations drive different controllers (missions/TLocomotion.h holds the contract):
  terrorist.controller.json   the older terrorists: a base layer, the upper-body shooting layer
                              "New Layer" (its weight set by the driver) and the hit flinch layer
  terrorist2.controller.json  the newer ones: a base layer whose shooting, reload, death and idle
                              states blend their variants by float, and the hit flinch layer
Base-layer states answer "iBLState" codes: run 0, walk 1, reload 2, crouch 3, die 4, idle 5,
shoot 6, idle1 7. The reload leaves by its exit time with a cross-fade, so the driver sees it at
the end of its clip. A surviving hit sets the trigger "tHit", which plays the flinch over whatever
the body does.
"""

import argparse
import json
import os
import sys

from contentlib import comp, obj, write_or_check
from humanoid import AIM, PARTS, clip, clip_bytes, curve, humanoid, idle, locomotion, reload, shoot

TEMPLATE_DIR = "templates/terrorists"
ANIM_DIR = "anim/terrorists"
CONTROLLER1 = f"{ANIM_DIR}/terrorist.controller.json"
CONTROLLER2 = f"{ANIM_DIR}/terrorist2.controller.json"

# Class -> (generation, look). Each class has its own look, so a player can tell the modes' gangsters
# and the two generations apart.
CLASSES = {
    "Terrorist": (1, "terrorist_olive"),
    "Terrorist2": (2, "terrorist_black"),
    "TerroristForLevel": (2, "terrorist_desert"),
    "TerroristForBreakBomb": (1, "terrorist_khaki"),
    "TerroristForBreakBomb2": (2, "terrorist_urban"),
    "TerroristForResuedHostage": (1, "terrorist_navy"),
    "TerroristForResuedHostage2": (2, "terrorist_maroon"),
    "TerroristForElite": (1, "terrorist_elite"),
}
GUNS = {"AK47": 0, "M4": 1}  # the gun kind (GType) the template's gtType starts at

# Looks this tool adds to the body builder's: skin, shirt, trousers (r, g, b).
EXTRA_LOOKS = {
    "terrorist_khaki": ((0.7, 0.52, 0.4), (0.55, 0.5, 0.34), (0.3, 0.28, 0.2)),
    "terrorist_navy": ((0.74, 0.56, 0.44), (0.14, 0.2, 0.36), (0.12, 0.14, 0.2)),
    "terrorist_maroon": ((0.66, 0.5, 0.38), (0.42, 0.12, 0.16), (0.24, 0.2, 0.2)),
    "terrorist_elite": ((0.6, 0.46, 0.36), (0.08, 0.08, 0.08), (0.36, 0.06, 0.06)),
}

# Layers of the map geometry (27 brick .. 31 sand): what blocks a terrorist's sight.
SIGHT_LAYERS = range(27, 32)
HEAD_EYE = "Body/Head/Eye"
MUZZLE = "Body/ArmR/Gun/Muzzle"


def mask_of(layers):
    """A 32-bit layer mask as a signed int (content ints)."""
    bits = 0
    for layer in layers:
        bits |= 1 << layer
    return bits - (1 << 32) if bits & 0x80000000 else bits


def look_materials():
    files = {}
    for look, colours in EXTRA_LOOKS.items():
        for part, colour in zip(PARTS, colours):
            doc = {"name": f"body_{look}_{part}", "shader": "Standard", "colors": {"_Color": [*colour, 1]}}
            files[f"materials/body_{look}_{part}.json"] = (json.dumps(doc, indent=2) + "\n").encode()
    return files


# ---- Clips ------------------------------------------------------------------------------------------


def aimed_shot(name, aim, length=0.3):
    """Standing shot with the gun pitched: `aim` is the right arm's angle (AIM is level)."""
    curves = {("Body/ArmR", "localEulerAngles.x"): [(0, aim), (length * 0.2, aim - 8), (length, aim)],
              ("Body/ArmL", "localEulerAngles.x"): [(0, aim + 10)]}
    return clip(name, length, curves)


def fall(name, length, forward=False, twist=0.0, kneel=False):
    """Falls on its back (or its face) and lies still; the last key holds. The legs' pivots come down
    to the floor with the hips, so the body lies flat instead of hanging its legs in the air."""
    tip = 88.0 if forward else -88.0
    hip_down = 0.16
    start = 0.55 if kneel else 0.95
    t_hit = length * (0.45 if kneel else 0.7)
    curves = {
        ("Body", "localEulerAngles.x"): [(0, 0), (t_hit, tip * 0.9), (length, tip)],
        ("Body", "localEulerAngles.y"): [(0, 0), (length, twist)],
        ("Body", "localPosition.y"): [(0, 0.95), (length * 0.25, start), (t_hit, 0.3), (length, hip_down)],
        ("Body/Head", "localEulerAngles.x"): [(0, 0), (length, 10.0 if forward else -10.0)],
        ("Body/ArmL", "localEulerAngles.x"): [(0, 0), (length, -150.0 if not forward else 20.0)],
        ("Body/ArmR", "localEulerAngles.x"): [(0, 0), (length, -165.0 if not forward else 10.0)],
    }
    for leg, spread in (("LegL", -4.0), ("LegR", 6.0)):
        bend = [(0, 0), (length * 0.25, -70.0 if kneel else 0.0)] if kneel else [(0, 0)]
        curves[(leg, "localEulerAngles.x")] = bend + [(t_hit, tip * 0.8), (length, tip + spread)]
        curves[(leg, "localPosition.y")] = [(0, 0.93), (length * 0.25, 0.55 if kneel else 0.9), (t_hit, 0.3),
                                            (length, hip_down)]
    return clip(name, length, curves, loop=False, hold=True)


def partial(name, length, curves, loop=True):
    """A clip that moves only the parts it names, for the layers that go over the body's pose."""
    doc = {"name": name, "length": length, "wrapMode": "loop" if loop else "once",
           "curves": [curve(p, prop, keys) for (p, prop), keys in sorted(curves.items())]}
    return doc


def clips():
    """Clip file name -> clip document."""
    c = {
        "idle": idle("idle"),
        "idle_ready": idle("idle_ready", aim=AIM + 35),
        "walk": locomotion("walk", 1.1, 28, 0.03),
        "run": locomotion("run", 0.62, 50, 0.06),
        "crouch": idle("crouch", crouch=True, aim=AIM + 20),
        "shoot": shoot("shoot"),
        "shoot_up": aimed_shot("shoot_up", AIM - 30),
        "shoot_down": aimed_shot("shoot_down", AIM + 30),
        "shoot_crouch": shoot("shoot_crouch", crouch=True),
        "shoot_walk": locomotion("shoot_walk", 1.1, 24, 0.02, aim=AIM),
        "shoot_run": locomotion("shoot_run", 0.66, 40, 0.05, aim=AIM),
        "reload0": reload("reload0", 2.0),
        "reload1": reload("reload1", 2.4),
        "reload2": reload("reload2", 1.8),
        "reload3": reload("reload3", 2.2, crouch=True),
        "die0": fall("die0", 1.0),
        "die1": fall("die1", 1.1, twist=35.0),
        "die2": fall("die2", 1.0, forward=True),
        "die3": fall("die3", 1.5, forward=True, twist=-25.0, kneel=True),
        # The upper-body shooting layer: arms only, with the recoil kick.
        "upper_shoot": partial("upper_shoot", 0.3, {
            ("Body/ArmR", "localEulerAngles.x"): [(0, AIM), (0.06, AIM - 8), (0.3, AIM)],
            ("Body/ArmL", "localEulerAngles.x"): [(0, AIM + 10)]}),
        "hit": partial("hit", 0.4, {
            ("Body", "localEulerAngles.x"): [(0, 0), (0.1, -18), (0.4, 0)],
            ("Body/Head", "localEulerAngles.x"): [(0, 0), (0.1, -20), (0.4, 0)]}, loop=False),
        "none": partial("none", 1.0, {}),
    }
    return c


def clip_path(name):
    return f"{ANIM_DIR}/{name}.json"


def state(name, clip_name, **extra):
    return {"name": name, "clip": clip_path(clip_name), **extra}


def blend(name, parameter, motions):
    return {"name": name, "blend": {"parameter": parameter, "motions": [
        {"threshold": t, "clip": clip_path(c)} for t, c in motions]}}


def on_code(to, code, duration=0.15):
    return {"from": "any", "to": to, "duration": duration,
            "conditions": [{"parameter": "iBLState", "mode": "equals", "value": code}]}


def hit_layer():
    return {"name": "Hit Layer", "defaultState": "none",
            "states": [state("none", "none"), state("hit", "hit", loop=False)],
            "transitions": [
                {"from": "any", "to": "hit", "duration": 0.05, "canTransitionToSelf": True,
                 "conditions": [{"parameter": "tHit"}]},
                {"from": "hit", "to": "none", "hasExitTime": True, "exitTime": 1, "duration": 0.1}]}


def die_blend():
    return blend("die", "fDie", [(0, "die0"), (1, "die1"), (2, "die2"), (3, "die3")])


def controller1():
    return {
        "parameters": [
            {"name": "iBLState", "type": "int", "default": -1},
            {"name": "iNLState", "type": "int", "default": -1},
            {"name": "fShoot", "type": "float"},
            {"name": "fDie", "type": "float"},
            {"name": "tHit", "type": "trigger"},
        ],
        "layers": [
            {"name": "Base Layer", "defaultState": "idle",
             "states": [
                 state("run", "run"), state("walk", "walk"), state("reload", "reload0", loop=False),
                 state("crouch", "crouch"), die_blend(), state("idle", "idle"),
                 # fShoot is the aim pitch: the player above (negative), level, below (positive).
                 blend("shoot", "fShoot", [(-1, "shoot_up"), (0, "shoot"), (1, "shoot_down")]),
             ],
             "transitions": [
                 on_code("run", 0), on_code("walk", 1), on_code("reload", 2), on_code("crouch", 3),
                 on_code("die", 4, 0.1), on_code("idle", 5), on_code("shoot", 6),
                 {"from": "reload", "to": "idle", "hasExitTime": True, "exitTime": 1, "duration": 0.2},
             ]},
            {"name": "New Layer", "weight": 0, "defaultState": "none",
             "states": [state("none", "none"), state("shoot", "upper_shoot")],
             "transitions": [{"from": "any", "to": "shoot", "duration": 0.1,
                              "conditions": [{"parameter": "iNLState", "mode": "equals", "value": 0}]}]},
            hit_layer(),
        ],
    }


def controller2():
    return {
        "parameters": [
            {"name": "iBLState", "type": "int", "default": -1},
            {"name": "fShoot", "type": "float", "default": 3},
            {"name": "fDie", "type": "float"},
            {"name": "fReload", "type": "float", "default": -1},
            {"name": "fIdle", "type": "float"},
            {"name": "tHit", "type": "trigger"},
        ],
        "layers": [
            {"name": "Base Layer", "defaultState": "idle1",
             "states": [
                 state("run", "run"), state("walk", "walk"),
                 blend("reload", "fReload", [(0, "reload0"), (1, "reload1"), (2, "reload2"), (3, "reload3")]),
                 die_blend(),
                 # One shoot state for every style: crouch 0, run 1, walk 2, stand 3.
                 blend("shoot", "fShoot", [(0, "shoot_crouch"), (1, "shoot_run"), (2, "shoot_walk"), (3, "shoot")]),
                 blend("idle1", "fIdle", [(0, "idle"), (1, "idle_ready")]),
             ],
             "transitions": [
                 on_code("run", 0), on_code("walk", 1), on_code("reload", 2), on_code("die", 4, 0.1),
                 on_code("shoot", 6), on_code("idle1", 7),
                 {"from": "reload", "to": "idle1", "hasExitTime": True, "exitTime": 1, "duration": 0.2},
             ]},
            hit_layer(),
        ],
    }


# ---- Templates --------------------------------------------------------------------------------------


def find(node, path):
    for name in path.split("/"):
        node = next(c for c in node.get("children", []) if c["name"] == name)
    return node


def muzzle_effects(generation):
    """The muzzle's fire particles (both) and the flash answering "Shoot" (the newer one)."""
    fire = obj("Fire", components=[comp(
        "ParticleSystem", startSize=0.08, startSpeed=0.5, startColor=[1, 0.7, 0.2, 1], startLifetime=0.05,
        emissionRate=0.0, maxParticles=6, loop=False, duration=0.05, playOnAwake=False, coneAngle=20.0)])
    effects = [fire]
    if generation == 2:
        effects.append(obj("Flash", components=[
            comp("MeshRenderer", mesh="quad", meshSize=[0.12, 0.12, 0.12], materials=["materials/muzzle_flash.json"]),
            comp("MuzzleFlash", duration=0.05)]))
    return effects


def template(cls, gun):
    generation, look = CLASSES[cls]
    name = f"{cls}_{gun}"
    root = f"@{name}"
    fields = dict(headObj=f"{root}/{HEAD_EYE}", layerMask=mask_of(SIGHT_LAYERS),
                  fireEffectParticleSystem=f"{root}/{MUZZLE}/Fire", gtType=GUNS[gun])
    if generation == 2:
        fields["MuzzleFlash"] = f"{root}/{MUZZLE}/Flash"
    components = [
        comp("NavMeshAgent", speed=3.5, angularSpeed=360.0, acceleration=8.0, stoppingDistance=0.0, radius=0.4,
             height=1.8),
        comp("Animator", controller=CONTROLLER1 if generation == 1 else CONTROLLER2),
    ]
    if generation == 2:
        # The newer terrorist plays its own shot sound here; its gun controller adds one more source.
        components += [comp("AudioSource", playOnAwake=False, spatialBlend=1.0, maxDistance=60.0),
                       comp("QGangsterSoundController")]
    else:
        components.append(comp("GangsterSoundControllerNew"))
    components.append(comp(cls, **fields))
    body = humanoid(name, look, tag="Gangsters", components=components)
    find(body, MUZZLE)["children"] = muzzle_effects(generation)
    return {"objects": [body]}


def outputs():
    files = {}
    for cls in CLASSES:
        for gun in GUNS:
            files[f"{TEMPLATE_DIR}/{cls}_{gun}.json"] = (json.dumps(template(cls, gun), indent=1) + "\n").encode()
    for name, doc in clips().items():
        files[clip_path(name)] = clip_bytes(doc)
    files[CONTROLLER1] = (json.dumps(controller1(), indent=1) + "\n").encode()
    files[CONTROLLER2] = (json.dumps(controller2(), indent=1) + "\n").encode()
    files.update(look_materials())
    return files


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "data"))
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args(argv)
    return write_or_check(args.out, outputs(), args.check, "gen_terrorists.py")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
