#!/usr/bin/env python3
"""Writes the weapon content under data/: the weapon root template with one weapon object per
catalogue weapon (templates/WeaponRoot.json), the shell and impact templates, the weapon model and
sprint clips (anim/). The weapon models carry their sound controllers; gen_sounds.py writes the sounds.

The weapons' magazine sizes and fire rates come from the catalogue at run time; the reload time of
each weapon object is taken from its catalogue entry here, so the armory shows what the weapon does.
Output is committed; --check compares it with what this script would write (exit 1 on a difference).
Usage: tools/gen_weapons.py [--out DATA_DIR] [--check]
"""
import argparse
import json
import os
import sys
import xml.etree.ElementTree as ET

from contentlib import comp, obj, write_or_check
from gen_sounds import controller_component

# Layers of the scene content: shots skip the player's own layers (8 to 13), the screen flashes (14)
# and the ignore-raycast layer (2); ejected shells sit on layer 12, which never touches the player.
PLAYER_LAYERS = [2, 8, 9, 10, 11, 12, 13, 14]
SHELL_LAYER = 12


def layer_mask_without(layers):
    mask = 0xFFFFFFFF
    for layer in layers:
        mask &= ~(1 << layer)
    return mask - (1 << 32) if mask >= 1 << 31 else mask


BULLET_MASK = layer_mask_without(PLAYER_LAYERS)

# Tuning per weapon kind; every field not named keeps the component's default.
KINDS = {
    "sniper": dict(semiAuto=True, kickUp=12.0, kickSide=3.0, useViewClimb=True, viewClimbUp=1.5, range=500.0,
                   force=400, readyTime=0.8, zoomFOV=20.0, reloadAnimSpeed=1.0, shellEjectDelay=0.4),
    "rifle": dict(kickUp=5.0, kickSide=1.5, useViewClimb=True, viewClimbUp=0.8, useRecoilIncrease=True,
                  shotsBeforeRecoil=4, barrelSmokeShots=6, range=200.0, fireModeSelectable=True),
    "smg": dict(kickUp=3.5, kickSide=1.2, useViewClimb=True, viewClimbUp=0.6, range=120.0, readyTime=0.5),
    "lmg": dict(kickUp=6.0, kickSide=2.0, useViewClimb=True, useRecoilIncrease=True, shotsBeforeRecoil=6,
                barrelSmokeShots=10, range=200.0, readyTime=1.0),
    "pistol": dict(semiAuto=True, PistolSprintAnim=True, kickUp=6.0, kickSide=2.0, readyTime=0.4, range=80.0),
    "shotgun": dict(semiAuto=True, projectileCount=6, kickUp=10.0, kickSide=3.0, range=40.0, force=300),
    "autoshotgun": dict(projectileCount=6, kickUp=8.0, kickSide=3.0, range=40.0, force=300),
    "marksman": dict(semiAuto=True, kickUp=8.0, kickSide=2.0, useViewClimb=True, viewClimbUp=1.0, range=300.0),
}

# Kind of each catalogue weapon, by weapon index; index 8 is the grenade slot (thrown by the simple
# setup only), which the weapon root carries as an idle, unselectable entry.
WEAPON_KINDS = ["sniper", "sniper", "sniper", "sniper", "rifle", "rifle", "smg", "sniper", "grenade",
                "pistol", "pistol", "smg", "smg", "rifle", "rifle", "rifle", "lmg", "shotgun",
                "autoshotgun", "marksman"]

FIRE_SOUNDS = {"sniper": "fire_sniper", "rifle": "fire_rifle", "smg": "fire_smg", "lmg": "fire_rifle",
               "pistol": "fire_pistol", "shotgun": "fire_shotgun", "autoshotgun": "fire_shotgun",
               "marksman": "fire_sniper"}

MODEL_SIZE = {"sniper": [0.05, 0.08, 0.9], "rifle": [0.05, 0.1, 0.7], "smg": [0.05, 0.1, 0.45],
              "lmg": [0.07, 0.12, 0.8], "pistol": [0.04, 0.1, 0.2], "shotgun": [0.06, 0.08, 0.75],
              "autoshotgun": [0.07, 0.1, 0.7], "marksman": [0.05, 0.09, 0.8]}

MODEL_BASE = [0.14, -0.13, 0.45]  # the model's local position inside its weapon object: low right, in view

# The gun in hand is built from boxes and cylinders (a cylinder's axis is its y, turned onto z for
# barrels and scopes): receiver, barrel, magazine, grip and, on long guns, handguard, stock and sight.
GUN_MATERIALS = {
    "gun_metal": [0.34, 0.35, 0.38, 1],
    "gun_polymer": [0.08, 0.08, 0.09, 1],
    "gun_wood": [0.42, 0.27, 0.15, 1],
}
SCOPED = {"sniper", "marksman"}
WOOD_STOCK = {"sniper", "shotgun"}
DRUM = {"lmg"}


