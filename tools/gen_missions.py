#!/usr/bin/env python3
"""The bomb-defusal and hostage-rescue missions' objects: the bomb with its blast, the hostage body with
its animator controller and clips, and their materials. Writes them under data/ (or with --check
verifies that the committed files match).

The bomb: a charge on the floor tagged "BombBreak" (the aim test and the driver find it by the tag),
its collider on the root, where the defuse bar's "Breaked" arrives.
The hostage: a humanoid whose parts are all tagged "Hostage" (shots do not count it as an enemy; the
rescue bar's "Rescued" travels up to the root), a navigation agent to follow the player and an
animator with the integer "iBLState" and the base-layer states "up", "down", "stand" and "walk"."""

import json
import sys

from contentlib import comp, generator_main, obj
from humanoid import clip, clip_bytes, cycle, humanoid, idle, locomotion

BOMB_PATH = "templates/missions/BreakBomb.json"
BLAST_PATH = "templates/missions/BombExplosion.json"
HOSTAGE_PATH = "templates/missions/Hostage.json"
CONTROLLER_PATH = "anim/missions/hostage.controller.json"

MATERIALS = {
    "bomb_casing": (0.32, 0.36, 0.2),
    "bomb_panel": (0.08, 0.08, 0.09),
    "bomb_light": (0.95, 0.1, 0.08),
    "bomb_wire": (0.85, 0.7, 0.1),
}


def material_path(name):
    return f"materials/missions_{name}.json"


def material_files():
    return {material_path(name): (json.dumps({"name": f"missions_{name}", "shader": "Standard",
                                              "colors": {"_Color": [*colour, 1]}}, indent=2) + "\n").encode()
            for name, colour in MATERIALS.items()}


# ---- The bomb ---------------------------------------------------------------------------------------


def box(name, size, position, material, rotation=None):
    return obj(name, position=list(position), rotation=rotation,
               components=[comp("MeshRenderer", mesh="box", meshSize=list(size), materials=[material_path(material)])])


def bomb_template():
    """Three charges strapped together with a timer panel and a red light on top, about 0.6 m long."""
    charges = [obj(f"Charge{i}", position=[x, 0.12, 0], rotation=[0, 0, 90], components=[
        comp("MeshRenderer", mesh="cylinder", meshSize=[0.22, 0.56, 0.22], materials=[material_path("bomb_casing")])])
        for i, x in enumerate((-0.2, 0.0, 0.2))]
    parts = charges + [
        box("Strap", (0.64, 0.05, 0.24), (0, 0.12, 0), "bomb_panel"),
        box("Timer", (0.3, 0.06, 0.18), (0, 0.25, 0), "bomb_panel"),
        box("Light", (0.05, 0.05, 0.05), (0.1, 0.3, 0), "bomb_light"),
        box("WireA", (0.02, 0.02, 0.3), (-0.08, 0.26, 0.05), "bomb_wire", rotation=[0, 30, 0]),
        box("WireB", (0.02, 0.02, 0.3), (0.04, 0.26, -0.04), "bomb_light", rotation=[0, -25, 0]),
    ]
    return {"objects": [obj("BreakBomb", tag="BombBreak", components=[
        comp("BreakBomb", explosionEffect=BLAST_PATH),
        comp("BoxCollider", center=[0, 0.16, 0], size=[0.7, 0.32, 0.3]),
    ], children=parts)]}


def blast_template():
    """The blast of a bomb left armed when the mission is lost: one fiery burst, removed once it has died
    down; tagged "EF" like the other effects the mission start clears."""
    return {"objects": [obj("BombExplosion", tag="EF", components=[
        comp("ParticleSystem", startSize=0.35, startSpeed=7.0, startColor=[1.0, 0.55, 0.1, 1], startLifetime=1.2,
             emissionRate=1200.0, maxParticles=120, loop=False, duration=0.1, playOnAwake=True, coneAngle=80.0,
             gravityModifier=0.2),
        comp("DestroyEffect", duration=1.3)])]}


# ---- The hostage ------------------------------------------------------------------------------------

