#!/usr/bin/env python3
"""Writes the zombies, the clip-animated gangsters and the thrown grenade under data/: their templates
(bodies from tools/humanoid.py with a navigation agent, a clip player and their scripts) and the
clips they play, named as the enemies ask for them.

Usage: tools/gen_zombies.py [--out DATA_DIR] [--check]"""

import json
import os
import sys

from contentlib import comp, generator_main, obj
import humanoid as hu

# Layers that block an enemy's sight: the map's surfaces (brick, metal, wood, concrete, sand).
SIGHT_LAYERS = (27, 28, 29, 30, 31)


def layer_mask(layers):
    bits = 0
    for layer in layers:
        bits |= 1 << layer
    return bits - (1 << 32) if bits & 0x80000000 else bits


SIGHT_MASK = layer_mask(SIGHT_LAYERS)

ZOMBIE_TEMPLATES = {  # template file -> (root name, look, scale, clip folder, boss)
    "templates/zombies/Zombie1.json": ("Zombie1", "zombie1", 1.0, "anim/zombies", False),
    "templates/zombies/Zombie2.json": ("Zombie2", "zombie2", 1.05, "anim/zombies/zombie2", False),
    "templates/zombies/Boss.json": ("Boss", "zombie_boss", 1.45, "anim/zombies/boss", True),
}
ZOMBIE_ORDER = list(ZOMBIE_TEMPLATES)  # the index of a template is the zombie's look
GANGSTER_TEMPLATES = {  # template file -> (root name, class, gun kind of the body, M4 clip names)
    "templates/gangsters/GangsterQ_AK47.json": ("GangsterQ_AK47", "GangsterQ", "rifle", False),
    "templates/gangsters/GangsterQ_M4.json": ("GangsterQ_M4", "GangsterQ", "rifle", True),
    "templates/gangsters/GangsterSniperQ.json": ("GangsterSniperQ", "GangsterSniperQ", "sniper", False),
    "templates/gangsters/GangsterKnifeQ.json": ("GangsterKnifeQ", "GangsterKnifeQ", "knife", False),
}
GANGSTER_CLIPS = "anim/gangsters"
GRENADE_TEMPLATE = "templates/Grenade.json"
CRYSTAL_TEMPLATE = "templates/zombies/Crystal.json"
CRYSTAL_MATERIALS = {  # material file -> colour
    "materials/zombies_crystal.json": [0.45, 0.95, 1.0, 1],
    "materials/zombies_crystal_base.json": [0.22, 0.24, 0.3, 1],
}
GRENADE_BLAST_TEMPLATE = "templates/GrenadeBlast.json"

ZOMBIE_SOUNDS = {
    "zombieSound": ["sounds/enemies/zombie_roar1.wav", "sounds/enemies/zombie_roar2.wav",
                    "sounds/enemies/zombie_roar3.wav"],
    "zombieDie": ["sounds/enemies/zombie_die1.wav", "sounds/enemies/zombie_die2.wav"],
    "zombieAttack": ["sounds/enemies/zombie_bite1.wav", "sounds/enemies/zombie_bite2.wav"],
    "hited": "sounds/enemies/zombie_hited.wav",
}

# Balance values of the templates: health, the factor on damage taken, damage per blow or shot, seconds
# between shots and the chance that a shot hits.
ZOMBIE_NUMBERS = {
    False: dict(blood=100.0, fullBlood=100.0, defense=1.0, attackforce=3.0, attackTimeInterval=1.0),
    True: dict(blood=1000.0, fullBlood=1000.0, defense=1.0, attackforce=8.0, attackTimeInterval=1.0),
}
GANGSTER_NUMBERS = {
    "rifle": dict(blood=100.0, fullBlood=100.0, defense=1.0, attackforce=3.0, attackTimeInterval=0.12,
                  hitPlayRandom=0.3),
    "sniper": dict(blood=100.0, fullBlood=100.0, defense=1.0, attackforce=40.0, attackTimeInterval=1.5,
                   hitPlayRandom=0.25),
    "knife": dict(blood=100.0, fullBlood=100.0, defense=1.0, attackforce=12.0, attackTimeInterval=0.8,
                  hitPlayRandom=0.5),
}

REACH_ARMS = -75.0  # a zombie's arms held out towards its prey


# ---- Clips ------------------------------------------------------------------------------------------

def zombie_walk(name, length, swing, lurch, scale):
    """A shambling walk with the arms held out; `lurch` rolls the body from side to side."""
    doc = hu.locomotion(name, length, swing, 0.03, aim=REACH_ARMS, scale=scale)
    roll = hu.cycle(length, lurch, 0.25)
    for c in doc["curves"]:
        if c["path"] == "Body" and c["property"] == "localEulerAngles.z":
            c["keys"] = [[hu.r(t), hu.r(v)] for t, v in roll]
        if c["path"] == "Body" and c["property"] == "localEulerAngles.x":
            c["keys"] = [[0, 14]]  # hunched forward
    return doc


