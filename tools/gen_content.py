#!/usr/bin/env python3
"""Writes the menu scene, the six mission scenes and the gameplay root template under data/.

The output is committed; tests/content checks it is in sync: tools/gen_content.py --check DIR.
Usage: tools/gen_content.py [--out DATA_DIR]
"""
import argparse
import json
import math
import os
import sys

# Player spawn points per map number (the maps registry's table: maps 5 and 6 have none).
SPAWN_COUNTS = {1: 5, 2: 6, 3: 5, 4: 5, 5: 0, 6: 0}
FREE_POINTS = 8
HIDE_POINTS = 4
BOMB_POINTS = 3


def obj(name, tag=None, layer=None, active=None, position=None, rotation=None, components=None, children=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if active is not None:
        o["active"] = active
    if position is not None or rotation is not None:
        t = {}
        if position is not None:
            t["position"] = position
        if rotation is not None:
            t["rotation"] = rotation
        o["transform"] = t
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def comp(type_name, **fields):
    c = {"type": type_name}
    if fields:
        c["fields"] = fields
    return c


def ring(prefix, count, radius, height=0.0, start=0):
    """Points on a circle, facing its centre, so spawns and hiding places spread over the map."""
    points = []
    for i in range(count):
        a = 2 * math.pi * i / max(count, 1)
        x, z = round(radius * math.cos(a), 2), round(radius * math.sin(a), 2)
        yaw = round((math.degrees(math.atan2(-x, -z))) % 360, 1)
        points.append(obj(f"{prefix}{i + start}", position=[x, height, z], rotation=[0, yaw, 0]))
    return points


def menu_scene():
    return {"objects": [
        obj("GameR", components=[comp("GameR")]),
        obj("Games", tag="Games", components=[comp("GameSoundResR")]),
        obj("LoadLevelUnDestroy", components=[comp("LoadLevelUnDestroy")]),
        obj("UI Root", components=[
            comp("AdjustGui"),
            comp("MenuVesk", menuObj="@UI Root/Menu"),
            comp("StoreVesk"),
            comp("Loading", loadObj="@UI Root/Loading"),
        ], children=[
            obj("Menu", active=False),
            obj("Store", active=False),
            obj("Loading", active=False),
        ]),
    ]}


def mission_scene(n):
    spawn_children = []
    if SPAWN_COUNTS[n] > 0:
        spawn_children.append(obj(f"Map{n}", children=ring("PlayerPos", SPAWN_COUNTS[n], 6.0, 1.0)))
    gangster_points = obj(f"Map{n}", children=[
        obj("FreePoint", children=ring("Point", FREE_POINTS, 20.0)),
        obj("HidePoint", children=ring("Point", HIDE_POINTS, 12.0)),
        obj("BombBreak", children=ring("Point", BOMB_POINTS, 15.0)),
    ])
    return {"objects": [
        obj("Games", tag="Games", components=[
            comp("GameSoundResPlayR"),
            comp("GameResR", weapons=[], maps=[]),
            comp("MoveR"),
            comp("EffectsManagerR"),
            comp("ArmR"),
        ]),
        obj("UI Root", components=[comp("AdjustGui")]),
        obj("LoadGame", components=[comp("LoadGame", game="templates/GamePlay.json")]),
        obj("PlayerPosition", tag="PlayerPosition", children=spawn_children),
        obj("GenerateGangstersPoints", tag="GenerateGangstersPoints", children=[gangster_points]),
        obj("Ground", tag="Dirt", layer=31, position=[0, 0, 0]),
    ]}


def gameplay_root():
    modes = ["LevelModeManager", "BreakBombModeManager", "HostageRescueModeManager", "GangsterQModeManager",
             "EliteQModeManager", "ZombieQModeManager"]
    return {"objects": [
        obj("GamePlay", tag="GamePlay", components=[comp("GamePlayR")], children=[
            obj("Modes", components=[comp(m) for m in modes]),
            obj("HUD", components=[comp("PlayUI", playUI="@GamePlay/HUD/Panel")], children=[
                obj("Panel", active=False),
            ]),
            obj("PlayerObj", tag="Player", position=[0, 1, 0], children=[
                obj("MainCamera", tag="FPSCamera", position=[0, 0.8, 0], components=[comp("SmoothMouseLook")]),
            ]),
        ]),
    ]}


def outputs():
    files = {"scenes/UI2.json": menu_scene(), "templates/GamePlay.json": gameplay_root()}
    for n in SPAWN_COUNTS:
        files[f"scenes/map{n}.json"] = mission_scene(n)
    return {path: json.dumps(doc, indent=2) + "\n" for path, doc in files.items()}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--out", default=os.path.join(here, "..", "data"))
    parser.add_argument("--check", action="store_true", help="compare with --out instead of writing")
    args = parser.parse_args()
    stale = []
    for path, text in outputs().items():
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
