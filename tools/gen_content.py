#!/usr/bin/env python3
"""Writes the menu scene, the six mission scenes, their grey-box materials, the gameplay root
template and the templates the mission scenes' resource holder (GameResR) lists (the map geometry,
grey-box weapon models, the decoy, the effects and the enemy projectile) under data/.

The output is committed; the CTest test content_in_sync runs tools/gen_content.py --check --out DATA_DIR.
Usage: tools/gen_content.py [--out DATA_DIR] [--check]

The mission maps are grey boxes at real scale: metres, +X east, +Y up, +Z north. The player is 2 m
tall with his origin at his middle, so player spawns sit 1 m above the floor; the enemies' free, hide
and bomb points sit on the floor.

Surfaces: every solid piece is one object with a MeshRenderer (primitive and size) and a static
collider; the only rigid bodies are the loose crates the player can carry and the kinematic ones of the
crates that break, all of which the navigation mesh leaves out. Its tag picks the footstep and landing sounds ("Dirt",
"Wood", "Metal"; concrete, brick and sand walk as "Dirt") and its layer the impact effect and sound
of a shot (27 brick, 28 metal, 29 wood, 30 concrete, 31 sand). The water of map4 is a trigger volume
tagged "Water" whose top face is the surface.

Navigation: every floor an enemy walks is the top face of a static, non-trigger BoxCollider on one of
the layers 27 to 31. Ramps are rotated boxes of at most 20 degrees, and floors meant to be walked
from one to the other meet at steps of at most 0.2 m (kerbs, thresholds). A baker that rasterises every static box collider on layers 27-31 (triggers left
out) therefore gets the floors and the obstacles at once; the capsule colliders (barrels, bollards,
tanks, posts) stand on those floors and are obstacles only, and the water volume is no floor. Every
player spawn and every free, hide and bomb point of a map lies on one connected walkable floor
(tests/content checks it on the real physics world).
"""
import argparse
import json
import math
import os
import sys

from contentlib import comp, obj
from gen_sounds import menu_bank_fields, mission_bank_fields

# Player spawn points per map number (the maps registry's table: maps 5 and 6 have none).
SPAWN_COUNTS = {1: 5, 2: 6, 3: 5, 4: 5, 5: 0, 6: 0}

# Spawns stand the player's middle this far above the floor.
PLAYER_HALF_HEIGHT = 1.0
# How far a ramp runs on past the floor edges it joins (m).
RAMP_OVERLAP = 0.25

# Surface kinds: footstep tag, impact layer, colour (r, g, b, a). Each becomes one shared material.
SURFACES = {
    "concrete": ("Dirt", 30, (0.62, 0.62, 0.60, 1)),
    "concrete_dark": ("Dirt", 30, (0.42, 0.43, 0.44, 1)),
    "asphalt": ("Dirt", 30, (0.22, 0.23, 0.25, 1)),
    "brick": ("Dirt", 27, (0.58, 0.32, 0.25, 1)),
    "brick_pale": ("Dirt", 27, (0.72, 0.60, 0.48, 1)),
    "metal": ("Metal", 28, (0.50, 0.54, 0.58, 1)),
    "metal_red": ("Metal", 28, (0.62, 0.20, 0.16, 1)),
    "metal_blue": ("Metal", 28, (0.18, 0.32, 0.58, 1)),
    "metal_green": ("Metal", 28, (0.22, 0.45, 0.26, 1)),
    "metal_yellow": ("Metal", 28, (0.80, 0.64, 0.16, 1)),
    "metal_olive": ("Metal", 28, (0.36, 0.38, 0.22, 1)),
    "wood": ("Wood", 29, (0.56, 0.40, 0.24, 1)),
    "wood_dark": ("Wood", 29, (0.36, 0.25, 0.16, 1)),
    "sand": ("Dirt", 31, (0.80, 0.71, 0.50, 1)),
    "dirt": ("Dirt", 31, (0.46, 0.38, 0.28, 1)),
    "canvas": ("Dirt", 31, (0.55, 0.52, 0.38, 1)),
}
WATER_COLOUR = (0.16, 0.34, 0.42, 0.8)

# Scenery: pickups and the supply chest stand on this layer, which the navigation mesh leaves out and
# the use ray sees.
SCENERY_LAYER = 2
PICKUP_HEIGHT = 0.9  # m above the floor
# The layers a mine may stand on: the walkable ones (0 and 27-31), as a signed 32-bit int.
WALKABLE_MASK = (1 | (0x1F << 27)) - (1 << 32)
EXPLOSION_TEMPLATE = "templates/effects/Explosion.json"
# Breakable props: a glass pane and a wooden crate that shatter when the player walks into them.
BREAKABLE_TEMPLATES = {"GlassPane": "templates/scenery/GlassPane.json",
                       "BreakableCrate": "templates/scenery/BreakableCrate.json"}
LOOSE_CRATE_SIZE = 0.6  # m; light enough to carry (the rig drags wood-layer bodies)
LOOSE_CRATE_MASS = 3.0  # kg: an empty crate, which the drag spring holds up
FUSE_CLIP = "anim/BarrelFuse.json"
TURNTABLE_CLIP = "anim/TurntableIdle.json"
# Materials of the scenery pieces: colour and, for the lit ones, the glow they start from.
SCENERY_MATERIALS = {
    "pickup_health": (0.85, 0.15, 0.15, 1),
    "pickup_ammo": (0.80, 0.70, 0.20, 1),
    "pickup_weapon": (0.25, 0.30, 0.35, 1),
    "mine": (0.30, 0.33, 0.22, 1),
    "neon": (0.20, 0.90, 1.00, 1),
    "warning_light": (1.00, 0.45, 0.10, 1),
    "glass": (0.70, 0.85, 0.90, 0.35),
    "hazard_label": (0.95, 0.80, 0.10, 1),
}

# The world-space pattern each surface kind shows (the mesh shader's _Pattern: 1 tiles, 2 noise,
# 3 bricks, 4 planks, 5 ribbed panels) and its size in metres, so that surfaces of one colour can be
# told apart and their distance read.
PATTERNS = {
    "concrete": (1, 2.0), "concrete_dark": (1, 2.0), "asphalt": (2, 3.0), "brick": (3, 1.0),
    "brick_pale": (3, 1.0), "metal": (5, 1.0), "metal_red": (5, 1.0), "metal_blue": (5, 1.0),
    "metal_green": (5, 1.0), "metal_yellow": (5, 1.0), "metal_olive": (5, 1.0), "wood": (4, 1.0),
    "wood_dark": (4, 1.0), "sand": (2, 2.0), "dirt": (2, 1.5), "canvas": (2, 0.5),
}

# Each map's sky (top, horizon) and haze: linear fog from start to end metres in the horizon colour,
# so that the far walls fade into the sky instead of ending on black.
SKIES = {
    1: ((0.30, 0.50, 0.80, 1), (0.74, 0.81, 0.88, 1), 45, 220),
    2: ((0.36, 0.52, 0.76, 1), (0.78, 0.80, 0.82, 1), 40, 200),
    3: ((0.40, 0.46, 0.68, 1), (0.92, 0.76, 0.60, 1), 60, 260),
    4: ((0.42, 0.52, 0.66, 1), (0.76, 0.80, 0.84, 1), 35, 180),
    5: ((0.28, 0.50, 0.82, 1), (0.80, 0.84, 0.88, 1), 50, 240),
    6: ((0.32, 0.52, 0.80, 1), (0.93, 0.84, 0.68, 1), 60, 280),
}


def material_path(kind):
    return f"materials/greybox_{kind}.json"


def scenery_material_path(kind):
    return f"materials/scenery_{kind}.json"


def material_doc(kind, colour):
    title = "".join(part.capitalize() for part in kind.split("_"))
    doc = {"name": f"Greybox{title}", "shader": "Standard", "colors": {"_Color": list(colour)}}
    if kind in PATTERNS:
        pattern, size = PATTERNS[kind]
        doc["floats"] = {"_Pattern": pattern, "_PatternScale": size}
    return doc


def scene_look(n):
    top, horizon, fog_start, fog_end = SKIES[n]
    return obj("RenderSettings", components=[comp(
        "SceneRenderSettings", sky=True, skyTopColor=list(top), skyHorizonColor=list(horizon), fog=True,
        fogMode=1, fogColor=list(horizon), fogStartDistance=fog_start, fogEndDistance=fog_end,
        ambientLight=[0.32, 0.33, 0.36, 1])])


# ---- Scene objects --------------------------------------------------------------------------------


def num(v):
    """Rounded to millimetres, whole numbers without a fraction, so the files diff cleanly."""
    r = round(float(v), 3)
    return int(r) if r == int(r) else r


def vec(values):
    return [num(v) for v in values]




def yaw_towards(x, z, tx, tz):
    """Yaw (degrees) that turns the forward axis +Z from (x, z) towards (tx, tz)."""
    return num(math.degrees(math.atan2(tx - x, tz - z)) % 360)


