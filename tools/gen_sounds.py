#!/usr/bin/env python3
"""Writes the game's synthesised sounds under data/sounds/: the menu and mission sound banks' clips,
the weapon models' shot and reload clips, the enemies' guns and voices, the hostage's voices, the
blasts, splashes and pickups, and the music loops. (The first-person rig's own sounds come from
gen_player_rig.py.)

Every clip is built here from noise bursts, filtered noise, tones and envelopes, mono 22050 Hz 16-bit,
from fixed seeds, so the output is the same on every run. Output is committed; --check compares it with
what this script would write and checks that every sound path named by the content exists (exit 1 on
a difference or a missing file).
Usage: tools/gen_sounds.py [--out DATA_DIR] [--check]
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

from contentlib import write_or_check

RATE = 22050
TAU = 2 * math.pi


# ---- Building blocks -------------------------------------------------------------------------------

def wav_bytes(samples):
    buf = io.BytesIO()
    with wave.open(buf, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(s * 32767)))) for s in samples))
    return buf.getvalue()


def n_of(seconds):
    return int(RATE * seconds)


def silence(seconds):
    return [0.0] * n_of(seconds)


def mix(*layers):
    """Sums layers of different lengths."""
    out = [0.0] * max(len(layer) for layer in layers)
    for layer in layers:
        for i, s in enumerate(layer):
            out[i] += s
    return out


def at(offset, samples, total=None):
    """`samples` starting `offset` seconds in."""
    out = silence(offset) + list(samples)
    if total is not None:
        out = (out + silence(total))[:n_of(total)]
    return out


def gain(samples, g):
    return [s * g for s in samples]


def normalise(samples, peak=0.85):
    top = max((abs(s) for s in samples), default=0.0)
    return samples if top == 0 else [s * peak / top for s in samples]


def decay_env(seconds, decay, attack=0.002):
    n = n_of(seconds)
    a = max(1, n_of(attack))
    return [min(1.0, i / a) * math.exp(-(i / RATE) / decay) for i in range(n)]


def adsr(seconds, attack, release, sustain=1.0):
    n = n_of(seconds)
    a, r = max(1, n_of(attack)), max(1, n_of(release))
    out = []
    for i in range(n):
        e = sustain
        if i < a:
            e = sustain * i / a
        if i > n - r:
            e *= max(0.0, (n - i) / r)
        out.append(e)
    return out


def shape(samples, env):
    return [s * e for s, e in zip(samples, env)]


def noise(seed, seconds):
    rnd = random.Random(seed)
    return [rnd.uniform(-1.0, 1.0) for _ in range(n_of(seconds))]


def lowpass(samples, cutoff):
    """One-pole low-pass; `cutoff` in Hz, or a function of the sample index."""
    out, y = [], 0.0
    for i, x in enumerate(samples):
        c = cutoff(i) if callable(cutoff) else cutoff
        a = 1.0 - math.exp(-TAU * c / RATE)
        y += a * (x - y)
        out.append(y)
    return out


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return [x - y for x, y in zip(samples, low)]


def bandpass(samples, centre, q):
    """Biquad band-pass with 0 dB peak; `centre` in Hz, or a function of the sample index."""
    out = []
    x1 = x2 = y1 = y2 = 0.0
    for i, x in enumerate(samples):
        f = centre(i) if callable(centre) else centre
        w = TAU * min(f, RATE * 0.45) / RATE
        alpha = math.sin(w) / (2 * q)
        b0, a0 = alpha, 1 + alpha
        a1, a2 = -2 * math.cos(w), 1 - alpha
        y = (b0 * x - b0 * x2 - a1 * y1 - a2 * y2) / a0
        x2, x1, y2, y1 = x1, x, y1, y
        out.append(y)
    return out


def osc(freq, seconds, wave_kind="sine", phase=0.0):
    """A tone; `freq` in Hz or a function of time in seconds. Kinds: sine, saw, square, tri."""
    out, ph = [], phase
    for i in range(n_of(seconds)):
        f = freq(i / RATE) if callable(freq) else freq
        ph += f / RATE
        p = ph % 1.0
        if wave_kind == "sine":
            s = math.sin(TAU * p)
        elif wave_kind == "saw":
            s = 2 * p - 1
        elif wave_kind == "square":
            s = 1.0 if p < 0.5 else -1.0
        else:
            s = 4 * abs(p - 0.5) - 1
        out.append(s)
    return out


def sweep(f0, f1, seconds, curve=1.0):
    return lambda t: f0 + (f1 - f0) * min(1.0, t / seconds) ** curve


# ---- Weapons ---------------------------------------------------------------------------------------

def burst(seed, seconds, decay, tone=0.0, tone_mix=0.0, gain_=0.8):
    """A noise burst with an exponential decay and an optional tone: the rig's older weapon sounds."""
    rnd = random.Random(seed)
    out = []
    for i in range(n_of(seconds)):
        t = i / RATE
        env = math.exp(-t / decay)
        x = rnd.uniform(-1.0, 1.0)
        sine = math.sin(2 * math.pi * tone * t) if tone else 0.0
        out.append(gain_ * env * ((1 - tone_mix) * x + tone_mix * sine))
    return out