def zombie_clips(scale, boss):
    """The clips of one zombie look: the boss has one walk and one attack, the others three of each
    (the attacks of different lengths, so the blows come unevenly)."""
    clips = [hu.idle("idle", aim=REACH_ARMS + 30, scale=scale),
             zombie_walk("walk", 1.4 if boss else 1.2, 22, 4, scale),
             hu.hit("hited", length=0.5, scale=scale),
             hu.die("death", length=1.2, scale=scale),
             hu.attack("attack", length=1.3 if boss else 1.0, scale=scale)]
    if not boss:
        clips += [zombie_walk("walk2", 1.6, 16, 8, scale), zombie_walk("walk3", 1.0, 28, 2, scale),
                  hu.attack("attack2", length=1.4, scale=scale), hu.attack("attack3", length=0.8, scale=scale)]
    return clips


def gangster_clips(m4):
    """The gangster's clips; an M4 gangster's carry "_m", its four deaths do not."""
    aim = hu.AIM
    s = "_m" if m4 else ""
    return [
        hu.die("death1", length=1.0), hu.die("death2", length=1.1, side=1.0), hu.die("death3", length=0.9, side=-1.0),
        hu.die("death_crouch", length=0.8, crouch=True),
        hu.idle("idle" + s, aim=aim), hu.idle("crouch_idle" + s, aim=aim, crouch=True),
        hu.locomotion("run" + s, 0.7, 40, 0.05, aim=aim), hu.locomotion("walk" + s, 1.1, 22, 0.02, aim=aim),
        hu.reload("run_reload" + s, length=2.0), hu.reload("crouch_reload" + s, length=2.2, crouch=True),
        hu.reload("stand_reload" + s, length=2.0),
        hu.shoot("shoot" + s), hu.locomotion("walk_shoot" + s, 1.1, 20, 0.02, aim=aim),
        hu.locomotion("run_shoot" + s, 0.7, 36, 0.04, aim=aim), hu.shoot("crouch_shoot" + s, crouch=True),
    ]


def crouched_reload_fix(doc):
    """A crouched reload keeps the legs bent like the crouched idle."""
    if doc["name"].startswith("crouch_reload"):
        for c in doc["curves"]:
            if c["path"] == "LegL" and c["property"] == "localEulerAngles.x":
                c["keys"] = [[0, -70]]
            if c["path"] == "LegR" and c["property"] == "localEulerAngles.x":
                c["keys"] = [[0, -20]]
    return doc


def clip_path(folder, name):
    return f"{folder}/{name}.json"


# ---- Templates --------------------------------------------------------------------------------------

def agent(speed, scale=1.0):
    return comp("NavMeshAgent", speed=speed, angularSpeed=360.0, acceleration=10.0, stoppingDistance=0.0,
                radius=hu.r(0.35 * scale), height=hu.r(1.8 * scale))


def zombie_template(root, look, scale, folder, boss):
    clips = zombie_clips(scale, boss)
    # The numbers a zombie keeps where no formula numbers it (the elite mission's zombies); the zombie
    # mission sets its own.
    fields = dict(layerMask=SIGHT_MASK, headObj=f"@{root}/Body/Head/Eye", **ZOMBIE_NUMBERS[boss])
    if boss:
        fields.update(zmb=2, zType=2)
    components = [
        agent(2.0 if boss else 1.7, scale),
        comp("Animation", clips=[clip_path(folder, c["name"]) for c in clips], playAutomatically=False),
        comp("ZombieQ", **fields),
        comp("ZombieQAnim"),
        comp("ZBSound", **ZOMBIE_SOUNDS),
    ]
    return {"objects": [hu.humanoid(root, look, scale=scale, gun=None, tag="Zombie", components=components)]}


def gangster_template(root, cls, gun, m4):
    clips = gangster_clips(m4)
    fields = dict(layerMask=SIGHT_MASK, headObj=f"@{root}/Body/Head/Eye", gtType=1 if m4 else 0,
                  fireEffectParticleSystem=f"@{root}/Body/ArmR/Gun/Muzzle/Fire", **GANGSTER_NUMBERS[gun])
    if gun == "knife":
        del fields["fireEffectParticleSystem"]
    components = [
        agent(1.7),
        comp("Animation", clips=[clip_path(GANGSTER_CLIPS, c["name"]) for c in clips], playAutomatically=False),
        comp(cls, **fields),
        comp("GangsterQAnim"),
    ]
    doc = hu.humanoid(root, "gangster", gun=gun, tag="Gangsters", components=components)
    if gun != "knife":
        fire = obj("Fire", components=[comp(
            "ParticleSystem", startSize=0.08, startSpeed=0.5, startColor=[1, 0.7, 0.2, 1], startLifetime=0.05,
            emissionRate=0.0, maxParticles=6, loop=False, duration=0.05, playOnAwake=False, coneAngle=20.0)])
        muzzle = find(doc, ["Body", "ArmR", "Gun", "Muzzle"])
        muzzle.setdefault("children", []).append(fire)
    return {"objects": [doc]}


def find(o, path):
    for name in path:
        o = next(c for c in o.get("children", []) if c["name"] == name)
    return o