class MapBuilder:
    """Collects one map's pieces by group and its point sets, then writes the scene objects."""

    def __init__(self, number, sun_rotation, sun_colour, sun_intensity=1.0):
        self.number = number
        self.sun = (sun_rotation, sun_colour, sun_intensity)
        self.groups = {"Ground": []}
        self.used = {}
        self.spawns = []  # (x, floor y, z, look x, look z)
        self.points = {"FreePoint": [], "HidePoint": [], "BombBreak": []}
        self.water = None

    # ---- Pieces ---------------------------------------------------------------------------------
    def unique(self, name):
        count = self.used.get(name, 0) + 1
        self.used[name] = count
        return name if count == 1 else f"{name}{count}"

    def solid(self, group, name, mesh, center, size, surface, rotation=None, collider=None):
        tag, layer, _ = SURFACES[surface]
        components = [comp("MeshRenderer", mesh=mesh, meshSize=vec(size), materials=[material_path(surface)])]
        components.append(collider or comp("BoxCollider", size=vec(size)))
        o = obj(self.unique(name), tag=tag, layer=layer, position=vec(center),
                rotation=vec(rotation) if rotation else None, components=components)
        self.groups.setdefault(group, []).append(o)

    def box(self, group, name, x0, y0, z0, x1, y1, z1, surface):
        """An axis-aligned box between two corners."""
        lo = (min(x0, x1), min(y0, y1), min(z0, z1))
        hi = (max(x0, x1), max(y0, y1), max(z0, z1))
        center = [(a + b) / 2 for a, b in zip(lo, hi)]
        size = [b - a for a, b in zip(lo, hi)]
        self.solid(group, name, "box", center, size, surface)

    def floor(self, name, x0, z0, x1, z1, top, surface, depth=1.0):
        self.box("Ground", name, x0, top - depth, z0, x1, top, z1, surface)

    def block(self, group, name, cx, cz, sx, sz, height, surface, base=0.0, yaw=0.0):
        """A box standing on `base`, centred at (cx, cz), turned by `yaw` degrees."""
        self.solid(group, name, "box", [cx, base + height / 2, cz], [sx, height, sz], surface,
                   rotation=[0, yaw, 0] if yaw else None)

    def cylinder(self, group, name, cx, cz, diameter, height, surface, base=0.0):
        """An upright cylinder drawn as such, colliding as a capsule (height at least the diameter)."""
        assert height >= diameter, name
        collider = comp("CapsuleCollider", radius=num(diameter / 2), height=num(height))
        self.solid(group, name, "cylinder", [cx, base + height / 2, cz], [diameter, height, diameter], surface,
                   collider=collider)

    def ramp(self, group, name, a, b, width, surface, thickness=0.3, rails=0.0):
        """A sloped box whose top face runs from the floor edge a to the floor edge b (x, y, z), with
        optional side rails. It reaches 0.25 m past both ends, so it overlaps the floors it joins and
        leaves no seam: under the lower floor, and a lip of a few centimetres on the upper one."""
        dx, dy, dz = b[0] - a[0], b[1] - a[1], b[2] - a[2]
        run = math.hypot(dx, dz)
        slope = math.atan2(dy, run)
        assert math.degrees(abs(slope)) <= 20.0, f"{name}: ramp steeper than 20 degrees"
        yaw = math.atan2(dx, dz)
        length = math.hypot(run, dy) + 2 * RAMP_OVERLAP
        # The top face's normal, turned with the box: up tilted back against the climb.
        normal = (-math.sin(slope) * math.sin(yaw), math.cos(slope), -math.sin(slope) * math.cos(yaw))
        mid = [(a[i] + b[i]) / 2 for i in range(3)]
        center = [mid[i] - normal[i] * thickness / 2 for i in range(3)]
        rotation = [-math.degrees(slope), math.degrees(yaw), 0]
        self.solid(group, name, "box", center, [width, thickness, length], surface, rotation=rotation)
        if rails <= 0:
            return
        side = (math.cos(yaw), 0.0, -math.sin(yaw))
        for s in (-1, 1):
            offset = s * (width / 2 - 0.05)
            rc = [mid[i] + side[i] * offset + normal[i] * rails / 2 for i in range(3)]
            self.solid(group, name + "Rail", "box", rc, [0.1, rails, length], surface, rotation=rotation)

    def walls(self, group, name, x0, z0, x1, z1, height, thickness, surface, gaps=(), base=0.0):
        """The four walls of a rectangle (outer corners given), with gaps (side, from, to) left open.

        side is "s", "n" (gap along x) or "w", "e" (gap along z)."""
        t = thickness
        runs = {
            "s": (x0, x1, z0, z0 + t, "x"),
            "n": (x0, x1, z1 - t, z1, "x"),
            "w": (x0, x0 + t, z0 + t, z1 - t, "z"),
            "e": (x1 - t, x1, z0 + t, z1 - t, "z"),
        }
        for side, (ax0, ax1, az0, az1, axis) in runs.items():
            cuts = sorted((g[1], g[2]) for g in gaps if g[0] == side)
            start = ax0 if axis == "x" else az0
            end = ax1 if axis == "x" else az1
            for c0, c1 in cuts + [(end, end)]:
                if c0 > start + 0.01:
                    if axis == "x":
                        self.box(group, name, start, base, az0, c0, base + height, az1, surface)
                    else:
                        self.box(group, name, ax0, base, start, ax1, base + height, c0, surface)
                start = max(start, c1)

    def container(self, cx, cz, along_x, surface, base=0.0, group="Cover"):
        """A 20-foot shipping container."""
        sx, sz = (6.06, 2.44) if along_x else (2.44, 6.06)
        self.block(group, "Container", cx, cz, sx, sz, 2.59, surface, base)

    def crates(self, cx, cz, layout, size=1.2, surface="wood", base=0.0, group="Cover"):
        """Crates on a grid: layout rows (south to north) of stack heights (west to east)."""
        for row, line in enumerate(layout):
            for col, height in enumerate(line):
                for level in range(height):
                    x = cx + (col - (len(line) - 1) / 2) * (size + 0.05)
                    z = cz + (row - (len(layout) - 1) / 2) * (size + 0.05)
                    self.block(group, "Crate", x, z, size, size, size, surface, base=base + level * size)

    def car(self, cx, cz, yaw, surface):
        """A parked car: body and cabin, along its yaw."""
        self.block("Cover", "CarBody", cx, cz, 1.8, 4.3, 0.95, surface, yaw=yaw)
        self.block("Cover", "CarCabin", cx, cz, 1.6, 2.2, 0.55, surface, base=0.95, yaw=yaw)

    def truck(self, cx, cz, yaw, surface):
        c, s = math.cos(math.radians(yaw)), math.sin(math.radians(yaw))
        self.block("Cover", "TruckCab", cx + 2.6 * s, cz + 2.6 * c, 2.4, 2.0, 2.6, surface, yaw=yaw)
        self.block("Cover", "TruckBed", cx - 1.1 * s, cz - 1.1 * c, 2.5, 5.2, 2.8, "canvas", yaw=yaw)

    def barrels(self, cx, cz, count, surface="metal_blue"):
        for i in range(count):
            a = 2 * math.pi * i / count
            self.cylinder("Props", "Barrel", cx + 0.5 * math.cos(a), cz + 0.5 * math.sin(a), 0.6, 0.9, surface)

    def water_volume(self, x0, z0, x1, z1, bottom, surface_y):
        """The swimming volume (its top face is the surface), the surface mesh with its moving waves,
        and the splash, wake, ripple and underwater particles the volume places."""
        size = [x1 - x0, surface_y - bottom, z1 - z0]
        center = [(x0 + x1) / 2, (bottom + surface_y) / 2, (z0 + z1) / 2]
        root = f"@Map{self.number}/Water"

        def burst(name, colour, count, speed, life, cone=35.0, size_=0.12, loop=False, rate=None):
            return obj(name, components=[comp(
                "ParticleSystem", startSize=size_, startSpeed=speed, startColor=list(colour), startLifetime=life,
                emissionRate=rate if rate is not None else count / 0.1, maxParticles=count, loop=loop,
                duration=0.1, playOnAwake=loop, coneAngle=cone, gravityModifier=0.0 if loop else 0.8,
                enableEmission=not loop),
                comp("ParticleSystemRenderer")], rotation=[-90, 0, 0])
        foam = (0.85, 0.92, 0.95, 0.8)
        plane = obj("WaterPlane", position=[0, num(size[1] / 2), 0], components=[
            comp("MeshRenderer", mesh="plane", meshSize=vec([size[0], 0, size[2]]),
                 materials=[material_path("water")]),
            comp("WaterSimple"),
            comp("MaterialMotion", mLayers=[json.dumps({
                "mShaderProperty": "_Color", "mMotionProperty": 0, "mSpeed": 0.125,
                "mGradient": {"colorKeys": [[0, 0.16, 0.34, 0.42], [0.5, 0.2, 0.42, 0.5], [1, 0.16, 0.34, 0.42]],
                              "alphaKeys": [[0, 0.8], [1, 0.8]]}}, separators=(",", ":"))]),
        ])
        effects = [
            obj("Splash", children=[burst("Spray", foam, 24, 3.0, 0.6), burst("FastSplash", foam, 12, 1.5, 0.4, 70)]),
            obj("Trail", children=[burst("Wake", foam, 6, 0.6, 0.5, 80, 0.2)]),
            burst("Ripple", (0.8, 0.9, 0.95, 0.5), 8, 0.3, 1.0, 90, 0.3, loop=True, rate=4),
            burst("Bubbles", (0.7, 0.85, 0.95, 0.6), 40, 0.4, 2.5, 60, 0.04, loop=True, rate=12),  # under water only
            # Water lapping at the quays, heard above the surface and held while the player is under it.
            obj("Lapping", position=[0, num(size[1] / 2), 0], components=[
                comp("AudioSource", clip="sounds/world/water_lap.wav", loop=True, playOnAwake=True, volume=0.6,
                     spatialBlend=1.0, minDistance=6.0, maxDistance=40.0, rolloffMode=1)]),
        ]
        self.water = obj("Water", tag="Water", position=vec(center), components=[
            comp("BoxCollider", isTrigger=True, size=vec(size)),
            comp("WaterZone", underwaterSound="sounds/world/underwater.wav", waterPlane=f"{root}/WaterPlane",
                 rippleEffect=f"{root}/Ripple", particlesEffect=f"{root}/Bubbles", waterSplash=f"{root}/Splash",
                 splashTrail=f"{root}/Trail", aboveWaterAudioSources=[f"{root}/Lapping"], underwaterFogColor=[0.1, 0.27, 0.33, 1],
                 underwaterLightColor=[0.12, 0.25, 0.3, 1],
                 # The scene's sun (found by its name) turns a dim sea green while the camera is under.
                 underwaterSunightColor=[0.25, 0.45, 0.5, 1]),
        ], children=[plane] + effects)

    # ---- Scenery ----------------------------------------------------------------------------------
    # Pieces the player meets in play: pickups, hazards, traps, movers, climbing volumes. They live in
    # the map's "Scenery" group; references to them are paths from the map template's root.
    def ref(self, *path):
        return "@" + "/".join([f"Map{self.number}", "Scenery", *path])

    def place(self, o):
        self.groups.setdefault("Scenery", []).append(o)
        return o["name"]

    def pickup(self, kind, x, y, z, **fields):
        """A spinning "Usable" box the use ray sends "PickUpItem"; kind HealthPickup, AmmoPickup or
        WeaponPickup. It floats at waist height, within the use ray's reach of a player looking at it,
        on layer 2, off the walkable layers."""
        look = {"HealthPickup": ("pickup_health", [0.45, 0.3, 0.3], "sounds/world/pickup_health.wav"),
                "AmmoPickup": ("pickup_ammo", [0.5, 0.3, 0.35], "sounds/world/pickup_ammo.wav"),
                "WeaponPickup": ("pickup_weapon", [0.9, 0.2, 0.3], "sounds/world/pickup_weapon.wav")}[kind]
        material, size, sound = look
        name = self.unique(kind.replace("Pickup", "") + "Pickup")
        return self.place(obj(name, tag="Usable", layer=SCENERY_LAYER, position=vec([x, y + PICKUP_HEIGHT, z]),
                              components=[comp("MeshRenderer", mesh="box", meshSize=size,
                                               materials=[scenery_material_path(material)]),
                                          comp("BoxCollider", size=size),
                                          comp(kind, pickupSound=sound, fullSound="sounds/world/pickup_full.wav",
                                               **fields),
                                          comp("Rotate")]))

    def mine(self, x, z, y=0.0):
        """A land mine: the body aligns itself to the ground and its child trigger arms it."""
        name = self.unique("Mine")
        trigger = obj("Trigger", components=[comp("SphereCollider", radius=1.2, isTrigger=True),
                                             comp("MineExplosion", isRadiusCollider=True)])
        return self.place(obj(name, tag="Metal", layer=28, position=vec([x, y + 0.3, z]), components=[
            comp("MeshRenderer", mesh="cylinder", meshSize=[0.36, 0.08, 0.36],
                 materials=[scenery_material_path("mine")]),
            comp("BoxCollider", size=[0.36, 0.08, 0.36]),
            comp("AudioSource", playOnAwake=False, spatialBlend=1.0, minDistance=2.0, maxDistance=60.0,
                 rolloffMode=1),
            comp("MineExplosion", explosionEffect=EXPLOSION_TEMPLATE, explosionFX="sounds/world/blast_small.wav",
                 beepFx="sounds/world/mine_beep.wav", initPosMask=WALKABLE_MASK)], children=[trigger]))

    def fuse_barrel_trap(self, bx, bz, x0, z0, x1, z1, by=0.0):
        """A barrel that a trap zone brings out burning: it appears when the player walks into the
        zone and its fuse clip starts "Detonate". Barrels elsewhere never go off."""
        barrel = self.unique("FuseBarrel")
        self.place(obj(barrel, tag="Metal", layer=28, position=vec([bx, by + 0.45, bz]), components=[
            comp("MeshRenderer", mesh="cylinder", meshSize=[0.6, 0.9, 0.6], materials=[material_path("metal_red")]),
            comp("BoxCollider", size=[0.6, 0.9, 0.6]),
            comp("AudioSource", clip="sounds/world/blast.wav", playOnAwake=False, spatialBlend=1.0,
                 minDistance=3.0, maxDistance=90.0, rolloffMode=1),
            comp("ExplosiveObject", explosionEffect=EXPLOSION_TEMPLATE),
            comp("Animation", clips=[FUSE_CLIP], playAutomatically=True)], children=[
            obj("Markings", children=[obj("HazardLabel", position=[0, 0.05, -0.302], rotation=[0, 180, 0], components=[
                comp("MeshRenderer", mesh="quad", meshSize=[0.3, 0.22, 0], materials=[scenery_material_path("hazard_label")]),
                comp("FadeOutDecals", hitMesh=self.ref(barrel))])]),
            obj("Fuse", position=[0, 0.5, 0], rotation=[-90, 0, 0], components=[
                comp("ParticleSystem", startSize=0.08, startSpeed=1.2, startColor=[1, 0.75, 0.25, 1],
                     startLifetime=0.35, emissionRate=40, maxParticles=30, coneAngle=30.0),
                comp("ParticleSystemRenderer"), comp("EffectSound", shuijing="sounds/world/fire_loop.wav")])]))
        self.trigger_zone("BarrelTrap", x0, z0, x1, z1, by, [self.ref(barrel)])

    def trigger_zone(self, name, x0, z0, x1, z1, base, targets, height=3.0):
        """A monster trigger: the listed objects hide at the start and show when the player walks in."""
        size = [x1 - x0, height, z1 - z0]
        return self.place(obj(self.unique(name), position=vec([(x0 + x1) / 2, base + height / 2, (z0 + z1) / 2]),
                              components=[comp("BoxCollider", size=vec(size), isTrigger=True),
                                          comp("MonsterTrigger", npcsToTrigger=targets)]))

    def supply_chest(self, x, z, yaw, contents, base=0.0):
        """A "Usable" chest whose use brings out the pickups beside it (hidden until then)."""
        names = [self.pickup(kind, x + dx, base, z + dz, **fields) for kind, dx, dz, fields in contents]
        self.place(obj(self.unique("Chest"), tag="Usable", layer=SCENERY_LAYER,
                       position=vec([x, base + 0.35, z]), rotation=[0, yaw, 0], components=[
            comp("MeshRenderer", mesh="box", meshSize=[1.0, 0.7, 0.6], materials=[material_path("wood_dark")]),
            comp("BoxCollider", size=[1.0, 0.7, 0.6]),
            comp("MonsterItemTrap", npcsToTrigger=[self.ref(n) for n in names])]))

    def kill_plane(self, y=-30.0, half=120.0):
        """Far under the map: whatever falls out of the world is removed (the player dies)."""
        self.place(obj("KillVolume", position=[0, num(y), 0], components=[
            comp("BoxCollider", size=[2 * half, 4, 2 * half], isTrigger=True), comp("InstantDeathCollider")]))

    def ladder(self, name, x, z, bottom, top, facing, ledge=True):
        """A ladder on a wall face: rails to see, a climbing volume, and at the top a ledge that pulls the
        climber over, re-armed by a volume at the ladder's foot. `facing` is the wall's outward normal
        (dx, dz)."""
        fx, fz = facing
        along_x = fz != 0  # the ladder's width runs along the wall
        height = top - bottom
        centre = [x + fx * 0.3, (bottom + top) / 2, z + fz * 0.3]
        rails = []
        for side in (-0.35, 0.35):
            rails.append(obj("Rail", position=vec([side if along_x else 0, 0, 0 if along_x else side]),
                             components=[comp("MeshRenderer", mesh="box", meshSize=vec([0.06, height, 0.06]),
                                              materials=[material_path("metal_yellow")])]))
        size = [1.0, height + 0.5, 0.6] if along_x else [0.6, height + 0.5, 1.0]
        self.place(obj(self.unique(name), position=vec(centre), components=[
            comp("BoxCollider", size=vec(size), isTrigger=True), comp("Ladder")], children=rails))
        if not ledge:
            return
        lip = self.unique(name + "Ledge")
        lsize = [1.0, 1.0, 0.8] if along_x else [0.8, 1.0, 1.0]
        # Wholly off the wall's top, so walking along the edge above does not set it off.
        self.place(obj(lip, position=vec([x + fx * 0.45, top + 0.2, z + fz * 0.45]), components=[
            comp("BoxCollider", size=vec(lsize), isTrigger=True), comp("EdgeClimbTrigger")]))
        self.place(obj(self.unique(name + "Rearm"), position=vec([x + fx * 1.2, bottom + 1.0, z + fz * 1.2]),
                       components=[comp("BoxCollider", size=[1.2, 2.0, 1.2], isTrigger=True),
                                   comp("EdgeClimbTriggerActivate", triggerToActivate=self.ref(lip))]))

    def fan(self, kind, x, y, z, size=1.2, speed=None, rotation=None):
        """A spinning fan (FanRotate1 turns about forward, 2 about right, 3 about up)."""
        fields = {"m_Speed": speed} if speed is not None else {}
        blades = [obj("Blade", rotation=[0, 0, a] if kind == "FanRotate1" else ([a, 0, 0] if kind == "FanRotate2" else [0, a, 0]),
                      components=[comp("MeshRenderer", mesh="box",
                                       meshSize=[size, 0.06, 0.18] if kind == "FanRotate3" else
                                       ([0.06, size, 0.18] if kind == "FanRotate2" else [size, 0.18, 0.06]),
                                       materials=[material_path("metal")])]) for a in (0, 90)]
        return self.place(obj(self.unique("Fan"), position=vec([x, y, z]), rotation=rotation,
                              components=[comp(kind, **fields)], children=blades))

    def glow(self, name, x, y, z, size, material, layers, rotation=None):
        """A lit panel whose shared material is animated by layers (colour pulses, scrolling)."""
        return self.place(obj(self.unique(name), position=vec([x, y, z]), rotation=rotation, components=[
            comp("MeshRenderer", mesh="box", meshSize=vec(size), materials=[scenery_material_path(material)]),
            comp("MaterialMotion", mLayers=[json.dumps(l, separators=(",", ":")) for l in layers])]))


    def lift(self, name, x, z, size, bottom_top, top_top, speed, pit_depth=None):
        """A lift platform (layer 15: the walker rides it) that shuttles between its start, level with
        `top_top`, and `bottom_top`. With `pit_depth`, a crushing zone fills the open shaft under its
        lower stop. A beacon on it blinks."""
        thick = 0.2
        marker = self.unique(name + "Bottom")
        self.place(obj(marker, position=vec([x, bottom_top - thick / 2, z])))
        beacon = obj("Beacon", components=[comp("KeepPos")], children=[
            obj("Lamp", position=vec([size[0] / 2 - 0.15, 0.2, size[1] / 2 - 0.15]), components=[
                comp("MeshRenderer", mesh="box", meshSize=[0.15, 0.2, 0.15],
                     materials=[scenery_material_path("warning_light")])])])
        self.place(obj(self.unique(name), tag="Metal", layer=15, position=vec([x, top_top - thick / 2, z]),
                       components=[comp("MeshRenderer", mesh="box", meshSize=vec([size[0], thick, size[1]]),
                                        materials=[material_path("metal_yellow")]),
                                   comp("BoxCollider", size=vec([size[0], thick, size[1]])),
                                   comp("MovingElevator", pointB=self.ref(marker), speed=speed)],
                       children=[beacon]))
        if pit_depth:
            self.place(obj(self.unique(name + "Crush"), position=vec([x, bottom_top - pit_depth / 2 - 0.3, z]),
                           components=[comp("BoxCollider", size=vec([size[0], pit_depth - 0.6, size[1]]),
                                            isTrigger=True),
                                       comp("ElevatorCrushCollider", squishSnd="sounds/world/squish.wav")]))

    def raft(self, a, b, y, size=3.0, speed=0.02):
        """A raft on layer 15 that drifts diagonally between two ends (x falls as z rises)."""
        ends = [self.place(obj(self.unique("RaftEnd"), position=vec([p[0], y, p[1]]))) for p in (a, b)]
        self.place(obj(self.unique("Raft"), tag="Wood", layer=15, position=vec([a[0], y, a[1]]), components=[
            comp("MeshRenderer", mesh="box", meshSize=vec([size, 0.3, size]), materials=[material_path("wood")]),
            comp("BoxCollider", size=vec([size, 0.3, size])),
            comp("MovingPlatform", pointA=self.ref(ends[0]), pointB=self.ref(ends[1]), speed=speed)]))

    def turntable(self, x, y, z):
        """A display stand that turns; a tap stops it, the next turns it the other way."""
        self.place(obj(self.unique("Turntable"), tag="Wood", layer=29, position=vec([x, y + 0.4, z]), components=[
            comp("MeshRenderer", mesh="cylinder", meshSize=[1.2, 0.8, 1.2], materials=[material_path("wood_dark")]),
            comp("BoxCollider", size=[1.2, 0.8, 1.2]),
            comp("Animation", clips=[TURNTABLE_CLIP], playAutomatically=False),
            comp("AutoRotateObject")], children=[
            obj("Display", position=[0, 0.9, 0], components=[
                comp("MeshRenderer", mesh="box", meshSize=[0.9, 0.25, 0.2], materials=[material_path("metal")])])]))

    def loose_crate(self, x, z, base=0.0, yaw=0.0):
        """A small wooden crate on a rigid body: shots knock it about and the player can carry and throw
        it (the rig's drag reaches the wood layer)."""
        size = [LOOSE_CRATE_SIZE] * 3
        return self.place(obj(self.unique("LooseCrate"), tag="Wood", layer=29,
                              position=vec([x, base + LOOSE_CRATE_SIZE / 2 + 0.01, z]),
                              rotation=[0, yaw, 0] if yaw else None, components=[
            comp("MeshRenderer", mesh="box", meshSize=vec(size), materials=[material_path("wood")]),
            comp("BoxCollider", size=vec(size)),
            comp("Rigidbody", mass=LOOSE_CRATE_MASS, angularDrag=0.5)]))

    def breakable(self, kind, x, z, yaw=0.0, base=0.0):
        """A glass pane or a crate that shatters as the player walks into it (its template)."""
        self.groups.setdefault("Scenery", []).append(
            {"template": BREAKABLE_TEMPLATES[kind], "name": self.unique(kind),
             "transform": {"position": vec([x, base, z]), "rotation": [0, num(yaw), 0]}})

    def prop(self, name, x, y, z, mesh, size, material, components=(), rotation=None):
        """Something to see with no collider."""
        return self.place(obj(self.unique(name), position=vec([x, y, z]), rotation=rotation, components=[
            comp("MeshRenderer", mesh=mesh, meshSize=vec(size), materials=[material])] + list(components)))

    # ---- Points ---------------------------------------------------------------------------------
    def spawn(self, x, floor_y, z, look):
        self.spawns.append((x, floor_y, z, look[0], look[1]))

    def point(self, kind, x, floor_y, z):
        self.points[kind].append((x, floor_y, z))

    def free(self, x, y, z):
        self.point("FreePoint", x, y, z)

    def hide(self, x, y, z):
        self.point("HidePoint", x, y, z)

    def bomb(self, x, y, z):
        self.point("BombBreak", x, y, z)

    def point_set(self, kind):
        """The set's node is its first point (the node counts as a point); the others are its children."""
        points = self.points[kind]
        head = points[0]
        children = [obj(f"Point{i}", position=vec([p[0] - head[0], p[1] - head[1], p[2] - head[2]]))
                    for i, p in enumerate(points[1:])]
        return obj(kind, position=vec(head), children=children)

    def spawn_tree(self):
        if SPAWN_COUNTS[self.number] == 0:
            return []
        assert len(self.spawns) == SPAWN_COUNTS[self.number], f"map{self.number}: spawn count"
        spawns = [obj(f"PlayerPos{k}", position=vec([x, y + PLAYER_HALF_HEIGHT, z]),
                      rotation=[0, yaw_towards(x, z, lx, lz), 0])
                  for k, (x, y, z, lx, lz) in enumerate(self.spawns)]
        return [obj(f"Map{self.number}", children=spawns)]

    def scene_objects(self):
        gangster_points = obj(f"Map{self.number}", children=[self.point_set(k) for k in self.points])
        rotation, colour, intensity = self.sun
        objects = [
            obj("PlayerPosition", tag="PlayerPosition", children=self.spawn_tree()),
            obj("GenerateGangstersPoints", tag="GenerateGangstersPoints", children=[gangster_points]),
            obj("Sun", rotation=vec(rotation), components=[
                comp("Light", type=0, color=vec(colour), intensity=num(intensity))]),
            # "Ground" keeps the name, tag and layer the mission scenes always had; it holds the floors.
            obj("Ground", tag="Dirt", layer=31, children=self.groups["Ground"]),
        ]
        objects += [obj(name, children=items) for name, items in self.groups.items() if name != "Ground"]
        if self.water:
            objects.append(self.water)
        return objects


