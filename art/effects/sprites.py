"""The particles' sheet. Each sprite is white or grey, for an effect to tint.

A painter returns the cover, or the cover and a brightness, over X and Y from -1 to 1. A sprite
that points somewhere points up; one that wraps round a tube joins its left edge to its right.
"""

import json

import numpy as np

from .canvas import FOLDER, noise, ramp, save

CELL = 256
COLUMNS = 7
EDGE = 0.012
Y, X = (np.mgrid[:CELL, :CELL] + 0.5) / CELL * 2.0 - 1.0
R = np.hypot(X, Y)
TURN = np.arctan2(X, Y)

PAINTERS = []


def sprite(painter):
    PAINTERS.append(painter)
    return painter


def solid(inside):
    """Covers where `inside` is positive, with a smooth edge."""
    return ramp(-EDGE, EDGE, inside)


def disc(x, y, radius):
    return radius - np.hypot(X - x, Y - y)


def teeth(phase, lengths):
    """Spikes of the given lengths as `phase` goes from 0 to 1."""
    place = phase % 1.0 * len(lengths)
    return (1.0 - np.abs(place % 1.0 * 2.0 - 1.0)) * np.take(lengths, place.astype(int), mode="wrap")


def stroke(x, y, widths):
    """A line of varying width through many points."""
    return solid(np.max([disc(*point) for point in zip(x, y, widths)], axis=0))


@sprite
def sparkle():
    star = solid(0.97 - np.abs(X) ** 0.55 - np.abs(Y) ** 0.55)
    return np.maximum(star, 0.45 * ramp(0.6, 0.0, R))


@sprite
def star():
    fold = np.abs((TURN + np.pi / 5) % (2 * np.pi / 5) - np.pi / 5)
    inside = 0.39 - R * np.cos(fold - 1.13)
    return solid(np.minimum(inside, 0.86 - R)), 0.8 + 0.2 * solid(inside - 0.08)


@sprite
def burst():
    lengths = [1.0, 0.55, 0.85, 0.5, 0.95, 0.62, 0.8, 0.45, 1.0, 0.6, 0.75]
    return solid((0.36 + 0.58 * teeth(TURN / (2 * np.pi), lengths) ** 1.5 - R) * 0.5)


@sprite
def ring():
    return solid(0.04 - np.abs(R - 0.89))


@sprite
def shock():
    rays = 0.07 * np.sin(TURN * 17) + 0.05 * np.sin(TURN * 29 + 1.0)
    return solid(0.94 - R) * np.maximum(solid(R - 0.86), 0.75 * ramp(0.5, 0.92, R + rays) ** 2)


@sprite
def slash():
    """A crescent that bulges upward, its outer edge sharp and its inner one streaked."""
    width = 0.46 * np.cos(np.clip(TURN / 1.9, -1, 1) * np.pi / 2) ** 1.3 + 1e-4
    depth = (0.94 - R) / width
    streaks = 0.82 + 0.18 * np.sin(R * 55)
    tail = np.maximum(ramp(0.45, 0.38, depth), ramp(1.05, 0.3, depth) * streaks * 0.85)
    return solid(0.94 - R) * tail * ramp(0.0, 0.02, width)


@sprite
def streak():
    width = 0.8 * np.clip(0.94 - Y, 0, 2) ** 0.6 * np.clip((Y + 0.94) / 1.5, 0, 2) ** 1.2
    return ramp(0.0, 0.12, width - np.abs(X))


@sprite
def smoke():
    puffs = [(0.05, 0.4, 0.46), (-0.45, 0.17, 0.42), (0.5, 0.08, 0.41), (-0.3, -0.38, 0.42),
             (0.3, -0.4, 0.44), (0.0, -0.02, 0.5)]
    inside = np.max([disc(*puff) for puff in puffs], axis=0)
    lit = np.max([disc(x - 0.05, y + 0.1, r * 0.86) for x, y, r in puffs], axis=0)
    return ramp(-0.02, 0.04, inside), 0.8 + 0.2 * ramp(-0.05, 0.05, lit)


def _teardrop(x):
    width = 1.15 * np.sqrt(np.clip((Y + 0.9) / 1.8, 0, 1)) * np.clip((0.92 - Y) / 1.8, 0, 1) * 1.35
    return width - np.abs(x) - 0.015


@sprite
def flame():
    inside = _teardrop(X + 0.09 * np.sin(Y * 5.0) * (Y + 0.9))
    return solid(inside), 0.85 + 0.15 * ramp(0.1, 0.25, inside)


@sprite
def drop():
    return solid(_teardrop(X))[::-1], 0.88 + 0.12 * solid(disc(-0.12, 0.42, 0.26))


@sprite
def rock():
    sides = [(0.2, 0.68), (1.2, 0.76), (2.3, 0.62), (3.2, 0.72), (4.3, 0.7), (5.3, 0.66)]
    depths = np.array([reach - R * np.cos(TURN - angle) for angle, reach in sides])
    facets = np.take([1.0, 0.74, 0.58, 0.52, 0.68, 0.92], depths.argmin(0))
    return solid(depths.min(0)), np.where(depths.min(0) > 0.32, 0.86, facets)