def gunshot(seed, seconds, body_cut, body_decay, thump_hz, thump_decay, crack=0.5, tail=0.0):
    """Crack (bright, a few ms), body (low-passed noise) and thump (falling sine); `tail` adds a
    distant echo, as a rifle heard outdoors."""
    crack_l = shape(highpass(noise(seed, 0.03), 2500), decay_env(0.03, 0.006, 0.0005))
    body = shape(lowpass(noise(seed + 1, seconds), body_cut), decay_env(seconds, body_decay, 0.001))
    thump = shape(osc(sweep(thump_hz * 1.8, thump_hz, 0.06), seconds), decay_env(seconds, thump_decay))
    layers = [gain(crack_l, crack), gain(body, 1.4), gain(thump, 0.6)]
    if tail:
        echo = shape(lowpass(noise(seed + 2, seconds), body_cut * 0.4), decay_env(seconds, tail, 0.03))
        layers.append(at(0.09, gain(echo, 0.35), seconds))
    return normalise(mix(*layers), 0.9)


def click(seed, seconds, ring_hz, ring_decay, grit=0.5, level=0.7):
    """A metal part hitting home: a short tick and a ringing tone."""
    tick = shape(highpass(noise(seed, seconds), 1500), decay_env(seconds, 0.004, 0.0003))
    ring = shape(mix(osc(ring_hz, seconds), gain(osc(ring_hz * 2.76, seconds), 0.4)),
                 decay_env(seconds, ring_decay, 0.0005))
    return normalise(mix(gain(tick, grit), gain(ring, 1 - grit)), level)


def slide(seed, seconds, lo, hi, level=0.5):
    """Metal sliding on metal: band-passed noise whose band rises over the movement."""
    n = n_of(seconds)
    body = bandpass(noise(seed, seconds), lambda i: lo + (hi - lo) * i / n, 4.0)
    return normalise(shape(body, adsr(seconds, seconds * 0.3, seconds * 0.3)), level)


def clip_out(seed):
    return mix(click(seed, 0.12, 1900, 0.02, 0.6), at(0.07, slide(seed + 1, 0.14, 700, 1400, 0.35)))


def clip_in(seed, heavy=False):
    hit = click(seed, 0.22, 900 if heavy else 1300, 0.05, 0.5, 0.85)
    return mix(slide(seed + 1, 0.1, 500, 900, 0.3), at(0.08, hit))


def bolt(seed, back=True, ring=1600):
    if back:
        return mix(click(seed, 0.08, ring, 0.015, 0.7, 0.6), at(0.03, slide(seed + 1, 0.16, 600, 1800, 0.45)))
    return mix(slide(seed, 0.1, 1800, 900, 0.4), at(0.07, click(seed + 1, 0.16, ring * 0.8, 0.04, 0.5, 0.85)))


def pump(seed):
    return mix(bolt(seed, True, 900), at(0.22, bolt(seed + 2, False, 800)))


def spin(seed, up=True):
    """The rotary machine gun's barrels spinning up or down: a whine over a rattling hum."""
    seconds = 0.9 if up else 1.2
    f = sweep(60, 420, seconds, 0.7) if up else sweep(420, 40, seconds, 0.6)
    whine = osc(lambda t: f(t) * 4, seconds, "tri")
    rattle = shape(bandpass(noise(seed, seconds), lambda i: f(i / RATE) * 3, 3.0),
                   [0.5 + 0.5 * math.sin(TAU * f(i / RATE) * i / RATE) for i in range(n_of(seconds))])
    env = adsr(seconds, 0.05, 0.3) if up else [math.exp(-3 * i / n_of(seconds)) for i in range(n_of(seconds))]
    return normalise(shape(mix(gain(whine, 0.25), rattle), env), 0.6)


# Shot tuning per weapon sound: seconds, body cut-off, body decay, thump Hz, thump decay, crack, tail.
SHOTS = {
    "ak47": (0.45, 1400, 0.06, 85, 0.07, 0.6, 0.18),
    "m4": (0.4, 1900, 0.045, 105, 0.05, 0.7, 0.15),
    "an94": (0.4, 1700, 0.05, 95, 0.06, 0.6, 0.15),
    "smg": (0.3, 2600, 0.03, 140, 0.035, 0.8, 0.08),
    "pistol": (0.32, 2200, 0.035, 130, 0.04, 0.9, 0.1),
    "revolver": (0.5, 1500, 0.06, 90, 0.07, 0.8, 0.2),
    "sniper": (0.9, 1000, 0.1, 60, 0.12, 0.9, 0.35),
    "antimateriel": (1.0, 800, 0.13, 50, 0.15, 1.0, 0.4),
    "shotgun": (0.7, 900, 0.09, 65, 0.1, 0.5, 0.25),
    "mg": (0.45, 1200, 0.055, 80, 0.065, 0.6, 0.16),
    "minigun": (0.16, 2000, 0.025, 110, 0.03, 0.6, 0.0),
}