# ---- map1: warehouse yard ---------------------------------------------------------------------------


def map1():
    m = MapBuilder(1, [48, 35, 0], [1.0, 0.96, 0.88, 1])
    # Yard 70 x 60 m inside a brick wall, the gate in the south wall shut.
    # The yard floor leaves open the shaft of the lift beside the warehouse (x 32.4-34.4, z 14-16.5).
    for name, x0, z0, x1, z1 in (("Yard", -35, -30, 32.4, 30), ("Yard", 32.4, -30, 35, 14),
                                 ("Yard", 32.4, 16.5, 35, 30), ("Yard", 34.4, 14, 35, 16.5)):
        m.floor(name, x0, z0, x1, z1, 0, "concrete", depth=2.0)
    m.walls("Structures", "YardWall", -35, -30, 35, 30, 3.5, 0.4, "brick", gaps=[("s", -4, 4)])
    m.box("Structures", "Gate", -4, 0, -30, 4, 3.2, -29.7, "metal_green")
    # Warehouse 24 x 22 m, 7 m high: a truck door south, a man door west, racks and crates inside.
    m.walls("Structures", "WarehouseWall", 8, 4, 32, 26, 7, 0.3, "metal",
            gaps=[("s", 14, 22), ("w", 12, 14.5)])
    m.box("Structures", "WarehouseLintel", 14, 5, 4, 22, 7, 4.3, "metal")
    m.box("Structures", "WarehouseLintel", 8, 2.4, 12, 8.3, 7, 14.5, "metal")
    m.box("Structures", "WarehouseRoof", 7.8, 7, 3.8, 32.2, 7.3, 26.2, "metal")
    for z in (12, 19):
        m.block("Cover", "Rack", 26, z, 6, 1.1, 3, "metal_yellow")
    m.crates(13, 21, [[2, 1], [1, 0]])
    m.crates(19, 11, [[1, 1, 2]])
    m.block("Cover", "Forklift", 22, 16, 1.2, 2.4, 2.1, "metal_yellow")
    # Loading dock along the warehouse's south face, east of the door, with a ramp from the yard.
    m.box("Ground", "LoadingDock", 23, 0, 0, 32, 1.2, 4, "concrete_dark")
    m.ramp("Ground", "DockRamp", (27.5, 0, -6.5), (27.5, 1.2, 0), 3, "concrete_dark")
    # Container rows in the west half; two stacks of two.
    m.container(-26, -18, True, "metal_red")
    m.container(-26, -18, True, "metal_blue", base=2.59)
    m.container(-26, -11, True, "metal_green")
    m.container(-13, -21, False, "metal_blue")
    m.container(-13, 9, True, "metal_red")
    m.container(-24, 13, False, "metal_yellow")
    m.container(-24, 21, False, "metal_green")
    m.container(-24, 21, False, "metal_red", base=2.59)
    m.container(-4, -23, True, "metal_yellow")
    m.container(1, 17, False, "metal_blue")
    m.container(14, -16, True, "metal_green")
    # Crates, barrels and the gatehouse.
    m.crates(-4, -7, [[1, 2], [1, 1]])
    m.crates(5, 5, [[2, 1, 1]])
    m.crates(-18, 0, [[1], [2]])
    m.crates(24, -20, [[1, 1], [2, 0]])
    m.barrels(-9, -1, 4)
    m.barrels(4, -14, 3, "metal_red")
    m.block("Structures", "Gatehouse", -29, 24, 4, 4, 3, "brick_pale")
    m.container(7, -8, False, "metal_red")
    m.block("Cover", "Trailer", 10, -20, 12, 2.5, 3.0, "metal")
    m.cylinder("Props", "FuelTank", 31, -27, 3.0, 4.0, "metal_yellow")
    # Player spawns along the south and west of the yard, facing the containers.
    for x, z in ((-30, -25), (-8, -26), (10, -25), (30, -24), (-30, 3)):
        m.spawn(x, 0, z, (0, 0))
    for x, y, z in ((-20, 0, -25), (-31, 0, -14), (-19, 0, 5), (-8, 0, 14), (6, 0, 24), (-30, 0, 15),
                    (2, 0, -3), (-18, 0, -15), (12, 0, -5), (20, 0, 19), (28, 1.2, 2), (30, 0, -12),
                    (16, 0, 9)):
        m.free(x, y, z)
    for x, y, z in ((-26, 0, -14.6), (-10.9, 0, -21), (-20.5, 0, 0), (-6, 0, -7), (13, 0, 23.4),
                    (26, 0, 15.5), (6, 0, 3.2), (-26, 0, 13)):
        m.hide(x, y, z)
    for x, y, z in ((18, 0, 19), (-22, 0, 17), (14, 0, -13.5), (-10, 0, -18)):
        m.bomb(x, y, z)
    return m


