"""A recipe for every effect. Each takes a random source, which makes the clips of a set differ."""

from functools import partial

import numpy as np

from .synth import (
    driven,
    fluttered,
    looped,
    mix,
    noise,
    ring,
    scattered,
    struck,
    swelled,
    tone,
    voice,
)

STEEL = (1, 1.51, 2.24, 2.92, 3.87, 5.13)
WOOD = (1, 1.83, 2.71, 4.2)


def about(rng, value, spread=0.12):
    return value * (1 + rng.uniform(-spread, spread))


# Building blocks.


def whoosh(rng, pitch, seconds, peak=0.4):
    pitch = about(rng, pitch)
    return swelled(noise(rng, [pitch * 0.45, pitch * 1.3, pitch * 0.5], seconds, 1.1), peak)


def thump(rng, pitch, seconds):
    pitch = about(rng, pitch)
    return struck(tone([pitch * 2.2, pitch, pitch * 0.7, pitch * 0.6], seconds))


def crackle(rng, pitch, count, seconds):
    return scattered(rng, count, seconds, lambda: struck(noise(rng, about(rng, pitch, 0.5), 0.03)))


def bubbles(rng, count, seconds):
    def bubble():
        pitch = rng.uniform(450, 1500)
        return struck(tone([pitch, pitch * 1.7], 0.07))

    return scattered(rng, count, seconds, bubble)


def knock(rng, pitch, seconds=0.14):
    return mix(ring(about(rng, pitch), WOOD, seconds), 0.5 * struck(noise(rng, 1800, 0.03)))


# Getting about.


def step(rng, scuff, weight=1.0):
    return mix(
        0.9 * weight * thump(rng, 95, 0.09 * weight),
        struck(noise(rng, about(rng, scuff), 0.12 * weight, 1.8), 0.006),
        0.3 * crackle(rng, scuff * 2, 6, 0.07 * weight),
    )


def plank_step(rng):
    return mix(knock(rng, 190), 0.6 * thump(rng, 110, 0.08))


def splash(rng, seconds):
    spray = struck(noise(rng, [900, 3200, 2200, 1400], seconds, 2), seconds * 0.08)
    return mix(spray, 0.25 * bubbles(rng, round(seconds * 22), seconds * 0.8))


def plunge(rng):
    return mix(splash(rng, 0.8), 0.7 * thump(rng, 120, 0.25))


def hop(rng, pitch):
    pitch = about(rng, pitch, 0.05)
    spring = struck(tone([pitch, pitch * 1.7, pitch * 2.1], 0.2), 0.01)
    return mix(0.8 * spring, 0.5 * whoosh(rng, pitch * 4, 0.22, 0.25))


def dash(rng, wet=False):
    rush = mix(whoosh(rng, 1300, 0.34, 0.22), 0.5 * whoosh(rng, 380, 0.3, 0.2))
    return mix(rush, splash(rng, 0.5)) if wet else rush


# Fighting.


def swing(rng, pitch):
    return mix(whoosh(rng, pitch, 0.2, 0.5), 0.4 * whoosh(rng, pitch / 2.5, 0.2, 0.5))


def slash(rng, pitch, seconds=0.24):
    edge = swelled(ring(about(rng, pitch * 0.8, 0.04), STEEL, seconds * 2), 0.25)
    return mix(whoosh(rng, pitch, seconds, 0.45), 0.5 * edge)


def twin_slash(rng, pitch):
    return mix(slash(rng, pitch, 0.17), (0.07, 0.8 * slash(rng, pitch * 1.25, 0.17)))


def shout(rng, pitch, vowels, seconds=0.24):
    cry = voice(rng, [pitch * 0.85, pitch * 1.1, pitch * 0.9], vowels, seconds, 0.15)
    return mix(0.7 * cry, whoosh(rng, 800, seconds * 2, 0.6))


def gust(rng, pitch, seconds):
    whistle = swelled(noise(rng, [pitch, pitch * 2, pitch * 1.2], seconds, 0.25), 0.25)
    return mix(whoosh(rng, pitch, seconds, 0.2), 0.5 * whistle)


def whirl(rng, pitch, beats):
    air = noise(rng, pitch, 1.25, 1.2) + 0.5 * noise(rng, pitch / 3.5, 1.25, 1)
    return fluttered(looped(air), beats, 0.75)


def wind_down(rng, pitch):
    return struck(fluttered(noise(rng, [pitch, pitch / 4], 0.7, 1.2), [12, 4]), 0.02)


def punch(rng, weight=1.0):
    slap = struck(noise(rng, [about(rng, 2200), 600], 0.09 * weight, 2), 0.001)
    return driven(mix(1.3 * thump(rng, 125 / weight**0.5, 0.2 * weight), slap), 2.2)


def cut(rng, pitch=2100):
    tear = struck(noise(rng, [5200, 1800], 0.14, 1.6), 0.001)
    return mix(tear, 0.45 * ring(about(rng, pitch), STEEL, 0.35), 0.8 * thump(rng, 150, 0.12))


def blast(rng, seconds):
    roar = struck(noise(rng, [1500, 380, 160, 90], seconds, 2.4))
    body = driven(mix(1.2 * roar, 1.3 * thump(rng, 70, seconds * 0.6)), 2)
    return mix(body, 0.12 * crackle(rng, 2200, 24, seconds * 0.7))


def launch(rng, seconds):
    jet = fluttered(noise(rng, [350, 1100, 2000], seconds, 1.8), 38, 0.4)
    return mix(swelled(jet, 0.15), 0.25 * swelled(tone([500, 1700], seconds)), thump(rng, 110, 0.15))


# Cries.