# The drawn gun is a little smaller than its nominal size and sits a little forward, so that the
# weapon camera's narrow view shows all of it in the lower right corner.
GUN_SCALE = (0.85, 0.85, 0.8)
GUN_FORWARD = 0.06


def gun_size(kind):
    return [v * k for v, k in zip(MODEL_SIZE[kind], GUN_SCALE)]


def gun_material(name):
    return f"materials/{name}.json"


def part(name, mesh, size, position, material, pitch=0.0, rotation=None):
    position = [position[0], position[1], position[2] + GUN_FORWARD]
    return obj(name, position=[round(v, 4) for v in position],
               rotation=rotation or ([pitch, 0, 0] if pitch else None), components=[
        comp("MeshRenderer", mesh=mesh, meshSize=[round(v, 4) for v in size], materials=[gun_material(material)])])


def muzzle(kind):
    """The muzzle point in the model's frame: where the flash and the barrel smoke appear."""
    w, h, length = gun_size(kind)
    if kind == "pistol":
        return [0, h * 0.22, length * 0.62 + GUN_FORWARD]
    return [0, h * 0.15, length * 0.56 + GUN_FORWARD]


def gun_parts(kind):
    w, h, length = gun_size(kind)
    if kind == "pistol":
        return [
            part("Slide", "box", [w, h * 0.42, length], [0, h * 0.2, 0], "gun_metal"),
            part("Barrel", "cylinder", [w * 0.45, length * 0.25, w * 0.45], [0, h * 0.22, length * 0.5], "gun_metal", 90),
            part("Frame", "box", [w * 0.9, h * 0.22, length * 0.7], [0, -h * 0.06, length * 0.05], "gun_polymer"),
            part("Grip", "box", [w * 0.85, h * 1.0, length * 0.3], [0, -h * 0.55, -length * 0.3], "gun_polymer", 15),
            part("Magazine", "box", [w * 0.9, h * 0.1, length * 0.32], [0, -h * 1.05, -length * 0.42], "gun_metal", 15),
        ]
    stock = "gun_wood" if kind in WOOD_STOCK else "gun_polymer"
    parts = [
        part("Receiver", "box", [w, h, length * 0.36], [0, 0, 0], "gun_metal"),
        part("Barrel", "cylinder", [w * 0.4, length * 0.38, w * 0.4], [0, h * 0.15, length * 0.36], "gun_metal", 90),
        part("Grip", "box", [w * 0.75, h * 1.1, w * 1.1], [0, -h * 0.85, -length * 0.11], "gun_polymer", 18),
        part("Stock", "box", [w * 0.8, h * 1.1, length * 0.24], [0, -h * 0.12, -length * 0.3], stock),
    ]
    if kind in DRUM:
        parts.append(part("Magazine", "cylinder", [h * 1.3, w * 1.4, h * 1.3], [0, -h * 0.95, length * 0.07], "gun_metal",
                          rotation=[0, 0, 90]))
    elif kind not in {"shotgun", "autoshotgun"}:
        parts.append(part("Magazine", "box", [w * 0.7, h * 1.3, length * 0.08], [0, -h * 1.0, length * 0.09], "gun_metal", -12))
    else:
        parts.append(part("Pump", "box", [w * 1.1, h * 0.6, length * 0.16], [0, -h * 0.2, length * 0.26], stock))
    if kind in {"rifle", "smg", "lmg", "marksman"}:
        parts.append(part("Handguard", "box", [w * 1.1, h * 0.75, length * 0.16], [0, 0, length * 0.25], "gun_polymer"))
    if kind in SCOPED:
        parts.append(part("Scope", "cylinder", [w * 0.7, length * 0.26, w * 0.7], [0, h * 0.9, 0], "gun_metal", 90))
    else:
        parts.append(part("Sight", "box", [w * 0.3, h * 0.4, length * 0.05], [0, h * 0.65, -length * 0.1], "gun_metal"))
    return parts




def read_catalogue(data_dir):
    root = ET.parse(os.path.join(data_dir, "Weapons.xml")).getroot()
    weapons = []
    for item in root:
        weapons.append({"spriteName": item.findtext("spriteName"), "RELOAD": float(item.findtext("RELOAD"))})
    return weapons


# ---- Clips ---------------------------------------------------------------------------------------

def clip(name, length, curves, wrap=None):
    c = {"name": name, "length": length}
    if wrap:
        c["wrapMode"] = wrap
    c["curves"] = curves
    return c


def curve(prop, keys, path=""):
    return {"path": path, "property": prop, "interpolation": "smooth", "keys": keys}