# ---- map2: streets ----------------------------------------------------------------------------------


def map2():
    m = MapBuilder(2, [40, -60, 0], [1.0, 0.93, 0.82, 1], 0.95)
    # A crossroads: an east-west road z in [-5, 5], a north-south road x in [-5, 5], 15 cm kerbs.
    m.floor("Street", -45, -35, 45, 35, 0, "asphalt")
    kerb = 0.15
    for name, x0, z0, x1, z1 in (("PavementNE", 5, 5, 45, 35), ("PavementNW", -45, 5, -5, 35),
                                 ("PavementSE", 5, -35, 45, -5), ("PavementSW", -45, -35, -5, -5)):
        m.floor(name, x0, z0, x1, z1, kerb, "concrete", depth=kerb)
    # Façades close the ends of both roads; blocks of buildings fill the corners.
    m.walls("Structures", "Facade", -45, -35, 45, 35, 14, 1, "brick_pale")
    for name, x0, z0, x1, z1, h, surf in (
            ("BlockNE", 9, 9, 22, 31, 12, "brick"), ("BlockNE", 26, 9, 41, 19, 9, "concrete_dark"),
            ("BlockNW", -41, 9, -26, 31, 15, "brick_pale"), ("BlockNW", -22, 9, -9, 20, 8, "brick"),
            ("BlockSE", 9, -31, 24, -9, 10, "concrete"), ("BlockSE", 28, -31, 41, -18, 13, "brick"),
            ("BlockSW", -41, -31, -28, -9, 11, "brick"), ("BlockSW", -24, -21, -9, -9, 9, "brick_pale")):
        m.box("Structures", name, x0, kerb, z0, x1, kerb + h, z1, surf)
    # Parked cars, a bus shelter, dumpsters in the alleys, barriers and a kiosk.
    for x, z, yaw, surf in ((-3.9, -16, 0, "metal_red"), (3.9, 14, 0, "metal_blue"), (-20, -3.9, 90, "metal"),
                            (18, 3.9, 90, "metal_green"), (32, -3.9, 90, "metal_yellow"),
                            (-33, 3.9, 90, "metal_blue"), (3.6, 25, 4, "metal"), (-3.9, -27, 0, "metal_red")):
        m.car(x, z, yaw, surf)
    m.box("Cover", "ShelterBack", -18, kerb, 7.2, -12, kerb + 2.5, 7.4, "metal")
    m.box("Cover", "ShelterSide", -18, kerb, 5.8, -17.9, kerb + 2.5, 7.2, "metal")
    m.box("Cover", "ShelterRoof", -18.2, kerb + 2.5, 5.6, -11.8, kerb + 2.65, 7.6, "metal")
    for x, z in ((24, 24), (25.1, 14), (-24, 26), (-25.1, -14), (26, -13)):
        m.block("Cover", "Dumpster", x, z, 1.4, 2.0, 1.3, "metal_green", base=kerb)
    for x, z, yaw in ((0, 10, 90), (-12, 0, 0), (13, -1, 0), (0, -12, 90)):
        m.block("Cover", "Barrier", x, z, 0.6, 3.0, 0.9, "concrete", yaw=yaw)
    m.block("Cover", "Kiosk", 30, 25, 3, 2.4, 2.6, "wood", base=kerb)
    m.crates(-16, 25, [[1, 2]], surface="wood_dark")
    m.barrels(36, -12, 3, "metal_red")
    m.cylinder("Props", "Lamp", 6, 6, 0.25, 5, "metal", base=kerb)
    m.cylinder("Props", "Lamp", -6, -6, 0.25, 5, "metal", base=kerb)
    m.cylinder("Props", "Hydrant", -8, 22, 0.35, 0.8, "metal_red", base=kerb)
    for x, z in ((-40, 0), (-20, 2), (0, 32), (40, -1), (-1, -32), (20, -2.5)):
        m.spawn(x, 0, z, (0, 0))
    for x, y, z in ((-35, 0, -2), (-12, 0, 3), (12, 0, -3), (30, 0, 2), (2, 0, 20), (-2, 0, -20),
                    (-3, 0, 30), (16, kerb, 33), (-24, kerb, 32.5), (43, kerb, 21), (24, kerb, -5.8),
                    (-16, kerb, -27), (32, kerb, -33), (-43, kerb, -14), (7, kerb, -20)):
        m.free(x, y, z)
    for x, y, z in ((-3.9, 0, -19), (3.9, 0, 11), (-15, kerb, 6.5), (24, kerb, 21.8), (-25.1, kerb, -16),
                    (0, 0, 8.8), (13, 0, 1.4), (-24, kerb, 23.8), (27.5, kerb, 25)):
        m.hide(x, y, z)
    for x, y, z in ((24, kerb, 16.5), (-25, kerb, -24), (36, kerb, -8), (-14, kerb, 29)):
        m.bomb(x, y, z)
    return m


# ---- map3: rooftops ---------------------------------------------------------------------------------

ROOFS = {  # name: (x0, z0, x1, z1, roof height)
    "A": (-28, -28, -4, -4, 10.0),
    "B": (4, -28, 28, -4, 12.0),
    "C": (4, 4, 28, 28, 10.0),
    "D": (-28, 4, -4, 28, 8.0),
}