def grenade_template():
    """The thrown grenade: a small ball with a rigid body that bursts at its first contact."""
    return {"objects": [obj("Grenade", components=[
        comp("MeshRenderer", mesh="sphere", meshSize=[0.09, 0.09, 0.09], materials=["materials/gun_metal.json"]),
        comp("SphereCollider", radius=0.045),
        comp("Rigidbody", mass=0.4, drag=0.05, angularDrag=0.5),
        comp("Bomb", bombBz=GRENADE_BLAST_TEMPLATE),
    ])]}


def grenade_blast_template():
    """The grenade's burst: an orange flash of sparks tagged "EF" that removes itself."""
    return {"objects": [obj("GrenadeBlast", tag="EF", components=[
        comp("ParticleSystem", startSize=0.25, startSpeed=6.0, startColor=[1.0, 0.55, 0.15, 1], startLifetime=0.6,
             emissionRate=600.0, maxParticles=60, loop=False, duration=0.1, playOnAwake=True, coneAngle=90.0,
             gravityModifier=0.3),
        comp("DestroyEffect", duration=0.8)])]}


def crystal_template():
    """The crystal the zombies attack: a tall glowing gem over a stone base, lit from inside and
    humming, with a few shards at its foot. Nothing on it blocks a path or a shot."""
    gem, base = list(CRYSTAL_MATERIALS)

    def part(name, mesh, size, position, material, rotation=None):
        return obj(name, position=position, rotation=rotation,
                   components=[comp("MeshRenderer", mesh=mesh, meshSize=size, materials=[material])])

    shards = [part(f"Shard{i}", "box", [0.16, 0.45, 0.16], [x, 0.5, z], gem, [tx, 0, tz])
              for i, (x, z, tx, tz) in enumerate(((0.42, 0.1, 0, -25), (-0.3, 0.35, 20, 10), (-0.15, -0.42, -22, 0)))]
    return {"objects": [obj("Crystal", tag="Crystal", children=[
        part("Base", "cylinder", [1.1, 0.35, 1.1], [0, 0.175, 0], base),
        obj("Gem", position=[0, 1.35, 0], children=[
            # A cluster of tall prisms leaning out of the base.
            part("Core", "box", [0.42, 1.7, 0.42], [0, 0, 0], gem, [0, 45, 0]),
            part("Left", "box", [0.3, 1.1, 0.3], [-0.22, -0.25, 0.05], gem, [0, 30, 18]),
            part("Right", "box", [0.28, 0.95, 0.28], [0.2, -0.3, -0.08], gem, [10, 60, -20]),
            obj("Light", components=[comp("Light", type=1, color=CRYSTAL_MATERIALS[gem], intensity=1.6, range=7.0)]),
        ]),
        *shards,
        obj("Hum", position=[0, 1.2, 0], components=[
            comp("AudioSource", clip="sounds/world/crystal_hum.wav", loop=True, playOnAwake=True, volume=0.5,
                 spatialBlend=1.0, minDistance=3.0, maxDistance=25.0, rolloffMode=1)]),
    ])]}


def material_doc(path, colour):
    name = os.path.splitext(os.path.basename(path))[0]
    return {"name": name, "shader": "Standard", "colors": {"_Color": colour}}


# ---- The zombie mission's scene content (used by gen_content.py) -------------------------------------

def zombie_manager_fields(crystal_spots):
    """The zombie manager's template lists: the two regular looks for the waves, the boss for ddd; the
    crystal and where it stands on each map (entry k - 1 for map k)."""
    return dict(zombies1=ZOMBIE_ORDER[:2], zombies2=ZOMBIE_ORDER[:2], bosss=[ZOMBIE_ORDER[2]],
                crystal=CRYSTAL_TEMPLATE, crystalSpots=crystal_spots)


# ---- Output -----------------------------------------------------------------------------------------

def dump(doc):
    return (json.dumps(doc, indent=2) + "\n").encode()


def outputs():
    files = {}
    for path, (root, look, scale, folder, boss) in ZOMBIE_TEMPLATES.items():
        files[path] = dump(zombie_template(root, look, scale, folder, boss))
        for c in zombie_clips(scale, boss):
            files[clip_path(folder, c["name"])] = hu.clip_bytes(c)
    for path, (root, cls, gun, m4) in GANGSTER_TEMPLATES.items():
        files[path] = dump(gangster_template(root, cls, gun, m4))
        for c in gangster_clips(m4):
            files[clip_path(GANGSTER_CLIPS, c["name"])] = hu.clip_bytes(crouched_reload_fix(c))
    files[GRENADE_TEMPLATE] = dump(grenade_template())
    files[GRENADE_BLAST_TEMPLATE] = dump(grenade_blast_template())
    files[CRYSTAL_TEMPLATE] = dump(crystal_template())
    for path, colour in CRYSTAL_MATERIALS.items():
        files[path] = dump(material_doc(path, colour))
    return files


def main(argv):
    return generator_main(__doc__.splitlines()[0], outputs, "gen_zombies.py", argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