def weapon_sounds():
    out = {}
    for i, (name, p) in enumerate(SHOTS.items()):
        out[f"weapons/shoot_{name}"] = gunshot(100 + 10 * i, *p)
    # Reload parts, a lighter and a heavier set, and the bolt of the bolt-action rifles.
    out["weapons/clipout"] = clip_out(300)
    out["weapons/clipin"] = clip_in(310)
    out["weapons/clipout_heavy"] = normalise(lowpass(clip_out(320), 2500), 0.8)
    out["weapons/clipin_heavy"] = clip_in(330, heavy=True)
    out["weapons/cover_open"] = mix(click(340, 0.15, 700, 0.04, 0.4), at(0.05, slide(341, 0.12, 400, 700, 0.3)))
    out["weapons/belt"] = normalise(mix(*[at(k * 0.06, click(350 + k, 0.08, 2200, 0.01, 0.8, 0.4), 0.3)
                                         for k in range(4)]), 0.5)
    out["weapons/cover_close"] = click(360, 0.25, 600, 0.07, 0.4, 0.9)
    out["weapons/boltpull"] = mix(bolt(370, True), at(0.25, bolt(372, False)))
    out["weapons/boltpullback"] = bolt(380, True, 1400)
    out["weapons/boltpullforward"] = bolt(382, False, 1400)
    out["weapons/pump"] = pump(390)
    out["weapons/shell_in"] = mix(slide(395, 0.08, 500, 800, 0.3), at(0.05, click(396, 0.12, 1000, 0.03, 0.5, 0.7)))
    out["weapons/m134-2"] = out.pop("weapons/shoot_minigun")
    out["weapons/m134_spinup_0"] = spin(400, True)
    out["weapons/m134_spindown"] = spin(410, False)
    # The knife (no catalogue weapon carries one yet): swings, a swing that meets nothing, the draw.
    for k, (lo, hi) in enumerate([(900, 5000), (1200, 6500)]):
        out[f"weapons/knife_swing{k + 1}"] = whoosh(420 + k, 0.22, lo, hi, 0.65)
    out["weapons/knife_empty"] = whoosh(425, 0.3, 600, 3500, 0.45)
    out["weapons/knife_draw"] = mix(slide(426, 0.3, 2500, 5000, 0.35), at(0.25, click(427, 0.12, 3200, 0.03, 0.6, 0.5)))
    return out


def whoosh(seed, seconds, lo, hi, level):
    """Air cut by a blade: band-passed noise whose band sweeps up and back within the swing."""
    n = n_of(seconds)
    body = bandpass(noise(seed, seconds), lambda i: lo + (hi - lo) * math.sin(math.pi * i / n), 2.5)
    return normalise(shape(body, adsr(seconds, seconds * 0.4, seconds * 0.5)), level)


def rig_weapon_sounds():
    """The weapon root's sounds (shots per class, reload, switch, shells, impacts), kept as they were."""
    table = {
        "fire_rifle": burst(1, 0.25, 0.05, 180, 0.2),
        "fire_smg": burst(2, 0.18, 0.035, 220, 0.2),
        "fire_sniper": burst(3, 0.45, 0.1, 120, 0.25),
        "fire_pistol": burst(4, 0.2, 0.04, 260, 0.2),
        "fire_shotgun": burst(5, 0.4, 0.09, 100, 0.3),
        "reload": burst(6, 0.3, 0.02, 900, 0.6, 0.5),
        "ready": burst(7, 0.15, 0.015, 1200, 0.6, 0.5),
        "dryfire": burst(8, 0.06, 0.008, 2000, 0.5, 0.5),
        "switch": burst(9, 0.12, 0.02, 700, 0.5, 0.4),
        "sights_up": burst(10, 0.08, 0.02, 500, 0.7, 0.3),
        "sights_down": burst(11, 0.08, 0.02, 400, 0.7, 0.3),
        "shell1": burst(12, 0.1, 0.02, 3200, 0.8, 0.4),
        "shell2": burst(13, 0.1, 0.02, 2800, 0.8, 0.4),
        "impact_default1": burst(14, 0.15, 0.025),
        "impact_default2": burst(15, 0.15, 0.03),
        "impact_metal1": burst(16, 0.2, 0.05, 1800, 0.5),
        "impact_wood1": burst(17, 0.15, 0.03, 300, 0.3),
    }
    return table


# Which sound controller each catalogue weapon's model carries (by weapon index; None: no model sound,
# the grenade slot), and the clips it is given. Shared with gen_weapons.py and gen_content.py.
CONTROLLERS = [
    ("Trg42SoundController", "sniper"),        # Trg42
    ("Awp1BLTSoundController", "sniper"),      # AWPGOLD
    ("Awp1BLTSoundController", "sniper"),      # AWPRetro
    ("Trg42SoundController", "sniper"),        # M200
    ("M4SoundController", "m4"),               # M4
    ("AK47SoundController1", "ak47"),          # AK47
    ("Hk23SoundController", "smg"),            # MP5
    ("As50gSoundController", "antimateriel"),  # Barrett
    None,                                      # grenade
    ("AnacondaSoundController", "revolver"),   # Sparrow
    ("Balrog1SoundController", "pistol"),      # Hornet
    ("SfgunSoundController", "smg"),           # Wasp
    ("QbarrelSoundController", "smg"),         # Kestrel
    ("An94SoundController", "an94"),           # Ranger
    ("Mg3SoundController", "mg"),              # Bulldog
    ("M60gSoundController", "mg"),             # Talon
    ("M249SoundController", "minigun"),        # Thunder
    ("Spas12ex2SoundController", "shotgun"),   # Breacher
    ("QbarrelSoundController", "shotgun"),     # Tempest
    ("As50gSoundController", "antimateriel"),  # Scout
]

