"""Builders shared by the content generators: scene objects and components in the engine's JSON format
(engine/scene/SceneLoader.h)."""


def obj(name, tag=None, layer=None, active=None, position=None, rotation=None, components=None, children=None):
    """One scene object; keys left at their defaults are not written."""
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
    """One component with its content fields."""
    c = {"type": type_name}
    if fields:
        c["fields"] = fields
    return c


def generator_main(description, outputs, tool_name, argv=None):
    """The command line every content generator takes: --out DIR (the data folder by default) and
    --check (compare instead of writing). `outputs()` gives path under out -> bytes. Returns the exit code."""
    import argparse
    import os

    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--out", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"))
    parser.add_argument("--check", action="store_true", help="compare with --out instead of writing")
    args = parser.parse_args(argv)
    return write_or_check(args.out, outputs(), args.check, tool_name)


def write_or_check(out_dir, files, check, tool_name):
    """Writes generated files (path under out_dir -> bytes), or with `check` lists the stale ones.
    Returns the process exit code: 1 when a checked file is out of date."""
    import os
    import sys

    stale = []
    for rel, data in sorted(files.items()):
        path = os.path.join(out_dir, rel)
        if check:
            try:
                with open(path, "rb") as f:
                    if f.read() != data:
                        stale.append(rel)
            except OSError:
                stale.append(rel)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
    if stale:
        print(f"out of date (run tools/{tool_name}): " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0
