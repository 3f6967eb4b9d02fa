#!/usr/bin/env python3
"""The enemies' and hostages' bodies: humanoids built from primitives, with the transform clips that
move their parts, shared by the enemy generators. Run as a program it writes (or with --check
verifies) the body materials under data/materials/.

A humanoid stands with its origin at its feet, facing +Z, about 1.8 m tall (times `scale`). The parts
the clips move, by path from the root:
  "Body"            the upper body's pivot at the hips (crouching lowers it, dying tips it over)
  "Body/Head"       head, tagged "GangsterHead" with its own sphere collider; "Body/Head/Eye" is the
                    eye point the sight test starts from
  "Body/Torso"      tagged "GangsterBody" with a box collider
  "Body/ArmL", "Body/ArmR"   shoulder pivots; "Body/ArmR/Gun/Muzzle" is where shots start
  "LegL", "LegR"    hip pivots, legs tagged "GangsterBody" with box colliders
The player's weapons tell a head shot from a body hit by these two tags."""

import json
import math
import sys

from contentlib import comp, obj, write_or_check

# Looks: skin, shirt, trousers (r, g, b). Each part colour becomes one shared material.
LOOKS = {
    "terrorist_olive": ((0.78, 0.6, 0.47), (0.33, 0.38, 0.22), (0.22, 0.24, 0.18)),
    "terrorist_black": ((0.62, 0.45, 0.33), (0.12, 0.12, 0.13), (0.2, 0.2, 0.22)),
    "terrorist_desert": ((0.72, 0.55, 0.4), (0.66, 0.56, 0.4), (0.45, 0.38, 0.28)),
    "terrorist_urban": ((0.8, 0.64, 0.52), (0.4, 0.42, 0.46), (0.16, 0.18, 0.24)),
    "gangster": ((0.76, 0.58, 0.45), (0.5, 0.12, 0.1), (0.1, 0.1, 0.12)),
    "zombie1": ((0.45, 0.58, 0.38), (0.35, 0.3, 0.26), (0.25, 0.22, 0.2)),
    "zombie2": ((0.55, 0.6, 0.5), (0.2, 0.26, 0.36), (0.3, 0.28, 0.24)),
    "zombie_boss": ((0.5, 0.35, 0.35), (0.3, 0.1, 0.1), (0.18, 0.12, 0.1)),
    "zombie_medium_boss": ((0.42, 0.5, 0.3), (0.28, 0.2, 0.32), (0.2, 0.16, 0.22)),
    "hostage": ((0.85, 0.68, 0.55), (0.9, 0.9, 0.86), (0.3, 0.34, 0.5)),
}
PARTS = ("skin", "shirt", "trousers")
GUN_MATERIAL = "materials/gun_metal.json"


def material_path(look, part):
    return f"materials/body_{look}_{part}.json"


def material_files():
    files = {}
    for look, colours in LOOKS.items():
        for part, colour in zip(PARTS, colours):
            doc = {"name": f"body_{look}_{part}", "shader": "Standard", "colors": {"_Color": [*colour, 1]}}
            files[material_path(look, part)] = (json.dumps(doc, indent=2) + "\n").encode()
    return files


def r(v):
    return round(v, 4)


def part(name, mesh, size, position, material, tag=None, collider=None, children=None, rotation=None):
    components = [comp("MeshRenderer", mesh=mesh, meshSize=[r(s) for s in size], materials=[material])]
    if collider:
        components.append(collider)
    return obj(name, tag=tag, position=[r(p) for p in position], rotation=rotation, components=components,
               children=children)


def pivot(name, position, children):
    return obj(name, position=[r(p) for p in position], children=children)


def gun_parts(scale, kind):
    """A rifle in the right hand, along the arm; "Muzzle" at its tip. `kind`: "rifle", "sniper",
    "knife" or None."""
    if kind is None:
        return []
    s = scale
    if kind == "knife":
        blade = part("Blade", "box", (0.03 * s, 0.04 * s, 0.28 * s), (0, 0, 0.14 * s), GUN_MATERIAL)
        return [obj("Gun", position=[0, r(-0.6 * s), 0], rotation=[90, 0, 0], children=[
            blade, obj("Muzzle", position=[0, 0, r(0.3 * s)])])]
    length = 0.95 if kind == "sniper" else 0.7
    barrel = part("Barrel", "box", (0.06 * s, 0.09 * s, length * s), (0, 0, length * s / 2 - 0.1 * s),
                  GUN_MATERIAL)
    # Along the arm: with the arm raised level the barrel points ahead.
    return [obj("Gun", position=[0, r(-0.55 * s), 0], rotation=[90, 0, 0], children=[
        barrel, obj("Muzzle", position=[0, 0, r((length - 0.08) * s)])])]