HEAVY = {"mg", "minigun", "antimateriel"}


def snd(name):
    return f"sounds/{name}.wav"


def controller_component(index):
    """The sound controller component (type, fields) of catalogue weapon `index`'s model, or None."""
    entry = CONTROLLERS[index]
    if entry is None:
        return None
    type_name, shot = entry
    shoot = snd("weapons/m134-2") if shot == "minigun" else snd(f"weapons/shoot_{shot}")
    heavy = shot in HEAVY
    fields = {"Shoot": shoot,
              "clipout": snd("weapons/clipout_heavy" if heavy else "weapons/clipout"),
              "clipin": snd("weapons/clipin_heavy" if heavy else "weapons/clipin")}
    if type_name in ("Hk23SoundController", "QbarrelSoundController"):
        fields["clipin2"] = snd("weapons/boltpull")
    if type_name in ("Mg3SoundController", "M60gSoundController"):
        fields["clipout"] = snd("weapons/cover_open")
        fields["clipin"] = snd("weapons/belt")
        fields["clipin2"] = snd("weapons/clipin_heavy")
        fields["clipin3"] = snd("weapons/cover_close")
    if type_name == "M60gSoundController":
        fields["clipin4"] = snd("weapons/boltpull")
    if type_name == "Awp1BLTSoundController":
        fields["boltpullback"] = snd("weapons/boltpullback")
        fields["boltpullforward"] = snd("weapons/boltpullforward")
    elif type_name == "Spas12ex2SoundController":
        fields["clipin"] = snd("weapons/shell_in")
        fields["boltpull"] = snd("weapons/pump")
    else:
        fields["boltpull"] = snd("weapons/boltpull")
    if type_name == "M249SoundController":
        fields["spinup"] = snd("weapons/m134_spinup_0")
        fields["spindown"] = snd("weapons/m134_spindown")
    return type_name, fields


# ---- Voices ----------------------------------------------------------------------------------------

VOWELS = {"a": (730, 1090, 2440), "e": (530, 1840, 2480), "i": (270, 2290, 3010), "o": (570, 840, 2410),
          "u": (300, 870, 2240), "er": (490, 1350, 1690)}


def voice(seed, syllables, f0, breath=0.15, growl=0.0, level=0.8):
    """Speech-like sound: a glottal buzz (saw with vibrato) through three vowel formants, one vowel per
    syllable. `syllables`: (vowel, seconds, pitch factor at start, at end); `growl` roughens the buzz
    (zombies); `breath` mixes in aspiration noise."""
    rnd = random.Random(seed)
    out = []
    for k, (vowel, seconds, p0, p1) in enumerate(syllables):
        vib = rnd.uniform(4.5, 6.5)
        pitch = lambda t, p0=p0, p1=p1, s=seconds, v=vib: f0 * (p0 + (p1 - p0) * t / s) * (1 + 0.02 * math.sin(TAU * v * t))
        buzz = osc(pitch, seconds, "saw")
        if growl:
            rough = lowpass(noise(seed * 7 + k, seconds), 60)
            buzz = [b * (1 + growl * 6 * r) for b, r in zip(buzz, rough)]
        src = mix(buzz, gain(noise(seed * 13 + k, seconds), breath * 3))
        f1, f2, f3 = VOWELS[vowel]
        formed = mix(bandpass(src, f1, 5), gain(bandpass(src, f2, 7), 0.6), gain(bandpass(src, f3, 9), 0.3))
        out += shape(formed, adsr(seconds, 0.03, seconds * 0.4))
        out += silence(0.04)
    return normalise(out, level)


def roar(seed, seconds, f0, vowel="a"):
    """A zombie's roar: a low growled buzz that swells and falls, with breath."""
    body = voice(seed, [(vowel, seconds, 1.0, 0.75)], f0, breath=0.4, growl=0.8, level=1.0)
    rasp = shape(bandpass(noise(seed + 50, seconds), 900, 1.5), adsr(seconds, seconds * 0.2, seconds * 0.5))
    return normalise(mix(body, gain(rasp, 0.5)), 0.85)


def bite(seed):
    """A snapping bite: a wet crunch and a click of teeth."""
    crunch = shape(bandpass(noise(seed, 0.25), 1800, 1.2), decay_env(0.25, 0.05, 0.003))
    snap = click(seed + 1, 0.06, 2600, 0.01, 0.8, 0.6)
    grunt = voice(seed + 2, [("u", 0.18, 1.1, 0.9)], 95, breath=0.5, growl=0.6, level=0.5)
    return normalise(mix(gain(grunt, 0.6), at(0.05, crunch), at(0.06, snap)), 0.85)