def map3():
    m = MapBuilder(3, [55, 120, 0], [1.0, 0.86, 0.70, 1], 0.9)
    m.floor("Street", -34, -34, 34, 34, 0, "asphalt")
    m.walls("Structures", "StreetEnd", -34, -34, 34, 34, 6, 1, "brick_pale")
    slab = 0.25
    for name, (x0, z0, x1, z1, h) in ROOFS.items():
        m.box("Structures", f"Building{name}", x0, 0, z0, x1, h - slab, z1, "brick" if name in "AC" else "brick_pale")
        m.box("Ground", f"Roof{name}", x0, h - slab, z0, x1, h, z1, "concrete")
    # Bridges over the 8 m streets, each climbing 2 m; parapets open where they land.
    bridges = [
        ("BridgeAB", (-4, 10, -17), (4, 12, -17), "metal", ("A", "e", -18.5, -15.5), ("B", "w", -18.5, -15.5)),
        ("BridgeBC", (16, 12, -4), (16, 10, 4), "wood", ("B", "n", 14.5, 17.5), ("C", "s", 14.5, 17.5)),
        ("BridgeCD", (4, 10, 20), (-4, 8, 20), "wood", ("C", "w", 18.5, 21.5), ("D", "e", 18.5, 21.5)),
        ("BridgeDA", (-16, 8, 4), (-16, 10, -4), "metal", ("D", "s", -17.5, -14.5), ("A", "n", -17.5, -14.5)),
    ]
    gaps = {name: [] for name in ROOFS}
    for name, a, b, surface, *ends in bridges:
        m.ramp("Ground", name, a, b, 3.0, surface, rails=1.0)
        for roof, side, g0, g1 in ends:
            gaps[roof].append((side, g0, g1))
    for name, (x0, z0, x1, z1, h) in ROOFS.items():
        m.walls("Structures", f"Parapet{name}", x0, z0, x1, z1, 1.1, 0.3, "brick", gaps=gaps[name], base=h)
    # Roof clutter: stair huts, air-conditioning units, skylights, a water tank, chimneys.
    for name, x, z in (("A", -22, -22), ("B", 22, -10), ("C", 10, 22), ("D", -22, 22)):
        m.block("Cover", "StairHut", x, z, 3.5, 3.5, 2.8, "brick_pale", base=ROOFS[name][4])
    for name, x, z in (("A", -12, -22), ("A", -20, -12), ("B", 10, -22), ("B", 20, -19), ("C", 22, 12),
                       ("C", 14, 14), ("D", -12, 12), ("D", -20, 14)):
        m.block("Cover", "AirCon", x, z, 2.0, 1.4, 1.3, "metal", base=ROOFS[name][4])
    for name, x, z in (("A", -14, -13), ("B", 14, -13), ("C", 20, 21)):
        m.block("Cover", "Skylight", x, z, 2.5, 2.5, 0.7, "metal_blue", base=ROOFS[name][4])
    m.cylinder("Props", "WaterTank", 22, -22, 3.0, 3.2, "wood_dark", base=12.0)
    for x, z in ((-9, -9), (9, 9)):
        m.block("Cover", "Chimney", x, z, 1.0, 1.0, 2.2, "brick", base=10.0)
    m.crates(-10, 23, [[2, 1]], surface="wood", base=ROOFS["D"][4])
    m.crates(24, 25, [[1], [1]], surface="wood_dark", base=ROOFS["C"][4])
    for name, x, z in (("A", -25, -7), ("B", 7, -25), ("C", 25, 7), ("D", -7, 25), ("A", -7, -25)):
        m.spawn(x, ROOFS[name][4], z, (0, 0))
    for name, x, z in (("A", -16, -22), ("A", -24, -16), ("A", -8, -14), ("B", 15, -25), ("B", 25, -14),
                       ("B", 10, -8), ("C", 8, 12), ("C", 18, 8), ("C", 25, 22), ("D", -10, 8),
                       ("D", -16, 25), ("D", -25, 12)):
        m.free(x, ROOFS[name][4], z)
    for name, x, z in (("A", -22, -19.5), ("A", -12, -20.4), ("B", 22, -7.5), ("B", 20, -20.8),
                       ("C", 10, 19.5), ("C", 14, 12.5), ("D", -22, 19.5), ("D", -12, 10.5)):
        m.hide(x, ROOFS[name][4], z)
    for name, x, z in (("A", -19, -23.5), ("B", 24, -25), ("C", 12, 25), ("D", -24, 25.5)):
        m.bomb(x, ROOFS[name][4], z)
    return m


# ---- map4: dock with a water basin ------------------------------------------------------------------


def map4():
    m = MapBuilder(4, [42, -140, 0], [0.95, 0.95, 1.0, 1], 0.9)
    # Quays at height 0 round a basin 30 x 20 m whose floor is 4 m down; the water stands 1 m below
    # the quay edge.
    quay_bottom, basin_floor, water_top = -5.0, -4.0, -1.0
    m.box("Ground", "QuaySouth", -40, quay_bottom, -30, 40, 0, 4, "concrete")
    m.box("Ground", "QuayNorth", -40, quay_bottom, 24, 40, 0, 34, "concrete")
    m.box("Ground", "QuayWest", -40, quay_bottom, 4, -15, 0, 24, "concrete")
    m.box("Ground", "QuayEast", 15, quay_bottom, 4, 40, 0, 24, "concrete")
    m.box("Ground", "BasinFloor", -15, basin_floor - 1, 4, 15, basin_floor, 24, "sand")
    m.water_volume(-15, 4, 15, 24, basin_floor, water_top)
    # A slipway out of the basin onto the south quay, and a timber pier on posts.
    m.ramp("Ground", "Slipway", (12, basin_floor, 16), (12, 0, 4), 4, "concrete_dark", thickness=0.6)
    m.box("Ground", "Pier", -6, -0.3, 3.8, -2, 0, 18, "wood")
    for z in (7, 11, 15, 17.6):
        for x in (-5.7, -2.3):
            m.box("Structures", "PierPost", x - 0.15, basin_floor, z - 0.15, x + 0.15, -0.3, z + 0.15, "wood_dark")
    # A moored boat beside the pier.
    m.box("Cover", "BoatHull", -11, -2.2, 8, -8, -0.6, 17, "metal_red")
    m.box("Cover", "BoatCabin", -10.6, -0.6, 13, -8.4, 1.2, 16, "metal")
    # Fences round the land side; the far side of the north quay is the sea wall.
    m.walls("Structures", "Fence", -40, -30, 40, 34, 2.6, 0.2, "metal")
    # A gantry crane on the north quay, a shed and container stacks.
    for x, z in ((-8, 26), (-8, 32), (8, 26), (8, 32)):
        m.box("Structures", "CraneLeg", x - 0.5, 0, z - 0.5, x + 0.5, 9, z + 0.5, "metal_yellow")
    m.box("Structures", "CraneBeam", -8.5, 9, 25.5, 8.5, 10.2, 32.5, "metal_yellow")
    m.box("Structures", "Shed", -38, 0, -28, -22, 6, -16, "brick")
    m.container(-30, -8, True, "metal_blue")
    m.container(-30, -8, True, "metal_red", base=2.59)
    m.container(-27, 14, False, "metal_green")
    m.container(-21, 29, True, "metal_red")
    m.container(24, 10, False, "metal_blue")
    m.container(30, 18, True, "metal_yellow")
    m.container(24, -20, True, "metal_green")
    m.container(24, -20, True, "metal_blue", base=2.59)
    m.container(8, -14, False, "metal_red")
    m.container(32, 30, True, "metal_green")
    m.crates(-14, -6, [[1, 2], [1, 1]])
    m.crates(18, 29, [[2, 1]])
    m.crates(-32, 22, [[1], [1]], surface="wood_dark")
    m.barrels(34, -4, 4)
    m.barrels(-20, -24, 3, "metal_red")
    for x in (-13, -9, 5, 8):
        m.cylinder("Props", "Bollard", x, 3.2, 0.4, 0.7, "metal")
    for x, z in ((-36, -12), (-12, -26), (10, -27), (35, -26), (0, -18)):
        m.spawn(x, 0, z, (0, 14))
    for x, y, z in ((-20, 0, 2), (0, 0, -6), (18, 0, 2), (-34, 0, 8), (-22, 0, 19), (-30, 0, 30),
                    (0, 0, 29), (14, 0, 31), (36, 0, 12), (33, 0, -14), (16, 0, -26), (-4, 0, 16.5),
                    (-26, 0, -13)):
        m.free(x, y, z)
    for x, y, z in ((-30, 0, -10.4), (-24.6, 0, 14), (-21, 0, 26.6), (21.6, 0, 10), (24, 0, -17.6),
                    (-14, 0, -3.6), (5.6, 0, -14), (20, 0, 27)):
        m.hide(x, y, z)
    for x, y, z in ((-3, 0, 12), (30, 0, 21.6), (-36, 0, 17), (12, 0, -19)):
        m.bomb(x, y, z)
    return m


# ---- map5: walled compound --------------------------------------------------------------------------


def map5():
    m = MapBuilder(5, [52, 20, 0], [1.0, 0.92, 0.78, 1])
    m.floor("Courtyard", -35, -35, 35, 35, 0, "dirt")
    m.walls("Structures", "CompoundWall", -35, -35, 35, 35, 4, 0.5, "concrete", gaps=[("s", -3, 3)])
    m.box("Structures", "Gate", -3, 0, -35, 3, 3.6, -34.6, "metal_olive")
    # The main house: one storey, a front door south, a back room through an inner door.
    x0, z0, x1, z1, h = -12, 10, 12, 26, 3.5
    m.walls("Structures", "HouseWall", x0, z0, x1, z1, h, 0.3, "brick", gaps=[("s", -1, 1), ("e", 14, 15.6)])
    m.box("Structures", "HouseLintel", -1, 2.4, z0, 1, h, z0 + 0.3, "brick")
    m.box("Structures", "HouseLintel", x1 - 0.3, 2.4, 14, x1, h, 15.6, "brick")
    m.box("Structures", "Partition", -4.15, 0, z0 + 0.3, -3.85, h, 16, "brick_pale")
    m.box("Structures", "Partition", -4.15, 0, 18, -3.85, h, z1 - 0.3, "brick_pale")
    m.box("Structures", "Partition", -4.15, 2.4, 16, -3.85, h, 18, "brick_pale")
    m.box("Structures", "HouseRoof", x0 - 0.3, h, z0 - 0.3, x1 + 0.3, h + 0.3, z1 + 0.3, "concrete_dark")
    m.box("Ground", "HouseFloor", x0 + 0.3, 0, z0 + 0.3, x1 - 0.3, 0.1, z1 - 0.3, "wood")
    m.crates(-8, 23, [[1, 1]], surface="wood_dark")
    m.block("Cover", "Table", 4, 19, 2.0, 1.0, 0.8, "wood", base=0.1)
    m.block("Cover", "Cabinet", 10.8, 24, 1.2, 2.4, 2.0, "wood_dark", base=0.1)
    # Garage, guard towers on posts, sandbag positions, vehicles.
    m.box("Structures", "Garage", 18, 0, 14, 31, 4.2, 29, "metal")
    for cx, cz in ((-30, -30), (30, -30), (-30, 30)):
        for dx, dz in ((-1.4, -1.4), (1.4, -1.4), (-1.4, 1.4), (1.4, 1.4)):
            m.cylinder("Props", "TowerPost", cx + dx, cz + dz, 0.25, 4.5, "wood_dark")
        m.block("Structures", "TowerDeck", cx, cz, 3.6, 3.6, 0.25, "wood", base=4.5)
        m.block("Structures", "TowerRoof", cx, cz, 3.8, 3.8, 0.2, "wood_dark", base=6.8)
    for x, z, yaw in ((-6, -14, 0), (6, -14, 0), (-14, -4, 90), (14, -4, 90), (-20, 12, 90),
                      (0, 3.5, 0), (22, -20, 30), (-22, -22, -30)):
        m.block("Cover", "Sandbags", x, z, 3.2, 0.7, 1.0, "sand", yaw=yaw)
    m.truck(-24, 2, 0, "metal_olive")
    m.car(14, 6, 90, "metal")
    m.block("Cover", "WellHead", -16, -18, 2.2, 2.2, 0.9, "brick_pale")
    m.barrels(26, 8, 4, "metal_olive")
    m.crates(26, -8, [[2, 1], [1, 0]])
    m.crates(-28, -9, [[1, 1]])
    m.cylinder("Props", "FuelTank", 28, 32, 2.0, 2.6, "metal_red")
    m.block("Structures", "Barracks", -28, -18, 6, 12, 3.2, "concrete_dark")
    m.box("Cover", "LowWall", 19.8, 0, -16, 20.2, 1.2, -8, "concrete")
    m.car(8, -24, 20, "metal_olive")
    m.car(0, 30, 90, "metal_red")
    for dx, dz in ((-1.2, -1.2), (1.2, -1.2), (-1.2, 1.2), (1.2, 1.2)):
        m.cylinder("Props", "WaterTowerLeg", -6 + dx, -28 + dz, 0.25, 5.0, "metal")
    m.block("Structures", "WaterTowerTank", -6, -28, 3.0, 3.0, 2.5, "metal", base=5.0)
    for x, y, z in ((-20, 0, -28), (0, 0, -26), (20, 0, -28), (-28, 0, -4), (28, 0, 0), (-28, 0, 22),
                    (-8, 0.1, 13), (8, 0.1, 22), (-8, 0.1, 20), (15, 0, 31), (-10, 0, -6), (10, 0, -8),
                    (-16, 0, 31)):
        m.free(x, y, z)
    for x, y, z in ((-6, 0, -15), (6, 0, -15), (-15, 0, -4), (15, 0, -4), (-10, 0.1, 24.5),
                    (4, 0.1, 17.8), (-24, 0, -2.6), (-21, 0, 12)):
        m.hide(x, y, z)
    for x, y, z in ((-8, 0.1, 18), (9, 0.1, 13), (24.5, 0, 11), (-14, 0, -20.5)):
        m.bomb(x, y, z)
    return m


