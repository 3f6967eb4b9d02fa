#!/usr/bin/env python3
"""Crash safety of the saved game, on the real game process.

Two parts:

1. Damaged store files: the headless game is started on a truncated, a garbage, two wrong-schema and
   a zero-length store file, and on one whose entry holds a value of the wrong type. Each must start
   from defaults (the entry: its default) with the bad file set aside and a log line naming why; the
   zero-length file is logged and used; the game exits cleanly.

2. Kills: RUNS times, the headless game plays and saves - in the store hub it buys weapons and
   magazines and upgrades its defence, then starts a mission from the level tab that the player-side
   driver plays to the end and the result screen pays out - and is killed with SIGKILL at a random
   moment. The game journals each state its store loads or commits (--store-journal, one JSON line
   each, written before the commit). After every kill the next start opens the store and journals
   what it loaded, which must be exactly the last state saved before the kill or the one before it,
   and nothing else; no file may be set aside, and a run that ends by itself must end cleanly.

    python3 tools/store_crash_test.py --game build/default/app/game --runs 200

Everything lives in a scratch folder (--work, default: a new folder beside this program's working
directory) that is removed at the end unless --keep is given or a check failed.
"""

import argparse
import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FRAMES = 2400  # 40 s of game time: the hub, the mission load, a level-1 mission and its payout


class Failure(Exception):
    pass


def read_journal(path):
    """The journal's lines as (event, values); a line cut short cannot be (one write() each)."""
    if not os.path.exists(path):
        return []
    entries = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            try:
                doc = json.loads(line)
            except json.JSONDecodeError as e:
                raise Failure(f"{path}:{number}: not a whole journal line ({e})")
            entries.append((doc["event"], doc["values"]))
    return entries


def weapon_sprites():
    root = ET.parse(os.path.join(ROOT, "data", "Weapons.xml")).getroot()
    return [w.findtext("spriteName") for w in root.iter("weapon")]


def hub_script(state, rng, sprites):
    """Presses a player could make in the hub with this saved state, then a mission from the level tab."""
    # Only what the saved state says: a weapon without its key yet is left alone.
    def weapons(owned):
        return [k for k, s in enumerate(sprites, 1) if state.get("W.active" + s, [2, ""])[1] == owned]
    owned, unowned = weapons("true"), weapons("false")
    lines = ["wait 0.5", "button PlayBtn", "wait 0.2"]
    for _ in range(rng.randint(1, 3)):
        if unowned and rng.random() < 0.5:
            k = rng.choice(unowned)
            unowned.remove(k)  # bought now, or too dear: either way not offered twice
            lines += [f"button WeaponW{k}", "button BuyBtn"]
        elif owned:
            lines += [f"button WeaponW{rng.choice(owned)}", "button BuyClipBtn"]
        lines.append(f"wait {rng.uniform(0.05, 0.3):.2f}")
    lines += ["button SettingBtn", f"button {rng.randint(1, 9)}", "button Upgrade", "wait 0.2",
              "button LevelBtn", f"button mission0{rng.randint(1, 2)}", "button Level1"]
    return "\n".join(lines) + "\n"


class Game:
    def __init__(self, exe, work):
        self.exe = exe
        self.work = work
        self.home = os.path.join(work, "home")  # the SDK's own files stay in the scratch folder too
        os.makedirs(self.home, exist_ok=True)

    def start(self, store, journal, log, extra=()):
        args = [self.exe, "--headless", "--store", store, "--store-journal", journal, *extra]
        env = dict(os.environ, XDG_DATA_HOME=self.home)
        return subprocess.Popen(args, stdout=log, stderr=subprocess.STDOUT, env=env, cwd=self.work)

    def run(self, store, journal, log_path, extra=(), timeout=120):
        with open(log_path, "wb") as log:
            process = self.start(store, journal, log, extra)
            code = process.wait(timeout=timeout)
        with open(log_path, encoding="utf-8", errors="replace") as f:
            return code, f.read()


def aside_files(folder):
    return sorted(n for n in os.listdir(folder) if ".corrupt-" in n)


# ---- Part 1: damaged store files --------------------------------------------------------------------