def voice_sounds():
    out = {}
    # Gangsters: death cries and hit grunts (the mission bank), kill praise from the player's side.
    out["voices/gangster_die1"] = voice(500, [("a", 0.55, 1.3, 0.7)], 140, 0.25)
    out["voices/gangster_die2"] = voice(501, [("o", 0.3, 1.2, 1.0), ("a", 0.4, 1.0, 0.6)], 125, 0.25)
    out["voices/gangster_die3"] = voice(502, [("er", 0.6, 1.1, 0.65)], 115, 0.3)
    out["voices/gangster_hit1"] = voice(510, [("u", 0.18, 1.0, 1.2)], 130, 0.3)
    out["voices/gangster_hit2"] = voice(511, [("a", 0.16, 1.2, 0.9)], 120, 0.35)
    out["voices/nice1"] = voice(520, [("a", 0.12, 1.0, 1.0), ("i", 0.22, 1.2, 0.9)], 150, 0.1)
    out["voices/nice2"] = voice(521, [("e", 0.16, 1.1, 1.3), ("a", 0.2, 1.2, 0.8)], 150, 0.1)
    out["voices/nice3"] = voice(522, [("o", 0.18, 1.0, 1.25), ("e", 0.2, 1.2, 0.85)], 145, 0.1)
    out["voices/goodone"] = voice(523, [("u", 0.14, 1.0, 1.1), ("a", 0.16, 1.2, 1.1), ("o", 0.25, 1.1, 0.8)], 150, 0.1)
    out["voices/go"] = voice(524, [("o", 0.3, 1.2, 0.9)], 140, 0.15)
    # Hostages: calls for help and thanks, higher voices.
    out["voices/hostage_help1"] = voice(530, [("e", 0.22, 1.0, 1.1), ("i", 0.35, 1.3, 1.0)], 230, 0.2)
    out["voices/hostage_help2"] = voice(531, [("e", 0.2, 1.2, 1.2), ("a", 0.18, 1.1, 1.0), ("i", 0.35, 1.3, 0.95)],
                                        215, 0.2)
    out["voices/hostage_thanks1"] = voice(532, [("a", 0.22, 1.1, 1.0), ("e", 0.3, 1.0, 0.8)], 220, 0.15)
    out["voices/hostage_thanks2"] = voice(533, [("e", 0.2, 1.2, 1.0), ("u", 0.3, 1.0, 0.8)], 205, 0.15)
    # Zombies: roars, bites, the hit grunt and death.
    out["enemies/zombie_roar1"] = roar(540, 1.1, 85, "a")
    out["enemies/zombie_roar2"] = roar(541, 1.3, 75, "o")
    out["enemies/zombie_roar3"] = roar(542, 0.9, 95, "er")
    out["enemies/zombie_bite1"] = bite(550)
    out["enemies/zombie_bite2"] = bite(555)
    out["enemies/zombie_hited"] = roar(560, 0.35, 110, "u")
    out["enemies/zombie_die1"] = normalise(mix(roar(570, 1.5, 80, "a"), at(0.3, roar(571, 1.2, 55, "o"))), 0.85)
    out["enemies/zombie_die2"] = roar(572, 1.4, 65, "er")
    return out


# ---- World: blasts, splashes, pickups, enemy guns --------------------------------------------------

def blast(seed, seconds, cut, sub_hz, level=0.95):
    """An explosion: a bright onset, a long low-passed rumble and a sub-bass drop."""
    onset = shape(noise(seed, 0.08), decay_env(0.08, 0.015, 0.0005))
    rumble = shape(lowpass(lowpass(noise(seed + 1, seconds), lambda i: cut * math.exp(-i / (RATE * seconds * 0.5))), cut),
                   decay_env(seconds, seconds * 0.3, 0.005))
    sub = shape(osc(sweep(sub_hz * 2, sub_hz * 0.6, seconds * 0.5), seconds), decay_env(seconds, seconds * 0.2))
    return normalise(mix(gain(onset, 0.5), gain(rumble, 2.5), gain(sub, 0.8)), level)


def splash(seed, seconds):
    """Water: a slap of band-passed noise, then bubbles (short rising chirps)."""
    slap = shape(bandpass(noise(seed, seconds), 1200, 0.8), decay_env(seconds, 0.12, 0.004))
    rnd = random.Random(seed + 1)
    bubbles = []
    for _ in range(9):
        f = rnd.uniform(500, 1400)
        b = shape(osc(sweep(f, f * 1.8, 0.04), 0.05), decay_env(0.05, 0.015))
        bubbles.append(at(rnd.uniform(0.05, seconds - 0.06), gain(b, rnd.uniform(0.15, 0.35)), seconds))
    return normalise(mix(slap, *bubbles), 0.8)


def chime(notes, step, ring, level=0.7, kind="sine"):
    """Notes (Hz) struck one after another every `step` seconds, each ringing out."""
    seconds = step * (len(notes) - 1) + ring
    layers = [at(k * step, shape(mix(osc(f, ring, kind), gain(osc(f * 2, ring), 0.3)), decay_env(ring, ring * 0.3)),
                 seconds) for k, f in enumerate(notes)]
    return normalise(mix(*layers), level)