def humanoid(name, look, scale=1.0, gun="rifle", tag=None, layer=None, components=None, children=None,
             body_tag="GangsterBody", head_tag="GangsterHead"):
    """One humanoid object tree. `components` go on the root (the enemy's scripts, its agent, its
    animator or clip player); `children` are added under the root."""
    s = scale
    skin, shirt, trousers = (material_path(look, p) for p in PARTS)
    head = part("Head", "sphere", (0.26 * s, 0.28 * s, 0.26 * s), (0, 0.72 * s, 0), skin, tag=head_tag,
                collider=comp("SphereCollider", radius=r(0.14 * s)),
                children=[obj("Eye", position=[0, r(0.03 * s), r(0.1 * s)])])
    torso = part("Torso", "box", (0.46 * s, 0.62 * s, 0.26 * s), (0, 0.3 * s, 0), shirt, tag=body_tag,
                 collider=comp("BoxCollider", size=[r(0.46 * s), r(0.62 * s), r(0.26 * s)]))

    def arm(side, x, extra):
        mesh = part(f"Arm{side}Mesh", "box", (0.13 * s, 0.6 * s, 0.13 * s), (0, -0.28 * s, 0), shirt)
        hand = part(f"Hand{side}", "sphere", (0.1 * s, 0.1 * s, 0.1 * s), (0, -0.6 * s, 0), skin)
        return pivot(f"Arm{side}", (x, 0.56 * s, 0), [mesh, hand] + extra)

    def leg(side, x):
        mesh = part(f"Leg{side}Mesh", "box", (0.17 * s, 0.92 * s, 0.18 * s), (0, -0.46 * s, 0), trousers,
                    tag=body_tag, collider=comp("BoxCollider", size=[r(0.17 * s), r(0.92 * s), r(0.18 * s)]))
        return pivot(f"Leg{side}", (x, 0.93 * s, 0), [mesh])

    body = pivot("Body", (0, 0.95 * s, 0), [torso, head, arm("L", -0.31 * s, []),
                                            arm("R", 0.31 * s, gun_parts(s, gun))])
    return obj(name, tag=tag, layer=layer, components=components,
               children=[body, leg("L", -0.12 * s), leg("R", 0.12 * s)] + (children or []))


# ---- Clips ------------------------------------------------------------------------------------------
# Transform clips in the engine's JSON format (engine/anim/AnimationClip.h): curves by part path and
# property. Every clip sets every moving part, so a clip's pose never keeps a part of the previous one.

MOVING = ("Body", "Body/ArmL", "Body/ArmR", "LegL", "LegR", "Body/Head")


def curve(path, prop, keys):
    return {"path": path, "property": prop, "keys": [[r(t), r(v)] for t, v in keys]}


def clip(name, length, curves, loop=True, events=None, scale=1.0, hold=False):
    """A clip whose unset moving parts hold their rest pose. `curves` maps (path, property) to keys."""
    base = {(p, "localEulerAngles.x"): [(0, 0)] for p in MOVING}
    base[("Body", "localPosition.y")] = [(0, 0.95 * scale)]
    base[("Body", "localEulerAngles.z")] = [(0, 0)]
    base.update(curves)
    doc = {"name": name, "length": r(length), "wrapMode": "loop" if loop else "clampforever" if hold else "once",
           "curves": [curve(p, prop, keys) for (p, prop), keys in sorted(base.items())]}
    if events:
        doc["events"] = events
    return doc


def cycle(length, amplitude, phase=0.0, steps=8, offset=0.0):
    """Keys of a sine swing over one loop."""
    return [(length * i / steps, offset + amplitude * math.sin(2 * math.pi * (i / steps + phase)))
            for i in range(steps + 1)]


AIM = -80.0  # the right arm raised to hold the gun level


def locomotion(name, length, swing, bob, aim=None, crouch=False, scale=1.0):
    hip = 0.95 * scale - (0.4 * scale if crouch else 0.0)
    curves = {
        ("LegL", "localEulerAngles.x"): cycle(length, swing, offset=-40 if crouch else 0),
        ("LegR", "localEulerAngles.x"): cycle(length, swing, 0.5, offset=-40 if crouch else 0),
        ("Body", "localPosition.y"): cycle(length, bob * scale, 0.25, offset=hip) if bob else [(0, hip)],
        ("Body", "localEulerAngles.x"): [(0, 8 if swing > 30 else 2)],
    }
    if aim is None:
        curves[("Body/ArmL", "localEulerAngles.x")] = cycle(length, swing * 0.8, 0.5)
        curves[("Body/ArmR", "localEulerAngles.x")] = cycle(length, swing * 0.8)
    else:
        curves[("Body/ArmL", "localEulerAngles.x")] = [(0, aim + 10)]
        curves[("Body/ArmR", "localEulerAngles.x")] = [(0, aim)]
    return clip(name, length, curves, scale=scale)