# ---- map6: desert outpost ---------------------------------------------------------------------------


def map6():
    m = MapBuilder(6, [38, 160, 0], [1.0, 0.84, 0.66, 1], 1.05)
    m.floor("Desert", -40, -40, 40, 40, 0, "sand")
    # Sand-filled barrier walls round the outpost.
    m.walls("Structures", "Barrier", -40, -40, 40, 40, 2.2, 1.1, "sand")
    # A watchtower with a ramp to its deck, 3 m up.
    tx, tz, deck = 24, 24, 3.0
    for dx, dz in ((-1.8, -1.8), (1.8, -1.8), (-1.8, 1.8), (1.8, 1.8)):
        m.cylinder("Props", "TowerPost", tx + dx, tz + dz, 0.3, deck - 0.2, "wood_dark")
    m.box("Ground", "TowerDeck", tx - 2.2, deck - 0.2, tz - 2.2, tx + 2.2, deck, tz + 2.2, "wood")
    m.ramp("Ground", "TowerRamp", (tx - 1.0, 0, tz - 11.2), (tx - 1.0, deck, tz - 2.2), 1.8, "wood", rails=1.0)
    m.box("Structures", "TowerRail", tx - 2.2, deck, tz + 2.1, tx + 2.2, deck + 1.0, tz + 2.2, "wood_dark")
    m.box("Structures", "TowerRail", tx + 2.1, deck, tz - 2.2, tx + 2.2, deck + 1.0, tz + 2.1, "wood_dark")
    m.box("Structures", "TowerRail", tx - 2.2, deck, tz - 2.1, tx - 2.1, deck + 1.0, tz + 2.1, "wood_dark")
    m.box("Structures", "TowerRail", tx + 0.1, deck, tz - 2.2, tx + 2.1, deck + 1.0, tz - 2.1, "wood_dark")
    # Huts, a command tent, a fuel tank, an antenna mast, a helipad, rocks and a truck.
    for x, z, yaw in ((-26, 26, 0), (-16, 28, 0), (-28, -6, 90), (10, -26, 0)):
        m.block("Structures", "Hut", x, z, 6.0, 4.0, 3.0, "wood", yaw=yaw)
    m.block("Structures", "CommandTent", -4, 10, 8.0, 6.0, 3.2, "canvas")
    m.cylinder("Props", "FuelTank", 28, -24, 2.6, 4.0, "metal_olive")
    m.cylinder("Props", "FuelTank", 31.5, -24, 2.6, 4.0, "metal_olive")
    m.block("Structures", "Mast", 12, 14, 0.4, 0.4, 14, "metal")
    m.box("Ground", "Helipad", -30, 0, -32, -18, 0.1, -20, "concrete")
    for x, z, s, h, yaw in ((-8, -20, 3.0, 1.6, 25), (20, 4, 2.4, 1.3, -40), (-20, 12, 2.8, 1.5, 60),
                            (6, 30, 2.2, 1.2, 15)):
        m.block("Cover", "Rock", x, z, s, s * 0.8, h, "dirt", yaw=yaw)
    for x, z, yaw in ((-6, -6, 0), (8, -6, 0), (-12, 0, 90), (14, 0, 90), (0, 22, 0)):
        m.block("Cover", "Hesco", x, z, 4.0, 1.1, 1.3, "sand", yaw=yaw)
    m.truck(-16, -12, 90, "metal_olive")
    m.crates(22, -10, [[1, 2], [1, 1]], surface="wood_dark")
    m.crates(-32, 10, [[2, 1]])
    m.barrels(0, -30, 5, "metal_red")
    m.block("Structures", "Hut", -28, 2, 6.0, 4.0, 3.0, "wood", yaw=90)
    m.container(32, 4, False, "metal_olive")
    m.truck(6, -16, 0, "metal_olive")
    m.block("Cover", "Generator", 16, 20, 2.0, 1.5, 1.2, "metal_yellow")
    m.cylinder("Props", "WaterTank", 31, 31, 2.2, 2.4, "metal")
    for x in (-34, -32.6):
        m.block("Structures", "Latrine", x, -20, 1.2, 1.2, 2.2, "wood_dark")
    m.block("Cover", "Sandbags", -24, 34, 3.2, 0.7, 1.0, "sand")
    for x, y, z in ((-30, 0, 34), (-34, 0, 0), (-24, 0.1, -26), (0, 0, -20), (20, 0, -32), (34, 0, -8),
                    (30, 0, 12), (24, deck, 24), (9, 0, 31), (-10, 0, 20), (18, 0, 8), (-20, 0, -34),
                    (4, 0, 4)):
        m.free(x, y, z)
    for x, y, z in ((-6, 0, -7.2), (8, 0, -7.2), (-13.2, 0, 0), (15.2, 0, 0), (-8, 0, -22.6),
                    (0, 0, 20.8), (-26, 0, 23.2), (22, 0, -12.2)):
        m.hide(x, y, z)
    for x, y, z in ((-4, 0, 6), (28, 0, -21), (-16, 0, 25.2), (10, 0, -23.2)):
        m.bomb(x, y, z)
    return m


# ---- Scenery of the six maps -----------------------------------------------------------------------
# Weapon numbers are entries of the rig's weapon order: 5 the M4, 6 the AK-47, 7 the MP5.


def scenery1(m):
    m.pickup("HealthPickup", -22.4, 0, -18)
    m.pickup("AmmoPickup", 5, 0, 6.3, weaponNumber=5)
    m.pickup("WeaponPickup", 22, 0, 18.6, weaponNumber=6)
    m.mine(8, -3.5)
    m.mine(-13, 5)
    m.fuse_barrel_trap(17, -19, 18.5, -22, 22, -17)
    m.supply_chest(30.6, 24.6, 0, [("HealthPickup", -1.3, 0, {}), ("AmmoPickup", 0, -1.0, {"weaponNumber": 6})])
    # The lift up to the warehouse roof; its shaft is open when it is up.
    m.lift("Lift", 33.4, 15.25, (2.0, 2.5), 0.0, 7.3, 0.04, pit_depth=2.0)
    m.fan("FanRotate3", 14, 7.6, 10, 1.4, 90.0)
    m.fan("FanRotate3", 26, 7.6, 20, 1.4, 120.0)
    m.breakable("BreakableCrate", -1.7, -7.6)  # beside the crate stack in the middle of the yard
    m.loose_crate(-11, -25.2)  # by the west spawns, to carry and throw
    m.loose_crate(-10.2, -25.9, yaw=20)
    m.kill_plane()


def scenery2(m):
    kerb = 0.15
    m.pickup("HealthPickup", -13, kerb, 6.6)
    m.pickup("AmmoPickup", 25.3, kerb, 25.6, weaponNumber=5)
    m.pickup("WeaponPickup", 30, kerb, 23.4, weaponNumber=7)
    m.turntable(34, kerb, 28)
    m.fan("FanRotate2", -8.85, 3.5, 14, 1.0, 160.0)  # an extractor in the east face of a block
    m.glow("NeonSign", 8.9, 4.5, 15, [0.1, 1.2, 4.0], "neon", [
        {"mShaderProperty": "_Color", "mMotionProperty": 0, "mSpeed": 0.5,
         "mGradient": {"colorKeys": [[0, 0.2, 0.9, 1], [0.5, 1, 0.2, 0.8], [1, 0.2, 0.9, 1]]}}])
    m.fuse_barrel_trap(36.6, -15.2, 30, -8, 34, -5, by=kerb)
    m.breakable("GlassPane", -12.05, 6.5, yaw=90, base=kerb)  # the bus shelter's open end
    m.breakable("BreakableCrate", -13.8, 25, base=kerb)
    m.loose_crate(-21, 7.2, base=kerb)
    m.loose_crate(-21.8, 6.5, base=kerb, yaw=35)
    m.kill_plane()


def scenery3(m):
    roof = {name: r[4] for name, r in ROOFS.items()}
    m.ladder("Ladder", 28, 16, 0, roof["C"] + 1.1, (1, 0))
    m.ladder("Ladder", -4, -10, 0, roof["A"] + 1.1, (1, 0))
    m.pickup("HealthPickup", -19.8, roof["A"], -22)
    m.pickup("AmmoPickup", -12, roof["D"], 13.8, weaponNumber=6)
    m.pickup("WeaponPickup", 24, roof["C"], 10, weaponNumber=5)
    m.mine(16, -17, roof["B"])
    m.fan("FanRotate3", -12, roof["A"] + 1.35, -22, 1.2, 150.0)
    m.fuse_barrel_trap(9, -18, 12, -20, 15, -16, by=roof["B"])
    m.kill_plane()


def scenery4(m):
    m.ladder("Ladder", -12, 4, -4, 0, (0, 1))
    m.ladder("Ladder", 15, 20, -4, 0, (-1, 0))
    m.raft((8, 9), (2, 15), -0.85)
    m.fan("FanRotate1", -9.5, -1.6, 7.8, 0.8)
    m.pickup("HealthPickup", 22.2, 0, 13.6)
    m.pickup("WeaponPickup", -4, 0, 17.5, weaponNumber=7)
    m.pickup("AmmoPickup", -12.6, 0, -6, weaponNumber=5)
    m.mine(9, -3)
    m.breakable("BreakableCrate", -11.4, -6.5)
    # On the quay's edge: thrown into the basin they splash.
    m.loose_crate(1.5, 2.6)
    m.loose_crate(2.4, 2.0, yaw=15)
    m.kill_plane()


def scenery5(m):
    m.mine(-2, -22)
    m.mine(3, -30)
    m.mine(-18, 6)
    m.fuse_barrel_trap(16.5, 27, 14.5, 20, 17.5, 24)
    m.supply_chest(-10.5, 12.2, 90, [("HealthPickup", 0, 1.1, {}), ("AmmoPickup", 0.1, 2.2, {"weaponNumber": 5})],
                   base=0.1)
    m.pickup("WeaponPickup", -27, 0, -26.8, weaponNumber=6)
    m.fan("FanRotate3", 4, 3.3, 19, 1.6, 200.0)
    m.prop("Tarp", -24, 2.85, 0.9, "box", [2.6, 0.08, 5.4], material_path("canvas"),
           [comp("ShiftUV", random_U=True, random_V=True)])
    m.breakable("GlassPane", 7.5, 17.5, yaw=90, base=0.1)  # a glass screen in the house's main room
    m.kill_plane()