def valid_store(game, folder):
    """A store the game itself wrote: a run in the hub."""
    store = os.path.join(folder, "valid.db")
    code, log = game.run(store, os.path.join(folder, "valid.jsonl"), os.path.join(folder, "valid.log"),
                         ["--frames", "30"])
    if code != 0:
        raise Failure(f"the game could not make a store (exit {code}):\n{log[-2000:]}")
    with open(store, "rb") as f:
        return f.read()


def raw_store(path, sql):
    db = sqlite3.connect(path)
    db.executescript(sql)
    db.commit()
    db.close()


def check_damaged_stores(game, work):
    folder = os.path.join(work, "damaged")
    os.makedirs(folder)
    valid = valid_store(game, folder)
    cases = [
        # name, how the file is made, what the log must say, whether it is set aside
        ("truncated", lambda p: open(p, "wb").write(valid[: len(valid) // 2]), "is not a readable store", True),
        ("truncated header", lambda p: open(p, "wb").write(valid[:60]), "is not a readable store", True),
        ("garbage", lambda p: open(p, "wb").write(bytes(range(256)) * 40), "is not a readable store", True),
        ("other tables", lambda p: raw_store(p, "CREATE TABLE scores(name TEXT, points INTEGER);"
                                              "INSERT INTO scores VALUES('x', 1);"),
         'no "entries" table', True),
        ("wrong columns", lambda p: raw_store(p, "CREATE TABLE entries(id INTEGER); INSERT INTO entries VALUES(1);"),
         "wrong columns", True),
        ("zero length", lambda p: open(p, "wb").close(), "is empty (zero bytes); starting from defaults", False),
    ]
    for name, make, logged, set_aside in cases:
        case = os.path.join(folder, name.replace(" ", "_"))
        os.makedirs(case)
        store = os.path.join(case, "store.db")
        make(store)
        with open(store, "rb") as f:
            before = f.read()
        journal = os.path.join(case, "journal.jsonl")
        code, log = game.run(store, journal, os.path.join(case, "game.log"), ["--frames", "30"])
        where = f"damaged store \"{name}\""
        if code != 0:
            raise Failure(f"{where}: the game exited with {code}:\n{log[-2000:]}")
        if logged not in log:
            raise Failure(f"{where}: no log line with \"{logged}\":\n{log[:3000]}")
        aside = aside_files(case)
        if set_aside:
            if len(aside) != 1 or "moved aside to" not in log:
                raise Failure(f"{where}: the file was not set aside once ({aside})")
            with open(os.path.join(case, aside[0]), "rb") as f:
                if f.read() != before:
                    raise Failure(f"{where}: the file set aside is not the damaged file")
        elif aside:
            raise Failure(f"{where}: set aside although nothing was wrong with it ({aside})")
        opened = read_journal(journal)
        if not opened or opened[0] != ("open", {}):
            raise Failure(f"{where}: the game did not start from defaults: {opened[:1]}")
        if not any(event == "save" and values for event, values in opened):
            raise Failure(f"{where}: the fresh store was never saved")
        print(f"damaged store {name}: ok", flush=True)

    # A whole store whose one entry holds a value of another type: that entry reads as its default.
    case = os.path.join(folder, "wrong_type")
    os.makedirs(case)
    store = os.path.join(case, "store.db")
    with open(store, "wb") as f:
        f.write(valid)
    raw_store(store, "UPDATE entries SET value = 'lots' WHERE key = 'W.clipsTrg42';")
    journal = os.path.join(case, "journal.jsonl")
    code, log = game.run(store, journal, os.path.join(case, "game.log"), ["--frames", "30"])
    opened = read_journal(journal)
    if code != 0 or 'entry "W.clipsTrg42" has type 0 and a value that does not match it' not in log:
        raise Failure(f"wrong-type entry: exit {code}, no warning:\n{log[:3000]}")
    if not opened or "W.clipsTrg42" in opened[0][1] or len(opened[0][1]) < 10 or aside_files(case):
        raise Failure("wrong-type entry: it was loaded, or the whole file was set aside")
    print("damaged store wrong-type entry: ok", flush=True)


# ---- Part 2: killed while playing and saving --------------------------------------------------------


def check_kills(game, work, runs, rng):
    folder = os.path.join(work, "kills")
    os.makedirs(folder)
    store = os.path.join(folder, "store.db")
    sprites = weapon_sprites()
    # The states the store may hold now: one after a clean end, the last two saved after a kill.
    allowed = [{}]
    state = {}  # the state last seen loaded (the scripts are written from it)
    full_run = None  # seconds a run takes to its end: the first run is not killed, to learn it
    kills = ends = saves = 0
    for run in range(runs + 2):
        last = run == runs + 1  # one more start, not killed, to check the last kill
        journal = os.path.join(folder, f"run{run}.jsonl")
        log_path = os.path.join(folder, f"run{run}.log")
        script = os.path.join(folder, f"run{run}.txt")
        with open(script, "w") as f:
            f.write(hub_script(state, rng, sprites))
        extra = ["--frames", "1" if last else str(FRAMES), "--script", script, "--autoplay", "win",
                 "--seed", str(rng.randrange(1 << 31))]
        delay = None if last or full_run is None else rng.uniform(0.0, full_run * 1.05)
        began = time.monotonic()
        with open(log_path, "wb") as log:
            process = game.start(store, journal, log, extra)
            try:
                code = process.wait(timeout=delay)
            except subprocess.TimeoutExpired:
                process.send_signal(signal.SIGKILL)
                code = process.wait()
        took = time.monotonic() - began
        entries = read_journal(journal)
        where = f"run {run} (journal {journal})"

        if entries:
            event, loaded = entries[0]
            if event != "open":
                raise Failure(f"{where}: the first line is a {event}, not the store's open")
            if loaded not in allowed:
                raise Failure(f"{where}: the store opened with a state that was never saved whole:\n"
                              + describe_difference(loaded, allowed))
            state = loaded
        if aside_files(folder):
            raise Failure(f"{where}: the store was set aside: {aside_files(folder)}")

        saved = [values for event, values in entries[1:]]
        saves += len(saved)
        if entries and any(event != "save" for event, _ in entries[1:]):
            raise Failure(f"{where}: the store was opened twice in one run")
        if code == -signal.SIGKILL:
            kills += 1
            if saved:
                allowed = [saved[-1], saved[-2] if len(saved) > 1 else state]
            elif entries:
                allowed = [state]
            # Killed before the store opened: it holds what it held.
        else:
            if code != 0:
                with open(log_path, encoding="utf-8", errors="replace") as f:
                    raise Failure(f"{where}: the game exited with {code}:\n{f.read()[-3000:]}")
            if not entries:
                raise Failure(f"{where}: ended without opening the store")
            ends += 1
            allowed = [saved[-1] if saved else state]
            if not last:
                full_run = took if full_run is None else full_run * 0.8 + took * 0.2
    print(f"{runs} kills asked: {kills} killed, {ends - 2} ran to the end first, {saves} saves journalled; "
          "every start found the last state saved or the one before", flush=True)


def describe_difference(loaded, allowed):
    lines = []
    for n, want in enumerate(allowed):
        diff = sorted(k for k in set(loaded) | set(want) if loaded.get(k) != want.get(k))
        shown = ", ".join(f"{k}: {loaded.get(k)} vs {want.get(k)}" for k in diff[:8])
        lines.append(f"  against allowed state {n}: {len(diff)} keys differ ({shown})")
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", required=True, help="the game executable")
    parser.add_argument("--runs", type=int, default=200, help="game processes killed (default 200)")
    parser.add_argument("--seed", type=int, default=None, help="seed of the kill moments and presses")
    parser.add_argument("--work", default=None, help="scratch folder (made and removed)")
    parser.add_argument("--keep", action="store_true", help="keep the scratch folder")
    parser.add_argument("--skip-damaged", action="store_true", help="only the kills")
    args = parser.parse_args()

    seed = args.seed if args.seed is not None else random.randrange(1 << 31)
    work = args.work or tempfile.mkdtemp(prefix="store_crash_", dir=os.getcwd())
    if args.work:
        shutil.rmtree(work, ignore_errors=True)
        os.makedirs(work)
    game = Game(os.path.abspath(args.game), work)
    print(f"store crash test: seed {seed}, scratch {work}", flush=True)
    try:
        if not args.skip_damaged:
            check_damaged_stores(game, work)
        check_kills(game, work, args.runs, random.Random(seed))
    except Failure as e:
        print(f"FAILED (seed {seed}): {e}\nscratch folder kept: {work}", file=sys.stderr)
        return 1
    if not args.keep:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