def idle(name, aim=None, crouch=False, scale=1.0):
    hip = 0.95 * scale - (0.4 * scale if crouch else 0.0)
    curves = {("Body", "localPosition.y"): cycle(2.0, 0.01 * scale, offset=hip, steps=4),
              ("Body/Head", "localEulerAngles.x"): cycle(2.0, 3, steps=4)}
    if crouch:
        curves[("LegL", "localEulerAngles.x")] = [(0, -70)]
        curves[("LegR", "localEulerAngles.x")] = [(0, -20)]
    if aim is not None:
        curves[("Body/ArmL", "localEulerAngles.x")] = [(0, aim + 10)]
        curves[("Body/ArmR", "localEulerAngles.x")] = [(0, aim)]
    return clip(name, 2.0, curves, scale=scale)


def shoot(name, crouch=False, scale=1.0, length=0.3):
    """Gun raised with a recoil kick each loop."""
    hip = 0.95 * scale - (0.4 * scale if crouch else 0.0)
    curves = {("Body/ArmR", "localEulerAngles.x"): [(0, AIM), (length * 0.2, AIM - 8), (length, AIM)],
              ("Body/ArmL", "localEulerAngles.x"): [(0, AIM + 10)],
              ("Body", "localPosition.y"): [(0, hip)]}
    if crouch:
        curves[("LegL", "localEulerAngles.x")] = [(0, -70)]
        curves[("LegR", "localEulerAngles.x")] = [(0, -20)]
    return clip(name, length, curves, scale=scale)


def reload(name, length=2.0, scale=1.0, events=None, crouch=False):
    """Gun lowered, the left hand goes to the magazine and back."""
    hip = 0.95 * scale - (0.4 * scale if crouch else 0.0)
    curves = {("Body/ArmR", "localEulerAngles.x"): [(0, AIM), (0.3, -40), (length - 0.3, -40), (length, AIM)],
              ("Body/ArmL", "localEulerAngles.x"): [(0, AIM + 10), (0.4, -20), (length / 2, -60),
                                                    (length - 0.4, -20), (length, AIM + 10)],
              ("Body", "localPosition.y"): [(0, hip)]}
    return clip(name, length, curves, loop=False, events=events, scale=scale)


def hit(name, length=0.4, scale=1.0, events=None):
    """A flinch backwards."""
    curves = {("Body", "localEulerAngles.x"): [(0, 0), (0.1, -18), (length, 0)],
              ("Body/Head", "localEulerAngles.x"): [(0, 0), (0.1, -20), (length, 0)]}
    return clip(name, length, curves, loop=False, events=events, scale=scale)


def die(name, length=1.0, side=0.0, crouch=False, scale=1.0, events=None):
    """Falls backwards (side 0) or to a side (side ±1) and lies still; the last key holds."""
    start = 0.95 * scale - (0.4 * scale if crouch else 0.0)
    curves = {("Body", "localEulerAngles.x"): [(0, 0), (length * 0.7, -85 if side == 0 else -20), (length, -90 if side == 0 else -25)],
              ("Body", "localEulerAngles.z"): [(0, 0), (length, 80 * side)],
              ("Body", "localPosition.y"): [(0, start), (length * 0.7, 0.25 * scale), (length, 0.15 * scale)],
              ("LegL", "localEulerAngles.x"): [(0, 0), (length, -80)],
              ("LegR", "localEulerAngles.x"): [(0, 0), (length, -70)],
              ("Body/ArmL", "localEulerAngles.x"): [(0, 0), (length, -150)],
              ("Body/ArmR", "localEulerAngles.x"): [(0, 0), (length, -160)]}
    return clip(name, length, curves, loop=False, events=events, scale=scale, hold=True)


def attack(name, length=1.0, scale=1.0, events=None):
    """Both arms swing down at the target (a zombie's blow or a knife stab)."""
    curves = {("Body/ArmL", "localEulerAngles.x"): [(0, -60), (length * 0.4, -150), (length * 0.6, -20), (length, -60)],
              ("Body/ArmR", "localEulerAngles.x"): [(0, -60), (length * 0.45, -150), (length * 0.65, -20), (length, -60)],
              ("Body", "localEulerAngles.x"): [(0, 0), (length * 0.6, 15), (length, 0)]}
    return clip(name, length, curves, loop=False, events=events, scale=scale)


def clip_bytes(doc):
    return (json.dumps(doc, indent=2) + "\n").encode()


def main(argv):
    import argparse
    import os

    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "data"))
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args(argv)
    return write_or_check(args.out, material_files(), args.check, "humanoid.py")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