def scenery6(m):
    for x, z in ((2, -11), (-4, -15), (12, -12)):
        m.mine(x, z)
    m.pickup("HealthPickup", 10.6, 0, -7.2)
    m.pickup("AmmoPickup", 16, 0, 21.4, weaponNumber=6)
    m.pickup("WeaponPickup", -24, 0.1, -23, weaponNumber=5)
    m.prop("RadarDish", 12, 14.3, 14, "box", [2.4, 0.8, 0.15], material_path("metal"), [comp("Rotate")])
    m.glow("MastBeacon", 12, 13.6, 14, [0.5, 0.3, 0.5], "warning_light", [
        {"mShaderProperty": "_Color", "mMotionProperty": 0, "mSpeed": 1.0,
         "mGradient": {"colorKeys": [[0, 1, 0.45, 0.1], [0.5, 0.2, 0.05, 0], [1, 1, 0.45, 0.1]]}}])
    m.prop("Aircraft", -400, 70, -150, "box", [4, 1.2, 14], material_path("metal"), [comp("Move", moveSpeed=45.0)],
           rotation=[0, 70, 0])
    m.fuse_barrel_trap(-30, -15.5, -33.6, -24, -30.5, -21.5)
    m.kill_plane()


def with_scenery(base, scenery):
    def build():
        m = base()
        scenery(m)
        return m
    return build


MAPS = {1: with_scenery(map1, scenery1), 2: with_scenery(map2, scenery2), 3: with_scenery(map3, scenery3),
        4: with_scenery(map4, scenery4), 5: with_scenery(map5, scenery5), 6: with_scenery(map6, scenery6)}


# ---- The resource holder's templates (GameResR) -----------------------------------------------------

# The maps registry's table names a map template per map index; indices 5 and 6 share "map6".
MAP_TEMPLATES_BY_INDEX = [1, 2, 3, 4, 5, 6, 6]
# Objects of a map that stay in the mission scene itself; the rest (the geometry) is the map template.
MAP_SCENE_OBJECTS = {"PlayerPosition", "GenerateGangstersPoints", "Sun"}

DECOY_TEMPLATE = "templates/Decoy.json"
PROJECTILE_TEMPLATE = "templates/Projectile.json"
# Effect templates: file name, particle colour (r, g, b, a), particle count, speed (m/s), lifetime (s).
EFFECTS = {
    "hitWallEffect": ("HitWall", (0.55, 0.52, 0.48, 1), 8, 2.0, 0.4),
    "bloodOutEffectGreen": ("BloodOutGreen", (0.25, 0.6, 0.1, 1), 12, 1.5, 0.4),
    "bloodOutEffectRed": ("BloodOutRed", (0.6, 0, 0, 1), 12, 1.5, 0.4),
    "playerbloodOutEffect": ("PlayerBloodOut", (0.7, 0, 0, 1), 16, 1.0, 0.5),
    "zombieDieExplosion": ("ZombieDieExplosion", (0.3, 0.55, 0.1, 1), 40, 4.0, 0.8),
}


def explosion_template():
    """The blast of a mine or a barrel: the mine and the barrel place each child (the ground ring
    "Shockwave" lower) and play it; a flash faces the camera and spins. It removes itself."""
    def part(name, colour, count, speed, life, size, cone, gravity=0.0):
        return obj(name, components=[comp(
            "ParticleSystem", startSize=size, startSpeed=speed, startColor=list(colour), startLifetime=life,
            emissionRate=count / 0.1, maxParticles=count, loop=False, duration=0.1, playOnAwake=False,
            coneAngle=cone, gravityModifier=gravity), comp("ParticleSystemRenderer")])
    flash = obj("Flash", components=[
        comp("MeshRenderer", mesh="quad", meshSize=[2.2, 2.2, 0], materials=[scenery_material_path("warning_light")]),
        comp("BBFull", RotSpeed=240.0)])
    return {"objects": [obj("Explosion", tag="EF", components=[comp("DestroyEffect", duration=2.5)], children=[
        part("Fireball", (1.0, 0.55, 0.15, 1), 60, 6.0, 0.6, 0.5, 60.0),
        part("Smoke", (0.25, 0.24, 0.22, 0.8), 40, 2.0, 2.0, 0.9, 40.0, -0.05),
        part("Debris", (0.3, 0.28, 0.25, 1), 30, 9.0, 1.2, 0.08, 50.0, 1.0),
        part("Shockwave", (0.8, 0.75, 0.6, 0.6), 50, 7.0, 0.4, 0.35, 88.0),
        flash])]}


def breakable_template(kind):
    """A breakable prop that shatters as the player walks into it. The trap volume round it holds the
    intact piece: when the player enters, the volume goes and takes the piece with it, and the pieces
    burst out (a breakable already broken, so it goes once its pieces have fallen). The root only
    groups the parts for placing; it dissolves when the map loads so each part goes its own way."""
    if kind == "GlassPane":
        width, height, depth = 1.6, 2.2, 0.03
        piece = obj("Pane", tag="Glass", position=[0, num(height / 2), 0], components=[
            comp("MeshRenderer", mesh="box", meshSize=[width, height, depth], materials=[scenery_material_path("glass")])])
        bits = dict(colour=[0.75, 0.9, 0.95, 0.8], size=0.05, count=40, speed=2.5, life=0.9, cone=70.0)
        sound = "sounds/world/glass_break.wav"
        trap_size = [width + 0.4, height, 1.6]
    else:
        width = height = depth = 0.9
        # Solid to shots and to the player, but on a kinematic body: the navigation mesh is baked once,
        # and a crate that breaks must leave no hole in it (bodies are left out of the bake).
        piece = obj("Crate", tag="Wood", layer=29, position=[0, num(height / 2), 0], components=[
            comp("MeshRenderer", mesh="box", meshSize=[width, height, depth], materials=[material_path("wood")]),
            comp("BoxCollider", size=[width, height, depth]),
            comp("Rigidbody", isKinematic=True)])
        bits = dict(colour=[0.56, 0.4, 0.24, 1], size=0.08, count=30, speed=3.0, life=1.0, cone=80.0)
        sound = "sounds/world/wood_break.wav"
        trap_size = [width + 1.0, height + 0.6, depth + 1.0]
    trap_name, pieces_name = kind + "Trap", kind + "Pieces"
    trap = obj(trap_name, tag="MAP", position=[0, num(trap_size[1] / 2), 0], components=[
        comp("BoxCollider", size=vec(trap_size), isTrigger=True),
        comp("MonsterTrigger", npcsToTrigger=[f"@{kind}/{pieces_name}"])], children=[
        dict(piece, transform={"position": [0, num(height / 2 - trap_size[1] / 2), 0]})])
    pieces = obj(pieces_name, tag="MAP", active=False, position=[0, num(height / 2), 0], rotation=[-60, 0, 0], components=[
        comp("ParticleSystem", startSize=bits["size"], startSpeed=bits["speed"], startColor=bits["colour"],
             startLifetime=bits["life"], emissionRate=bits["count"] / 0.05, maxParticles=bits["count"], loop=False,
             duration=0.05, playOnAwake=True, coneAngle=bits["cone"], gravityModifier=1.0),
        comp("ParticleSystemRenderer"),
        comp("BreakableObject", broken=True),
        comp("AudioSource", clip=sound, playOnAwake=True, spatialBlend=1.0, minDistance=2.0, maxDistance=40.0,
             rolloffMode=1)])
    return {"objects": [obj(kind, components=[comp("RemoveTemplateRoot",
                                                   children=[f"@{kind}/{trap_name}", f"@{kind}/{pieces_name}"])],
                            children=[trap, pieces])]}


def barrel_fuse_clip():
    """A burning barrel's fuse: it swells a little and goes off after three seconds."""
    return {"name": "BarrelFuse", "length": 3.0, "wrapMode": "once",
            "curves": [{"property": "localScale.y", "interpolation": "smooth",
                        "keys": [[0, 1], [1.5, 1.04], [2.8, 1.1], [3.0, 1.0]]}],
            "events": [{"time": 3.0, "function": "Detonate"}]}


def turntable_idle_clip():
    """The turntable's idle bob (its clip "idle1" loops)."""
    return {"name": "idle1", "length": 2.0, "wrapMode": "loop",
            "curves": [{"path": "Display", "property": "localPosition.y", "interpolation": "smooth",
                        "keys": [[0, 0.9], [1.0, 1.0], [2.0, 0.9]]}]}


def scenery_files():
    files = {path: compact(breakable_template(kind)) for kind, path in BREAKABLE_TEMPLATES.items()}
    files.update({EXPLOSION_TEMPLATE: compact(explosion_template()),
             FUSE_CLIP: json.dumps(barrel_fuse_clip(), indent=2),
             TURNTABLE_CLIP: json.dumps(turntable_idle_clip(), indent=2)})
    for kind, colour in SCENERY_MATERIALS.items():
        title = "".join(part.capitalize() for part in kind.split("_"))
        shader = "Transparent" if colour[3] < 1 else "Standard"  # the glass is seen through
        files[scenery_material_path(kind)] = compact({"name": f"Scenery{title}", "shader": shader,
                                                      "colors": {"_Color": list(colour)}})
    return files


def map_template_path(n):
    return f"templates/maps/map{n}.json"


def weapon_template_path(sprite):
    return f"templates/weapons/{sprite}.json"


def effect_template_path(file_name):
    return f"templates/effects/{file_name}.json"


def weapon_sprites(data_dir):
    """The catalogue's sprite names in weapon-index order (they also name the weapon models)."""
    import xml.etree.ElementTree as ET
    root = ET.parse(os.path.join(data_dir, "Weapons.xml")).getroot()
    return [item.findtext("spriteName") for item in root]


def weapon_model(index, sprite, kind):
    """A grey-box weapon model: a box sized by the weapon's kind; the grenade slot is a sphere. Each gun
    carries its sound controller."""
    from gen_sounds import controller_component
    from gen_weapons import MODEL_SIZE
    if kind in MODEL_SIZE:
        renderer = comp("MeshRenderer", mesh="box", meshSize=MODEL_SIZE[kind], materials=[material_path("metal")])
    else:
        renderer = comp("MeshRenderer", mesh="sphere", meshSize=[0.08, 0.08, 0.08],
                        materials=[material_path("metal_olive")])
    components = [renderer]
    controller = controller_component(index)
    if controller:
        components.append(comp(controller[0], **controller[1]))
    return {"objects": [obj(sprite, components=components)]}


# The spawner's effects grow with the screen: their size and speed are written per unit of the 800-wide
# design screen, and the effect's adapter multiplies them by the screen's scale of it when it starts.
EFFECT_DESIGN_WIDTH = 800.0
EFFECT_PARTICLE_SIZE = 0.06  # m on the design screen


def effect_template(file_name, colour, count, speed, lifetime):
    """A one-burst particle effect tagged "EF" (the mission start's clean-up removes leftovers), scaled to
    the screen, that removes itself once its particles have died."""
    return {"objects": [obj(file_name, tag="EF", components=[comp(
        "ParticleSystem", startSize=EFFECT_PARTICLE_SIZE / EFFECT_DESIGN_WIDTH, startSpeed=speed / EFFECT_DESIGN_WIDTH,
        startColor=list(colour), startLifetime=lifetime, emissionRate=count / 0.1, maxParticles=count, loop=False,
        duration=0.1, playOnAwake=True, coneAngle=45.0, gravityModifier=0.5), comp("EffectAdapte"),
        comp("DestroyEffect", duration=lifetime + 0.1)])]}