def clips():
    # Model clips animate the model object itself; the sprint poses its weapon object.
    z, y = MODEL_BASE[2], MODEL_BASE[1]
    return {
        "WeaponFire.json": clip("Fire", 0.12, [curve("localPosition.z", [[0, z], [0.03, z - 0.03], [0.12, z]])]),
        "WeaponReload.json": clip("Reload", 1.6, [
            curve("localEulerAngles.x", [[0, 0], [0.3, 35], [1.3, 35], [1.6, 0]]),
            curve("localPosition.y", [[0, y], [0.3, y - 0.06], [1.3, y - 0.06], [1.6, y]])]),
        "WeaponReady.json": clip("Ready", 0.5, [curve("localPosition.y", [[0, y - 0.2], [0.5, y]])]),
        # The sprint poses turn the weapon object itself and hold there until played back.
        "RifleSprinting.json": clip("RifleSprinting", 0.5, [
            curve("localEulerAngles.y", [[0, 0], [0.5, -35]]),
            curve("localEulerAngles.x", [[0, 0], [0.5, 12]])], wrap="clampforever"),
        "PistolSprinting.json": clip("PistolSprinting", 0.5, [
            curve("localEulerAngles.x", [[0, 0], [0.5, 40]])], wrap="clampforever"),
        "MeleeSwingLeft.json": clip("MeleeSwingLeft", 0.4, [curve("localEulerAngles.y", [[0, 0], [0.15, -50], [0.4, 0]])]),
        "MeleeSwingRight.json": clip("MeleeSwingRight", 0.4, [curve("localEulerAngles.y", [[0, 0], [0.15, 50], [0.4, 0]])]),
    }


# ---- Sounds --------------------------------------------------------------------------------------

# The sound files themselves are written by gen_sounds.py.

def snd(name):
    return f"sounds/{name}.wav"


# ---- Templates -----------------------------------------------------------------------------------

def shell_templates():
    rb = obj("ShellRB", layer=SHELL_LAYER, components=[
        comp("Rigidbody", mass=0.1, angularDrag=0.5),
        comp("CapsuleCollider", radius=0.008, height=0.03, direction=2),
        comp("ShellEjection", shellSounds=[snd("shell1"), snd("shell2")])])
    mesh = obj("ShellMesh", layer=SHELL_LAYER, components=[
        comp("MeshRenderer", mesh="cylinder", meshSize=[0.0018, 0.0045, 0.0018])])
    return {"ShellRB.json": rb, "ShellMesh.json": mesh}


IMPACTS = {"ImpactBrick": [0.55, 0.3, 0.2, 1], "ImpactMetal": [1, 0.9, 0.5, 1], "ImpactWood": [0.6, 0.45, 0.25, 1],
           "ImpactConcrete": [0.6, 0.6, 0.6, 1], "ImpactSand": [0.85, 0.75, 0.5, 1], "ImpactBlood": [0.6, 0, 0, 1]}


# Seconds an impact object lives: its burst (0.1 s of emission, 0.3 s particles) is over by then.
IMPACT_LIFE = 0.5


def impact_templates():
    out = {}
    for name, color in IMPACTS.items():
        out[f"{name}.json"] = obj(name, components=[comp(
            "ParticleSystem", startSize=0.05, startSpeed=1.5, startColor=color, startLifetime=0.3,
            emissionRate=120.0, maxParticles=12, loop=False, duration=0.1, playOnAwake=True, coneAngle=40.0,
            gravityModifier=0.5), comp("DestroyEffect", duration=IMPACT_LIFE)])
    return out


def hands():
    return obj("Hands", active=False, components=[
        comp("WeaponBehavior", unarmed=True, haveWeapon=True, weaponNumber=0, canZoom=False, droppable=False)])