def enemy_sounds():
    out = {}
    out["enemies/enemy_m4_shoot1"] = gunshot(600, 0.4, 1800, 0.045, 100, 0.05, 0.5, 0.2)
    out["enemies/enemy_m4_shoot2"] = gunshot(610, 0.4, 1600, 0.05, 110, 0.05, 0.5, 0.22)
    out["enemies/enemy_ak47_shoot"] = gunshot(620, 0.45, 1300, 0.06, 85, 0.07, 0.5, 0.22)
    out["enemies/enemy_clipout"] = normalise(lowpass(clip_out(630), 3000), 0.7)
    out["enemies/enemy_clipin"] = normalise(lowpass(clip_in(640), 3000), 0.75)
    out["enemies/enemy_awp_shoot"] = gunshot(650, 0.9, 900, 0.1, 60, 0.12, 0.7, 0.4)
    out["enemies/enemy_knife1"] = normalise(shape(bandpass(noise(660, 0.25), lambda i: 1500 + 6000 * i / n_of(0.25), 2),
                                                  adsr(0.25, 0.08, 0.12)), 0.6)
    out["enemies/enemy_knife2"] = normalise(shape(bandpass(noise(661, 0.3), lambda i: 5000 - 3500 * i / n_of(0.3), 2),
                                                  adsr(0.3, 0.05, 0.18)), 0.6)
    # The AK's magazine is heavier than the M4's, the sniper's bolt rings lower and longer.
    out["enemies/enemy_ak47_clipout"] = normalise(lowpass(mix(click(632, 0.14, 1400, 0.03, 0.6),
                                                              at(0.09, slide(633, 0.16, 500, 1100, 0.4))), 2600), 0.7)
    out["enemies/enemy_ak47_clipin"] = normalise(lowpass(clip_in(642, heavy=True), 2600), 0.75)
    out["enemies/enemy_awp_clipout"] = normalise(lowpass(clip_out(652), 2400), 0.65)
    out["enemies/enemy_awp_clipin"] = normalise(lowpass(clip_in(654, heavy=True), 2400), 0.7)
    out["enemies/enemy_awp_boltback"] = normalise(lowpass(bolt(656, True, 1100), 3000), 0.7)
    out["enemies/enemy_awp_boltforward"] = normalise(lowpass(bolt(658, False, 1100), 3000), 0.75)
    return out


def world_sounds():
    out = {}
    out["world/blast"] = blast(700, 1.3, 900, 55)
    out["world/blast_small"] = blast(710, 1.0, 1400, 75, 0.85)
    out["world/zombie_burst"] = normalise(mix(blast(720, 0.9, 700, 60, 0.7), at(0.05, splash(721, 0.6))), 0.85)
    out["world/splash"] = splash(730, 0.7)
    out["world/splash_small"] = splash(740, 0.4)
    out["world/pickup_coin"] = chime([988, 1319], 0.07, 0.25, 0.6)
    out["world/pickup_ammo"] = normalise(mix(click(750, 0.12, 900, 0.03, 0.5), at(0.08, click(751, 0.15, 1200, 0.04, 0.5))), 0.7)
    out["world/pickup_health"] = chime([523, 659, 784], 0.06, 0.3, 0.6, "tri")
    out["world/pickup_weapon"] = normalise(mix(bolt(760, True, 1300), at(0.2, chime([880, 1175], 0.06, 0.25, 0.5))),
                                           0.7)
    out["world/pickup_full"] = mix(blip(330, 330, 0.08, 0.45), at(0.1, blip(262, 262, 0.12, 0.45)))
    out["world/mine_beep"] = normalise(mix(blip(2400, 2400, 0.06, 0.6, "sine"), at(0.1, blip(2400, 2400, 0.06, 0.6, "sine"))),
                                       0.7)
    out["world/squish"] = normalise(mix(blast(770, 0.5, 500, 90, 0.6), at(0.02, shape(bandpass(noise(771, 0.4), 300, 1.5),
                                                                                  decay_env(0.4, 0.1)))), 0.8)
    # Breaking: bright tinkling shards for glass, a dull crack and rattle for a wooden crate. Both end
    # before the pieces' particles, which take the sound with them.
    out["world/glass_break"] = normalise(mix(
        shape(highpass(noise(800, 0.6), 3500), decay_env(0.6, 0.12)),
        *[at(0.03 * k, gain(shape(osc(2600 + 700 * k, 0.2), decay_env(0.2, 0.05)), 0.35)) for k in range(5)]), 0.8)
    out["world/wood_break"] = normalise(mix(
        shape(lowpass(noise(810, 0.5), 900), decay_env(0.5, 0.08)),
        at(0.01, gain(click(811, 0.1, 240, 0.03, 0.8), 0.9)),
        at(0.12, gain(click(812, 0.1, 320, 0.02, 0.7), 0.5))), 0.8)
    out["world/underwater"] = ambience(780, 2.55, 180, 40, 0.5)
    out["world/fire_loop"] = ambience(790, 1.5, 2200, 70, 0.35)
    out["world/water_lap"] = ambience(795, 2.55, 650, 62, 0.3)
    out["world/crystal_hum"] = normalise(mix(*[gain(osc(f, 1.0), 0.3) for f in (220, 331, 442.5)],
                                             [0.2 * math.sin(TAU * 2 * i / RATE) for i in range(n_of(1.0))]), 0.4)
    return out