def decoy_template():
    """The decoy, tagged "Egg" as the mission start's clean-up expects: thrown with a rigid body, it keeps
    its own tilt and spin (Egg), so the body does not tumble."""
    return {"objects": [obj("Egg", tag="Egg", components=[
        comp("MeshRenderer", mesh="cylinder", meshSize=[0.12, 0.3, 0.12], materials=[material_path("metal_yellow")]),
        comp("CapsuleCollider", radius=0.06, height=0.3),
        comp("Rigidbody", mass=0.3, freezeRotation=True),
        comp("Egg")])]}


def projectile_template():
    """The visual-only round an enemy fires: a short glowing streak that flies, ignores its sender and stops
    at the first wall."""
    return {"objects": [obj("Projectile", components=[comp("Projectile", speed=60.0, lifeTime=2.0)], children=[
        obj("Streak", position=[0, 0, -0.2], components=[
            comp("MeshRenderer", mesh="box", meshSize=[0.025, 0.025, 0.4],
                 materials=["materials/muzzle_flash.json"])])])]}


def sdk_loading_template():
    """The SDK's modal loading overlay: a touch-blocking dimmer over everything, a spinner and a text."""
    def rect(type_name, anchor, size, depth, **fields):
        return comp(type_name, anchorMin=anchor, anchorMax=anchor, pivot=[0.5, 0.5, 0], size=size, depth=depth,
                    **fields)
    centre = [0.5, 0.5, 0]
    dimmer = comp("UISprite", anchorMin=[0, 0, 0], anchorMax=[1, 1, 0], size=[0, 0, 0], color=[0, 0, 0, 0.6],
                  depth=0, blocksTouches=True)
    return {"objects": [obj("SdkLoading", components=[comp("Canvas", sortingOrder=100), comp("SdkLoading")],
                            children=[obj("ImgLoading", components=[dimmer], children=[
                                obj("ImgLoadBg", position=[0, 30, 0],
                                    components=[rect("UISprite", centre, [96, 96, 0], 1, color=[0.1, 0.1, 0.1, 0.9])],
                                    children=[obj("ImgLoad", components=[
                                        rect("UISprite", centre, [48, 12, 0], 2, color=[1, 1, 1, 1])])]),
                                obj("TxtLoading", position=[0, -50, 0], components=[
                                    rect("UILabel", centre, [480, 40, 0], 3, fontSize=24, alignment=1)])])])]}


def map_template(n, geometry):
    """Map n's geometry under one root tagged "MAP" (what the maps registry's clean-up removes)."""
    return {"objects": [obj(f"Map{n}", tag="MAP", children=geometry)]}


def split_map(level):
    """The map's scene objects (spawn and point trees, light) and its geometry, which is the template."""
    kept, geometry = [], []
    for o in level.scene_objects():
        (kept if o["name"] in MAP_SCENE_OBJECTS else geometry).append(o)
    return kept, geometry


def game_res(sprites):
    fields = {
        "weapons": [weapon_template_path(s) for s in sprites],
        "maps": [map_template_path(n) for n in MAP_TEMPLATES_BY_INDEX],
        "fireEffect": "@Games/FireEffect",
        "decoy": DECOY_TEMPLATE,
        "lineEf": "@Games/LineEf",
        "ProjectileTemplate": PROJECTILE_TEMPLATE,
    }
    fields.update({field: effect_template_path(e[0]) for field, e in EFFECTS.items()})
    return comp("GameResR", **fields)


def game_res_children():
    """The scene objects the resource holder points at: the muzzle fire and the tracer line."""
    return [
        obj("FireEffect", components=[comp(
            "ParticleSystem", startSize=0.08, startSpeed=0.5, startColor=[1, 0.7, 0.2, 1], startLifetime=0.05,
            emissionRate=0.0, maxParticles=6, loop=False, duration=0.05, playOnAwake=False, coneAngle=20.0)]),
        # The tracer's original stays hidden; the kit's pool shows its copies.
        obj("LineEf", active=False, components=[
            comp("LineRenderer", startWidth=0.02, endWidth=0.008, startColor=[1.0, 0.9, 0.6, 0.9],
                 endColor=[1.0, 0.8, 0.4, 0.3], useWorldSpace=False),
            comp("TracerLine", duration=0.08, maxDistance=200.0)]),
    ]


def resource_templates(data_dir):
    from gen_weapons import WEAPON_KINDS
    files = {DECOY_TEMPLATE: decoy_template(), PROJECTILE_TEMPLATE: projectile_template()}
    for index, (sprite, kind) in enumerate(zip(weapon_sprites(data_dir), WEAPON_KINDS)):
        files[weapon_template_path(sprite)] = weapon_model(index, sprite, kind)
    for file_name, colour, count, speed, lifetime in EFFECTS.values():
        files[effect_template_path(file_name)] = effect_template(file_name, colour, count, speed, lifetime)
    return files


def mission_scene(n, sprites):
    kept, _ = split_map(MAPS[n]())
    return {"objects": [
        obj("Games", tag="Games", children=game_res_children(), components=[
            comp("GameSoundResPlayR", **mission_bank_fields()),
            game_res(sprites),
            comp("MoveR"),
            comp("EffectsManagerR"),
            # Rest offsets of the crosshair bars (top, bottom, left, right) in canvas units.
            comp("ArmR", preArmsPos=[6, -6, -6, 6]),
        ]),
        obj("GameSoundManagerPlay", components=[comp("GameSoundManagerPlay")]),
        obj("UI Root", components=[comp("AdjustGui")]),
        {"template": "templates/TouchControls.json", "name": "TouchControls"},
        obj("LoadGame", components=[comp("LoadGame", game="templates/GamePlay.json")]),
        scene_look(n),
    ] + kept + [{"template": map_template_path(n), "name": f"Map{n}"}]}


def menu_scene():
    return {"objects": [
        obj("GameR", components=[comp("GameR")]),
        obj("Games", tag="Games", components=[comp("GameSoundResR", **menu_bank_fields())]),
        obj("GameSoundManager", components=[comp("GameSoundManager")]),
        obj("LoadLevelUnDestroy", components=[comp("LoadLevelUnDestroy")]),
        # The ad glue: shows the banner when the menu starts (missions hide it); the video game id is
        # the release configuration's (data/services.json).
        obj("Ads", components=[comp("Ads"), comp("RewardVideoAds", androidGameId="ssq-video-5521")]),
        # The screens' widget trees come from tools/gen_screens.py.
        {"template": "templates/ui/Hub.json", "name": "UI Root"},
    ]}


def classic_menu_scene():
    """The older mode, armory, map and level screens, in a scene of their own."""
    return {"objects": [
        obj("Games", tag="Games", components=[comp("GameSoundResR", **menu_bank_fields())]),
        {"template": "templates/ui/Classic.json", "name": "UI Root"},
    ]}


# ---- The mode managers of the mission overlay, with the templates each spawns ----------------------


# The enemy templates come from the enemies' own generators; a manager lists only those already
# written, so the scenes never name a missing file (and fill in once the templates are there).
ENEMY_DATA_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")


def existing_templates(paths):
    return [p for p in paths if os.path.exists(os.path.join(ENEMY_DATA_DIR, p))]


def gangster_templates(cls):
    """The gangster template arrays by gun of a terrorist class."""
    return {f"gangster{gun}": existing_templates([f"templates/terrorists/{cls}_{gun}.json"])
            for gun in ("AK47", "M4")}


def level_manager():
    """The level mission's manager."""
    return comp("LevelModeManager", **gangster_templates("TerroristForLevel"))


def break_bomb_manager():
    """The bomb-defusal mission's manager: its gangsters, and the bomb it places."""
    return comp("BreakBombModeManager", **gangster_templates("TerroristForBreakBomb2"),
                bombPref="templates/missions/BreakBomb.json")


def hostage_rescue_manager():
    """The hostage-rescue mission's manager: its gangsters, and the hostage it places."""
    return comp("HostageRescueModeManager", **gangster_templates("TerroristForResuedHostage2"),
                hostagePref="templates/missions/Hostage.json")


def competitive_manager():
    """The competitive mission's manager (also the sniper and knife missions)."""
    return comp("GangsterQModeManager", **gangster_templates("Terrorist2"))


def elite_manager():
    """The elite mission's manager. A zombie's template index is its look (Zombie1, Zombie2, Boss), so
    the zombies are listed all together or not at all."""
    zombies = [f"templates/zombies/{look}.json" for look in ("Zombie1", "Zombie2", "Boss")]
    if existing_templates(zombies) != zombies:
        zombies = []
    return comp("EliteQModeManager", zombies=zombies, **gangster_templates("TerroristForElite"))


def zombie_manager():
    """The zombie mission's manager with its zombie templates and its crystal, and the watcher of the
    crystal. The crystal stands at each map's first bomb place: a spot on the walkable floor that the
    map keeps for an objective, away from the player's spawns."""
    from gen_zombies import zombie_manager_fields
    spots = [vec(MAPS[n]().points["BombBreak"][0]) for n in sorted(MAPS)]
    return [comp("ZombieQModeManager", **zombie_manager_fields(spots)), comp("TargetCamera", rotationSpeed=30.0)]


def mode_managers():
    return [level_manager(), break_bomb_manager(), hostage_rescue_manager(), competitive_manager(),
            elite_manager(), *zombie_manager()]


def gameplay_root():
    return {"objects": [
        obj("GamePlay", tag="GamePlay", components=[comp("GamePlayR")], children=[
            obj("Modes", components=mode_managers()),
            # The HUD, the notices, the pause and the result screens (tools/gen_hud.py).
            {"template": "templates/ui/Hud.json", "name": "HUD"},
            {"template": "templates/PlayerRig.json", "name": "PlayerRig"},
        ]),
    ]}


# ---- Output -----------------------------------------------------------------------------------------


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


def outputs(data_dir):
    files = {"scenes/UI2.json": json.dumps(menu_scene(), indent=2),
             "scenes/ClassicMenu.json": json.dumps(classic_menu_scene(), indent=2),
             "templates/GamePlay.json": json.dumps(gameplay_root(), indent=2),
             "templates/SdkLoading.json": compact(sdk_loading_template())}
    sprites = weapon_sprites(data_dir)
    for n in SPAWN_COUNTS:
        files[f"scenes/map{n}.json"] = compact(mission_scene(n, sprites))
        files[map_template_path(n)] = compact(map_template(n, split_map(MAPS[n]())[1]))
    for path, doc in resource_templates(data_dir).items():
        files[path] = compact(doc)
    for kind, (_, _, colour) in SURFACES.items():
        files[material_path(kind)] = compact(material_doc(kind, colour))
    water = material_doc("water", WATER_COLOUR)
    water["floats"] = {"_WaveScale": 0.12}
    water["vectors"] = {"WaveSpeed": [19, 9, -16, -7]}
    files[material_path("water")] = compact(water)
    files.update(scenery_files())
    return {path: text + "\n" for path, text in files.items()}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--out", default=os.path.join(here, "..", "data"))
    parser.add_argument("--check", action="store_true", help="compare with --out instead of writing")
    args = parser.parse_args()
    stale = []
    for path, text in outputs(args.out).items():
        full = os.path.join(args.out, path)
        if args.check:
            try:
                with open(full, encoding="utf-8") as f:
                    if f.read() != text:
                        stale.append(path)
            except OSError:
                stale.append(path)
            continue
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)
    if stale:
        print("generated content out of date (run tools/gen_content.py): " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