def groan(rng):
    pitch = about(rng, 185, 0.2)
    return voice(rng, [pitch, pitch * 1.25, pitch * 0.9, pitch * 0.55], "aaou", 0.5)


def squeal(rng):
    pitch = about(rng, 720)
    calls = [
        (0.14 * i, voice(rng, np.array([0.8, 1.2, 0.9]) * pitch * (1 - 0.13 * i), "ue", 0.15, size=0.7))
        for i in range(3)
    ]
    return mix(*calls)


def roar(rng, pitch, seconds):
    pitch = about(rng, pitch)
    cry = voice(rng, [pitch, pitch * 1.3, pitch, pitch * 0.55], "oaau", seconds, 0.5, 1.4)
    return driven(fluttered(cry, [32, 20], 0.5), 1.6)


# Trees.


def timber(rng):
    splinters = scattered(rng, 14, 0.4, lambda: knock(rng, rng.uniform(350, 900), 0.06))
    return mix(struck(noise(rng, [2600, 700], 0.2, 2)), 0.6 * splinters, thump(rng, 90, 0.3))


def rustle(rng):
    return mix(swelled(noise(rng, about(rng, 4200), 0.5), 0.2), 0.5 * crackle(rng, 5000, 30, 0.4))


SET_SIZE = 4

# Name: (recipe, loudness in decibels).
SETS = {
    "step_dirt": (partial(step, scuff=1000), -27),
    "step_grass": (partial(step, scuff=2800), -28),
    "step_wood": (plank_step, -25),
    "stroke": (partial(splash, seconds=0.45), -26),
    "land_dirt": (partial(step, scuff=800, weight=1.9), -20),
    "land_grass": (partial(step, scuff=2200, weight=1.9), -21),
    "jump": (partial(hop, pitch=250), -22),
    "double_jump": (partial(hop, pitch=370), -21),
    "water_in": (plunge, -17),
    "water_out": (partial(splash, seconds=0.6), -21),
    "punch_hit": (punch, -11),
    "sword_hit": (cut, -13),
    "human_die": (groan, -16),
    "monkey_die": (squeal, -18),
    "gorilla_die": (partial(roar, pitch=105, seconds=0.75), -15),
    "tree_break": (timber, -14),
    "leaves": (rustle, -25),
    "wood": (partial(knock, pitch=260), -22),
}

SINGLES = {
    "dash_1": (dash, -17),
    "dash_2": (dash, -17),
    "dash_water_1": (partial(dash, wet=True), -17),
    "dash_water_2": (partial(dash, wet=True), -17),
    "king_gorilla_die": (partial(roar, pitch=72, seconds=1.6), -12),
    "punch_1": (partial(swing, pitch=850), -19),
    "punch_2": (partial(swing, pitch=1050), -19),
    "punch_3": (partial(swing, pitch=700), -18),
    "tackle": (partial(shout, pitch=230, vowels="ea"), -16),
    "smash_leap": (partial(shout, pitch=205, vowels="uo"), -16),
    "smash_land": (partial(blast, seconds=0.8), -11),
    "cutlass_1": (partial(slash, pitch=2100), -18),
    "cutlass_2": (partial(slash, pitch=2500), -18),
    "cutlass_3": (partial(slash, pitch=1750, seconds=0.3), -17),
    "rush_draw": (partial(slash, pitch=3600, seconds=0.3), -19),
    "rush": (partial(gust, pitch=1500, seconds=0.45), -15),
    "air_slash": (partial(gust, pitch=2000, seconds=0.8), -15),
    "katana_1": (partial(twin_slash, pitch=2800), -18),
    "katana_2": (partial(twin_slash, pitch=3200), -18),
    "katana_3": (partial(twin_slash, pitch=2400), -17),
    "blades_throw": (partial(shout, pitch=245, vowels="ae"), -17),
    "blades_fly": (lambda rng: fluttered(gust(rng, 2300, 1.2), 17), -16),
    "tornado_start": (partial(gust, pitch=700, seconds=0.5), -16),
    "tornado_end": (partial(wind_down, pitch=1900), -17),
    "tornado_loop": (partial(whirl, pitch=1900, beats=9), -18),
    "missile_launch": (partial(launch, seconds=0.55), -16),
    "strike_blast": (partial(blast, seconds=0.55), -14),
    "strike_finale": (partial(blast, seconds=1.0), -11),
    "crash_launch": (partial(launch, seconds=1.2), -14),
    "crash_land": (partial(blast, seconds=1.4), -10),
    "razor_loop": (partial(whirl, pitch=1300, beats=12), -19),
    "assault_loop": (partial(whirl, pitch=850, beats=8), -17),
    "assault_end": (partial(wind_down, pitch=1000), -17),
    "slasher_end": (lambda rng: mix(gust(rng, 1200, 0.6), blast(rng, 0.4)), -13),
    "tackle_hit": (partial(punch, weight=1.8), -10),
    "rush_hit": (partial(cut, pitch=1500), -12),
    "air_slash_hit": (partial(cut, pitch=1200), -12),
    "blades_hit": (partial(cut, pitch=2700), -17),
    "tornado_hit": (partial(cut, pitch=3100), -17),
    "missile_hit": (partial(blast, seconds=0.5), -12),
    "razor_hit": (partial(punch, weight=0.55), -17),
    "assault_hit": (partial(punch, weight=0.75), -16),
    "slasher_hit": (partial(cut, pitch=1800), -16),
}


def catalogue():
    """Yields (file name, recipe, loudness) for every clip."""
    for name, (recipe, loudness) in SETS.items():
        for number in range(1, SET_SIZE + 1):
            yield f"{name}_{number}", recipe, loudness
    for name, (recipe, loudness) in SINGLES.items():
        yield name, recipe, loudness