# ---- UI and jingles --------------------------------------------------------------------------------

def tick(seed, freq, seconds=0.04, level=0.6):
    return normalise(mix(shape(osc(freq, seconds), decay_env(seconds, 0.008, 0.0005)),
                         gain(shape(highpass(noise(seed, seconds), 3000), decay_env(seconds, 0.003, 0.0002)), 0.5)),
                     level)


def blip(f0, f1, seconds, level=0.5, kind="square"):
    return normalise(shape(lowpass(osc(sweep(f0, f1, seconds), seconds, kind), 4000), adsr(seconds, 0.004, seconds * 0.5)),
                     level)


def ui_sounds():
    out = {}
    out["ui/click"] = tick(800, 2000)
    out["ui/click_alt"] = blip(600, 1800, 0.09)
    out["ui/back"] = mix(blip(900, 900, 0.06, 0.45), at(0.07, blip(600, 600, 0.08, 0.45)))
    out["ui/continue"] = mix(blip(700, 700, 0.06, 0.45), at(0.07, blip(1050, 1050, 0.08, 0.45)))
    out["ui/equip"] = mix(click(810, 0.15, 800, 0.04, 0.6, 0.6), at(0.08, chime([1175], 0.1, 0.3, 0.4)))
    out["ui/unlock"] = chime([523, 659, 784, 1047], 0.07, 0.35, 0.65)
    out["ui/upgrade"] = mix(blip(300, 1200, 0.35, 0.35, "saw"), at(0.3, chime([1047, 1568], 0.08, 0.4, 0.6)))
    out["ui/upgrading"] = normalise(mix(*[at(k * 0.12, tick(820 + k, 1500 + 100 * k, 0.05), 0.9) for k in range(7)]), 0.55)
    out["ui/buy"] = mix(chime([1319, 1760], 0.06, 0.3, 0.55), at(0.02, tick(830, 3000, 0.05, 0.4)))
    out["ui/drink"] = normalise(mix(*[at(k * 0.22, shape(bandpass(noise(840 + k, 0.18), 500, 2), adsr(0.18, 0.05, 0.1)), 0.9)
                                      for k in range(3)], at(0.7, blip(400, 800, 0.15, 0.3, "sine"))), 0.6)
    out["ui/warning"] = normalise(mix(*[at(k * 0.25, blip(880 if k % 2 == 0 else 660, 880 if k % 2 == 0 else 660, 0.18,
                                                           0.5), 1.0) for k in range(4)]), 0.6)
    out["ui/out_star"] = chime([1568, 1319, 1047, 784], 0.06, 0.3, 0.55)
    out["ui/defuse"] = normalise(mix(*[at(k * 0.15, blip(1800, 1800, 0.05, 0.5, "sine"), 0.8) for k in range(5)]), 0.5)
    out["ui/win"] = chime([523, 659, 784, 1047, 1319], 0.12, 0.7, 0.7, "tri")
    out["ui/lost"] = chime([440, 415, 392, 311], 0.2, 0.8, 0.65, "tri")
    out["ui/win_short"] = chime([784, 1047, 1319], 0.1, 0.5, 0.65, "tri")
    out["ui/lost_short"] = chime([392, 311], 0.2, 0.6, 0.6, "tri")
    return out


# ---- Music -----------------------------------------------------------------------------------------

def note_hz(semitones_from_a4):
    return 440.0 * 2 ** (semitones_from_a4 / 12)


def music(chords, beat, bass_kind="tri", lead=None, level=0.6, pad=0.35):
    """A seamless loop: one chord per beat (semitones from A4), a pad, a bass on the root and an
    optional lead line (semitones or None for a rest per half beat)."""
    seconds = beat * len(chords)
    layers = []
    for k, chord in enumerate(chords):
        for s in chord:
            tone = shape(mix(osc(note_hz(s), beat, "tri"), gain(osc(note_hz(s) * 2.0, beat), 0.2)),
                         adsr(beat, 0.05, beat * 0.4))
            layers.append(at(k * beat, gain(tone, pad), seconds))
        root = note_hz(chord[0] - 24)
        for half in range(2):
            bass = shape(osc(root, beat / 2, bass_kind), decay_env(beat / 2, beat * 0.3, 0.005))
            layers.append(at(k * beat + half * beat / 2, gain(bass, 0.5), seconds))
    if lead:
        step = seconds / len(lead)
        for k, s in enumerate(lead):
            if s is None:
                continue
            tone = shape(osc(note_hz(s), step, "square"), adsr(step, 0.01, step * 0.5))
            layers.append(at(k * step, gain(lowpass(tone, 2500), 0.18), seconds))
    return normalise(mix(*layers)[:n_of(seconds)], level)