# A weapon object is not carried in content: when the root starts it carries what the profile owns.
def weapon(index, entry, catalogue):
    kind = WEAPON_KINDS[index]
    sprite = catalogue[index]["spriteName"]
    name = f"Wp_{sprite}"
    path = f"@WeaponRoot/{name}"
    if kind == "grenade":
        return obj(name, active=False, components=[
            comp("WeaponBehavior", unarmed=True, haveWeapon=False, weaponNumber=entry, canZoom=False)])
    tuning = dict(KINDS[kind])
    fields = dict(
        weaponObj="@WeaponRoot", weaponMesh=f"{path}/Model", MuzzleFlash=f"{path}/Model/MuzzleFlash",
        shellEjectPosition=f"{path}/Model/ShellEject", shellTemplateRB="templates/ShellRB.json",
        shellTemplateMesh="templates/ShellMesh.json", fireSnd=snd(FIRE_SOUNDS[kind]), reloadSnd=snd("reload"),
        noammoSnd=snd("dryfire"), readySnd=snd("ready"), bulletMask=BULLET_MASK,
        reloadTime=catalogue[index]["RELOAD"], haveWeapon=False, weaponNumber=entry)
    model_children = gun_parts(kind) + [obj("MuzzleFlash", position=[round(v, 4) for v in muzzle(kind)], components=[
                          comp("MeshRenderer", mesh="quad", meshSize=[0.06, 0.06, 0.06],
                               materials=["materials/muzzle_flash.json"]),
                          comp("MuzzleFlash", duration=0.05)]),
                      obj("ShellEject", position=[0.03, 0.03, 0.05])]
    weapon_children = []
    if tuning.get("barrelSmokeShots", 0) > 0:
        fields["barrelSmokePos"] = f"{path}/Model/SmokePos"
        fields["barrelSmokeParticles"] = f"{path}/BarrelSmoke"
        model_children.append(obj("SmokePos", position=[round(v, 4) for v in muzzle(kind)]))
        weapon_children.append(obj("BarrelSmoke", components=[comp(
            "ParticleSystem", startSize=0.04, startSpeed=0.3, startColor=[0.8, 0.8, 0.8, 0.5], startLifetime=0.8,
            emissionRate=20.0, maxParticles=20, loop=False, duration=0.3, playOnAwake=False, coneAngle=15.0)]))
    fields.update(tuning)
    pose = "PistolSprinting" if tuning.get("PistolSprintAnim") else "RifleSprinting"
    model_components = [comp("Animation", clips=["anim/WeaponFire.json", "anim/WeaponReload.json",
                                                 "anim/WeaponReady.json"], playAutomatically=False)]
    controller = controller_component(index)
    if controller:
        model_components.append(comp(controller[0], **controller[1]))
    model = obj("Model", position=MODEL_BASE, children=model_children, components=model_components)
    return obj(name, active=False, children=[model] + weapon_children, components=[
        comp("WeaponBehavior", **fields),
        comp("Animation", clips=[f"anim/{pose}.json"], playAutomatically=False)])


WEAPON_VIEW_LAYER = 13  # the layer only the weapon camera draws


def on_layer(o, layer):
    """Puts an object and its whole subtree on one layer."""
    o["layer"] = layer
    for child in o.get("children", []):
        on_layer(child, layer)
    return o


def weapon_root(catalogue):
    entries = [on_layer(e, WEAPON_VIEW_LAYER)
               for e in [hands()] + [weapon(i, i + 1, catalogue) for i in range(len(catalogue))]]
    order = [f"@WeaponRoot/{e['name']}" for e in entries]
    impacts = {"hitEffect": "ImpactBrick", "bloodEffect": "ImpactBlood", "brickEffect": "ImpactBrick",
               "metalEffect": "ImpactMetal", "woodEffect": "ImpactWood", "concreteEffect": "ImpactConcrete",
               "sandEffect": "ImpactSand"}
    effects = {k: f"templates/{v}.json" for k, v in impacts.items()}
    backup = 1 + WEAPON_KINDS.index("pistol")  # a pistol can never be dropped
    return obj("WeaponRoot", children=entries, components=[
        comp("PlayerWeapons", weaponOrder=order, weaponObj="@WeaponRoot", backupWeapon=backup,
             changesnd=snd("switch")),
        comp("WeaponEffects", weaponObj="@WeaponRoot",
             defaultImpactSounds=[snd("impact_default1"), snd("impact_default2")],
             metalImpactSounds=[snd("impact_metal1")], woodImpactSounds=[snd("impact_wood1")], **effects),
        comp("AudioSource", playOnAwake=False),
        comp("AudioSource", playOnAwake=False)])


# ---- Output --------------------------------------------------------------------------------------

def as_json(root_object):
    return (json.dumps({"objects": [root_object]}, indent=2) + "\n").encode()


def outputs(data_dir):
    catalogue = read_catalogue(data_dir)
    files = {"templates/WeaponRoot.json": as_json(weapon_root(catalogue))}
    for name, o in {**shell_templates(), **impact_templates()}.items():
        files[f"templates/{name}"] = as_json(o)
    for name, c in clips().items():
        files[f"anim/{name}"] = (json.dumps(c, indent=2) + "\n").encode()
    for name, colour in GUN_MATERIALS.items():
        doc = {"name": name, "shader": "Standard", "colors": {"_Color": colour}}
        files[gun_material(name)] = (json.dumps(doc, indent=2) + "\n").encode()
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "data"))
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    args = parser.parse_args()
    return write_or_check(args.out, outputs(args.out), args.check, "gen_weapons.py")


if __name__ == "__main__":
    sys.exit(main())