LEG_REST = 0.93  # hip pivot height of a standing humanoid
LYING = {  # lying on the back along the ground, the hips low
    ("Body", "localPosition.y"): 0.2, ("Body", "localEulerAngles.x"): -90.0,
    ("LegL", "localPosition.y"): 0.16, ("LegR", "localPosition.y"): 0.16,
    ("LegL", "localEulerAngles.x"): -90.0, ("LegR", "localEulerAngles.x"): -90.0,
    ("Body/ArmL", "localEulerAngles.x"): 20.0, ("Body/ArmR", "localEulerAngles.x"): 20.0,
}
SITTING = {
    ("Body", "localPosition.y"): 0.25, ("Body", "localEulerAngles.x"): 10.0,
    ("LegL", "localPosition.y"): 0.2, ("LegR", "localPosition.y"): 0.2,
    ("LegL", "localEulerAngles.x"): -90.0, ("LegR", "localEulerAngles.x"): -70.0,
    ("Body/ArmL", "localEulerAngles.x"): -30.0, ("Body/ArmR", "localEulerAngles.x"): -30.0,
}
STANDING = {
    ("Body", "localPosition.y"): 0.95, ("Body", "localEulerAngles.x"): 0.0,
    ("LegL", "localPosition.y"): LEG_REST, ("LegR", "localPosition.y"): LEG_REST,
    ("LegL", "localEulerAngles.x"): 0.0, ("LegR", "localEulerAngles.x"): 0.0,
    ("Body/ArmL", "localEulerAngles.x"): 0.0, ("Body/ArmR", "localEulerAngles.x"): 0.0,
}


def with_legs_standing(doc):
    """The lying and stand-up clips move the hip pivots: every other clip puts them back."""
    doc["curves"] += [{"path": p, "property": "localPosition.y", "keys": [[0, LEG_REST]]} for p in ("LegL", "LegR")]
    doc["curves"].sort(key=lambda c: (c["path"], c["property"]))
    return doc


def down_clip():
    curves = {k: [(0, v)] for k, v in LYING.items()}
    curves[("Body/Head", "localEulerAngles.x")] = cycle(3.0, 6, steps=4)  # looks round for help
    return clip("down", 3.0, curves)


def up_clip():
    """From lying to standing in 1.5 s; it holds its end until the hostage walks or stands."""
    times = (0.0, 0.6, 1.5)
    curves = {k: [(t, pose[k]) for t, pose in zip(times, (LYING, SITTING, STANDING))] for k in STANDING}
    curves[("Body/Head", "localEulerAngles.x")] = [(0, 0)]
    return clip("up", 1.5, curves, loop=False, hold=True)


def hostage_clips():
    return {
        "down": down_clip(),
        "up": up_clip(),
        "stand": with_legs_standing(idle("stand")),
        "walk": with_legs_standing(locomotion("walk", 1.0, 28, 0.03)),
    }


def clip_path(name):
    return f"anim/missions/hostage_{name}.json"


def hostage_controller():
    # iBLState: 0 up, 1 down, 2 stand, 3 walk; -1 once the wanted state plays.
    targets = (("up", 0, 0.2), ("down", 1, 0.2), ("stand", 2, 0.25), ("walk", 3, 0.25))
    return {
        "parameters": [{"name": "iBLState", "type": "int", "default": -1}],
        "layers": [{
            "name": "Base Layer", "defaultState": "down",
            "states": [{"name": name, "clip": clip_path(name)} for name in ("down", "up", "stand", "walk")],
            "transitions": [{"from": "any", "to": name, "duration": fade,
                             "conditions": [{"parameter": "iBLState", "mode": "equals", "value": value}]}
                            for name, value, fade in targets],
        }],
    }


def hostage_template():
    return {"objects": [humanoid("Hostage", "hostage", gun=None, tag="Hostage", body_tag="Hostage",
                                 head_tag="Hostage", components=[
                                     comp("Hostage"),
                                     comp("Animator", controller=CONTROLLER_PATH),
                                     comp("NavMeshAgent", speed=3.2, angularSpeed=360.0, acceleration=8.0,
                                          stoppingDistance=0.5, radius=0.35, height=1.8),
                                 ])]}


# ---- Output -----------------------------------------------------------------------------------------


def text(doc):
    return (json.dumps(doc, indent=2) + "\n").encode()


def outputs():
    files = material_files()
    files[BOMB_PATH] = text(bomb_template())
    files[BLAST_PATH] = text(blast_template())
    files[HOSTAGE_PATH] = text(hostage_template())
    files[CONTROLLER_PATH] = text(hostage_controller())
    for name, doc in hostage_clips().items():
        files[clip_path(name)] = clip_bytes(doc)
    return files


def main(argv):
    return generator_main(__doc__.splitlines()[0], outputs, "gen_missions.py", argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