def ambience(seed, seconds, cut, drone_hz, level=0.45):
    """A loopable bed: wind (low-passed noise swelling twice per loop) over a soft drone."""
    wind = lowpass(noise(seed, seconds), lambda i: cut * (1.2 + math.sin(TAU * 2 * i / n_of(seconds))))
    swell = [0.6 + 0.4 * math.sin(TAU * 2 * i / n_of(seconds)) for i in range(n_of(seconds))]
    drone = mix(gain(osc(drone_hz, seconds), 0.3), gain(osc(drone_hz * 1.5, seconds), 0.15))
    # The wind's first and last 50 ms are faded against each other so the loop does not click.
    bed = mix(shape(wind, swell), drone)
    fade = n_of(0.05)
    for i in range(fade):
        w = i / fade
        bed[i] = bed[i] * w + bed[-fade + i] * (1 - w)
    return normalise(bed[:len(bed) - fade], level)


def music_sounds():
    c, am, f, g = [3, 7, 10], [0, 3, 7], [-4, 0, 3], [-2, 2, 5]
    dm, bb = [5, 8, 12], [1, 5, 8]
    return {
        "music/menu_loop": music([c, am, f, g], 0.75, lead=[15, None, 19, 15, 12, None, 10, 12]),
        "music/mission_menu_loop": music([am, f, dm, bb], 0.75, "square", level=0.5),
        "music/ambience1": ambience(900, 2.55, 300, 55),
        "music/ambience2": ambience(910, 2.55, 500, 49, 0.4),
    }


# ---- Banks ---------------------------------------------------------------------------------------

def menu_bank_fields():
    """The clip fields of the menu scene's GameSoundResR."""
    return {"button": snd("ui/click"), "kehuanBtn": snd("ui/click_alt"), "menuSound": snd("music/menu_loop"),
            "upgrade": snd("ui/upgrade"), "buyBullet": snd("ui/buy"), "back": snd("ui/back"),
            "equip": snd("ui/equip"), "unlock": snd("ui/unlock"), "upgrading": snd("ui/upgrading")}


def mission_bank_fields():
    """The clip fields of a mission scene's GameSoundResPlayR."""
    return {
        "button": snd("ui/click"), "dryFire": snd("dryfire"), "drinkMedical": snd("ui/drink"),
        "switchSlight": snd("switch"),
        "die": [snd(f"voices/gangster_die{k}") for k in (1, 2, 3)],
        "m4shoot": [snd("enemies/enemy_m4_shoot1"), snd("enemies/enemy_m4_shoot2")],
        "m4clipin": snd("enemies/enemy_clipin"), "m4clipout": snd("enemies/enemy_clipout"),
        "ak47Shoot": snd("enemies/enemy_ak47_shoot"), "ak47Clipin": snd("enemies/enemy_ak47_clipin"),
        "ak37Clipout": snd("enemies/enemy_ak47_clipout"),
        "hit": [snd("voices/gangster_hit1"), snd("voices/gangster_hit2")],
        "footStepClips": [snd("player_step_dirt1"), snd("player_step_dirt2"), snd("player_step_wood1"),
                          snd("player_step_metal1")],
        "nices": [snd(f"voices/nice{k}") for k in (1, 2, 3)],
        "win": snd("ui/win"), "lost": snd("ui/lost"),
        "surroundings2": [snd("music/ambience1"), snd("music/ambience2")],
        "warning": snd("ui/warning"), "outStar": snd("ui/out_star"), "win1": snd("ui/win_short"),
        "lost1": snd("ui/lost_short"), "cBtn": snd("ui/continue"), "zExplosion": snd("world/zombie_burst"),
        "back": snd("ui/back"),
        "helpmes": [snd("voices/hostage_help1"), snd("voices/hostage_help2")],
        "thanks": [snd("voices/hostage_thanks1"), snd("voices/hostage_thanks2")],
        "go": snd("voices/go"), "defuse": snd("ui/defuse"), "goodone": snd("voices/goodone"),
        "menuSound": snd("music/mission_menu_loop"),
    }


# ---- Output --------------------------------------------------------------------------------------

def outputs():
    table = {}
    table.update(rig_weapon_sounds())
    for group in (weapon_sounds, voice_sounds, enemy_sounds, world_sounds, ui_sounds, music_sounds):
        table.update(group())
    return {f"sounds/{name}.wav": wav_bytes(samples) for name, samples in sorted(table.items())}


def sound_paths(value):
    if isinstance(value, str):
        if value.startswith("sounds/") and value.endswith(".wav"):
            yield value
    elif isinstance(value, list):
        for v in value:
            yield from sound_paths(v)
    elif isinstance(value, dict):
        for v in value.values():
            yield from sound_paths(v)


def missing_sounds(out_dir):
    """Sound paths named by the scenes and templates under `out_dir` that have no file."""
    missing = set()
    for folder, _, names in os.walk(out_dir):
        for name in names:
            if not name.endswith(".json"):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8") as f:
                try:
                    doc = json.load(f)
                except ValueError:
                    continue  # not ours to judge; the loader reports bad content
            for sound in sound_paths(doc):
                if not os.path.isfile(os.path.join(out_dir, sound)):
                    missing.add(f"{os.path.relpath(path, out_dir)}: {sound}")
    return sorted(missing)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "data"))
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    args = parser.parse_args()
    status = write_or_check(args.out, outputs(), args.check, "gen_sounds.py")
    if args.check:
        missing = missing_sounds(args.out)
        if missing:
            print("sound files missing: " + ", ".join(missing), file=sys.stderr)
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