@sprite
def leaf():
    return solid(np.minimum(disc(-0.7, 0, 1.12), disc(0.7, 0, 1.12))), 0.78 + 0.22 * solid(X)


@sprite
def swirl():
    """Three blades that sweep clockwise."""
    sweep = (TURN * 3 / (2 * np.pi) + R * 1.5) % 1.0
    return ramp(0.3, 0.95, sweep) * ramp(1.0, 0.97, sweep) * ramp(0.95, 0.88, R) * ramp(0.15, 0.6, R)


@sprite
def crack():
    rng = np.random.default_rng(3)
    along = np.linspace(0.0, 1.0, 90)
    cover = 0.55 * ramp(0.6, 0.1, R)
    for heading in np.arange(9) * 2 * np.pi / 9:
        bend = heading + np.interp(along, np.linspace(0, 1, 6), rng.uniform(-0.17, 0.17, 6))
        reach = along * rng.uniform(0.65, 0.93)
        line = stroke(np.sin(bend) * reach, np.cos(bend) * reach, 0.05 * (1.0 - along))
        cover = np.maximum(cover, line)
    return cover


@sprite
def foam():
    lumps = noise(R.shape, 7, 8)
    return solid(0.085 + 0.04 * lumps - np.abs(R - 0.72)) + 0.2 * ramp(0.2, 0.7, R) * solid(0.72 - R)


@sprite
def gust():
    """A breeze that loops the loop from left to right."""
    t = np.linspace(-1.0, 1.0, 500)
    loop = 2 * np.pi * ramp(-0.3, 0.75, t)
    return stroke(0.9 * t + 0.3 * np.sin(loop), 0.2 * (1 - np.cos(loop)) - 0.2 + 0.06 * np.sin(t * 4),
                  0.02 * (1.0 - t * t) - 0.004)


@sprite
def chevron():
    return solid(np.minimum(0.24 - np.abs(Y - 0.4 + np.abs(X) * 0.95), 0.8 - np.abs(X)))


@sprite
def winds():
    """For a tube: tapering strokes that run round it."""
    strokes = [(-0.68, 0.1, 0.16, 0.55), (-0.3, 1.1, 0.2, 0.7), (0.05, 0.35, 0.12, 0.45),
               (0.36, 1.55, 0.2, 0.65), (0.72, 0.7, 0.14, 0.6)]
    cover = 0.1 * ramp(0.95, 0.5, np.abs(Y))
    for height, start, width, length in strokes:
        along = np.clip((X + 1.0 - start) % 2.0 / 2.0 / length, 0.0, 1.0)
        thickness = 0.72 * width * np.sin(np.pi * along ** 2) - 0.015
        cover = np.maximum(cover, solid(thickness - np.abs(Y - height - 0.2 * (along - 0.5))) * along ** 0.4)
    return cover


@sprite
def sweep():
    """For a tube: one blade's path, thickest near its head, a little over half way round."""
    along = np.clip((X + 0.65) / 1.2, 0.0, 1.0)
    return ramp(0.0, 0.1, 0.9 * np.sin(np.pi * along ** 1.8) - np.abs(Y)) * ramp(0.0, 0.5, along)


@sprite
def crown():
    """For a tube: spikes that stand on its lower rim."""
    lengths = [1.0, 0.6, 0.85, 0.5, 0.95, 0.7, 0.55, 0.9, 0.65, 0.8, 0.5, 0.75]
    top = -0.35 + 1.28 * teeth((X + 1.0) / 2.0, lengths) ** 1.6
    return ramp(0.0, 0.12, top - Y) * ramp(-0.97, -0.88, Y) * (0.55 + 0.45 * ramp(-0.9, 0.0, Y))


@sprite
def beam():
    """For a tube: rays that fade upward."""
    rays = 0.25 * np.sin(X * np.pi * 7) + 0.2 * np.sin(X * np.pi * 12 + 1.0)
    return ramp(0.5, -1.0, Y + rays) * ramp(-0.97, -0.88, Y)


def write():
    save("shadow.png", np.stack([np.ones_like(R)] * 3 + [ramp(1.0, 0.35, R)], -1)[2::4, 2::4])
    rows = -(-len(PAINTERS) // COLUMNS)
    sheet = np.zeros((rows, CELL, COLUMNS, CELL, 4))
    for index, painter in enumerate(PAINTERS):
        painted = painter()
        cover, brightness = painted if isinstance(painted, tuple) else (painted, np.ones_like(R))
        sheet[index // COLUMNS, :, index % COLUMNS] = np.stack([brightness] * 3 + [cover], -1)
    save("sprites.png", sheet.reshape(rows * CELL, COLUMNS * CELL, 4))
    index = {"columns": COLUMNS, "rows": rows, "names": [painter.__name__ for painter in PAINTERS]}
    (FOLDER / "sprites.json").write_text(json.dumps(index, indent=2) + "\n")
