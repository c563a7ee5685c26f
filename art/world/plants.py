"""Trees, bushes and what grows underfoot. Each maker takes a random source and gives a Prop."""

import numpy as np

from kit import palette
from kit.mesh import build, cylinder, lathe, merge, sheet, sphere, spline, tube
from kit.palette import mix, rgb
from world.prop import Prop, Role, lump, pillar, ring_of, roughened, weathered

PALM_BARK = rgb("#c1935c")
BARK = rgb("#8c6140")
JUNGLE_GREENS = [(rgb("#1f7a4d"), rgb("#6fcb4a")), (rgb("#1b7058"), rgb("#4fc06a")),
                 (rgb("#3a8a3a"), rgb("#a5dc4c"))]
ORCHARD_GREENS = [(rgb("#3f9444"), rgb("#b2e05a")), (rgb("#4d9a3c"), rgb("#c9e262"))]
BLOSSOM = [(rgb("#e0709c"), rgb("#ffd0de"))]
AUTUMN = [(rgb("#dd7a2c"), rgb("#ffd457"))]
PETALS = [palette.WHITE, palette.YELLOW, palette.PINK, rgb("#ff6b57"), rgb("#b48cf0")]


def pick(rng, choices):
    return choices[rng.integers(len(choices))]


def leaf(length, width, rise, droop, dark, light, joints=4, notched=False):
    """A folded blade that leaves the origin along +z at `rise` degrees and bends by `droop`."""
    angles = np.radians(rise - droop * np.linspace(0, 1, joints))
    strides = np.stack([0 * angles, np.sin(angles), np.cos(angles)], -1) * length / joints
    spine = np.vstack([(0, 0, 0), np.cumsum(strides, axis=0)])
    t = np.linspace(0, 1, joints + 1)
    half = (width / 2 * np.sin(np.pi * (0.06 + 0.94 * t) ** 0.85).round(9))[:, None]
    left, right = spine + half * (-1, -0.45, 0), spine + half * (1, -0.45, 0)
    colors = mix(dark, light, t)[:, None] * np.array([0.85, 1.1, 0.85])[:, None]
    blade = sheet(np.stack([left, spine, right], 1), colors)
    if not notched:
        return blade
    # Each pair of leaflets starts narrow and ends wide, which gives a frond its saw edge.
    narrow = [0.45 * spine + 0.55 * edge for edge in (left, right)]
    wide = [np.vstack([edge[:-1], spine[-1:]]) for edge in (left, right)]
    return merge(sheet([[narrow[0][i], spine[i], narrow[1][i]],
                        [wide[0][i + 1], spine[i + 1], wide[1][i + 1]]], colors[i:i + 2])
                 for i in range(joints))


def palm_parts(rng, height):
    """The trunk's path, its radii and the crown."""
    lean = rng.uniform(0.1, 0.28) * height
    path = spline([(0, -0.3, 0), (0.55 * lean, 0.45 * height, 0), (lean, height, 0)], 8)
    dark, light = weathered(rgb("#2f9646"), rng), weathered(rgb("#9bdc4a"), rng)
    fronds = ring_of(6, lambda _: leaf(rng.uniform(3.2, 3.9), 1.6, rng.uniform(15, 30), 85, dark,
                                       light, notched=True))
    shoots = ring_of(3, lambda _: leaf(2.8, 1.3, 62, 80, dark * 1.3, light, notched=True), 30)
    nuts = ring_of(3, lambda _: sphere(0.24, rgb("#7d5430"), 4, 3).moved(0.28, -0.28, 0))
    return path, np.linspace(0.36, 0.19, 8), merge([fronds, shoots, nuts]).moved(*path[-1])


def palm_trunk(path, radii, caps=False):
    bands = PALM_BARK * np.resize([0.72, 1.1], len(path))[:, None]
    return tube(path, radii * np.resize([0.92, 1.1], len(path)), bands, sides=5, caps=caps)


def palm(rng):
    path, radii, crown = palm_parts(rng, rng.uniform(5.2, 8.0))
    trunk = tube(path[[0, 3]], 0.36, BARK, sides=5)
    star = lathe([(3.2, -0.9), (0, 0.9)], [palette.LEAF, palette.LEAF_LIGHT], 10).warped(
        lambda points: points * np.resize([1, 0.35], len(points))[:, None])
    far = tube(path[[0, -1]], 0.35, PALM_BARK, 3, False) + star.moved(*path[-1])
    return Prop(palm_trunk(path, radii) + crown, 1.5, Role.TALL, trunk, far=far,
                material="foliage_fronds")


def canopy(rng, radius, greens, puffs=4, squash=0.72):
    """A heap of leafy puffs about the origin, dark below and sunny on top."""
    dark, light = pick(rng, greens)

    def puff(size):
        return lump((size, size * squash, size), dark, rng,
                    roughness=0.08).graded(dark, weathered(light, rng))

    skirt = ring_of(puffs, lambda _: puff(radius * rng.uniform(0.5, 0.64)).moved(
        0, rng.uniform(-0.2, 0.05) * radius, radius * 0.62), rng.uniform(0, 90))
    return skirt + puff(radius * 0.78).moved(y=radius * 0.34)


def _trunk(rng, height, radius, sides=6):
    bend = rng.uniform(-0.07, 0.07, 2) * height
    path = [(0, -0.5, 0), (0, 0.12 * height, 0), (bend[0], 0.55 * height, bend[1]), (0, height, 0)]
    return tube(path, radius * np.array([1.8, 1.05, 0.8, 0.7]), weathered(BARK, rng), sides, False)


def _likeness(crown):
    """A plain ball of the crown's size and colours."""
    low, high = crown.positions.min(axis=0), crown.positions.max(axis=0)
    ball = sphere((high - low) / 2, BARK, 6, 3).moved(*(low + high) / 2)
    return ball.graded(crown.colors.min(axis=0), crown.colors.max(axis=0))


def _broadleaf(rng, crown, height, girth, room, vines=()):
    """A crown on a trunk; from afar, a ball on a stick."""
    stick = tube([(0, 0, 0), (0, height, 0)], girth * 1.2, BARK, 3, False)
    far = stick + _likeness(crown).moved(y=height)
    mesh = _trunk(rng, height, girth) + merge([crown, *vines]).moved(y=height)
    return Prop(mesh, room, Role.TALL, pillar(girth * 1.25, height), far=far, material="foliage")


def round_tree(rng, greens=None):
    crown = canopy(rng, rng.uniform(2.2, 2.8), greens or ORCHARD_GREENS, 3, 0.85)
    return _broadleaf(rng, crown, rng.uniform(3.8, 5.0), 0.32, 2.0)


def cypress(rng):
    height = rng.uniform(5, 7.5)
    profile = np.array([(0, 0.1), (0.85, 0.16), (1.1, 0.34), (0.8, 0.66), (0, 1)]) * (1, height)
    crown = lathe(profile, palette.LEAF, 7).graded(rgb("#23704a"), rgb("#6dbd52"))
    return Prop(_trunk(rng, 1.5, 0.2, 4) + crown, 1.2, Role.TALL, pillar(0.6, 3), far=crown,
                material="foliage")


def vine(rng, length):
    """Hangs from the origin."""
    path = [(0, 0, 0), (rng.uniform(-0.2, 0.2), -length / 2, 0.1), (0, -length, 0)]
    return tube(path, (0.06, 0.08, 0.02), mix(palette.LEAF_DARK, palette.LEAF, (0, 0.6, 1)), 3,
                False)


def jungle_tree(rng):
    height, spread = rng.uniform(6.5, 10.0), rng.uniform(3.3, 4.4)
    vines = ring_of(2, lambda _: vine(rng, rng.uniform(2.5, 4.5)).moved(spread * 0.7, -0.6, 0))
    return _broadleaf(rng, canopy(rng, spread, JUNGLE_GREENS, 3, 0.55), height, 0.5, 2.5, [vines])


def giant_tree(rng):
    """The jungle's landmark: buttress roots, boughs, and a crown as wide as a clearing."""
    def root(_):
        path = spline([(0.6, 5, 0), (2.2, 1.8, 0), (4.2, 0.3, 0.4), (6, -0.6, 0)], 5)
        return tube(path, np.linspace(1.3, 0.4, 5), weathered(BARK, rng), 5, False)

    def bough(tip):
        wood = tube(spline([(0, 9, 0), (4, 12.5, 0.5), tip], 4), np.linspace(1.2, 0.5, 4), BARK, 5)
        vines = [vine(rng, rng.uniform(5, 9)).moved(*tip).moved(1, -1, z) for z in (-2.4, 2.0)]
        return merge([wood] + vines)

    tips = [(8.0, 15.5 + 2.2 * (i % 2), 0) for i in range(5)]
    crowns = [canopy(rng, 5.4, JUNGLE_GREENS, 4, 0.55).moved(*tip).turned(y=72 * i)
              for i, tip in enumerate(tips)]
    crowns.append(canopy(rng, 7.5, JUNGLE_GREENS[2:], 4, 0.55).moved(y=21))
    trunk = _trunk(rng, 19, 2.1, 9)
    mesh = merge([trunk, ring_of(6, root), ring_of(5, lambda i: bough(tips[i]))] + crowns)
    return Prop(mesh, 6, Role.TALL, cylinder(3.6, 10, BARK, 8, top=1.8).moved(y=-0.5),
                far=merge([trunk] + [_likeness(crown) for crown in crowns]))


def _bloom(color):
    return lathe([(0.15, 0.04), (0, 0)], [color, mix(color, palette.GOLD, 0.8)], 5)


def bush(rng, greens=None):
    dark, light = pick(rng, greens or ORCHARD_GREENS)
    size = rng.uniform(0.7, 1.15)
    dome = lathe([(0.8, -0.1), (1.0, 0.45), (0.68, 1.05), (0, 1.3)], dark, 7).graded(dark * 0.6,
                                                                                     light)
    parts = [roughened(dome, rng, 0.08).scaled(scale).moved(x, 0, z)
             for scale, x, z in ((0.85, 0, 0), (0.62, 0.85, 0.2), (0.5, -0.55, 0.6))]
    if rng.random() < 0.5:
        bloom = _bloom(pick(rng, PETALS))
        parts.append(ring_of(4, lambda i: bloom.moved(y=0.85).turned(z=25 + 30 * (i % 2))
                             .moved(y=0.28)))
    return Prop(merge(parts).scaled(size), size)


def fern(rng):
    dark, light = pick(rng, JUNGLE_GREENS)
    size = rng.uniform(1.1, 1.9)
    leaves = ring_of(5, lambda _: leaf(size, size * 0.42, rng.uniform(50, 75), 85, dark, light, 3))
    return Prop(leaves, 0.7, Role.COVER)


def flame_flower(rng):
    """Broad leaves round a spike of hot colour."""
    hot = pick(rng, [palette.RED, palette.ORANGE, palette.PINK])
    spike = ring_of(4, lambda _: leaf(0.75, 0.36, 70, 50, hot, palette.YELLOW, 2)).moved(y=0.45)
    return Prop(fern(rng).mesh.scaled(0.75) + spike, 0.6, Role.COVER)


def _blades(rng, count, height, width, root, tip):
    def blade(_):
        top = (rng.uniform(-0.1, 0.1), height * rng.uniform(0.65, 1.1),
               height * rng.uniform(0.2, 0.5))
        return build([(-width, -0.03, 0.05), (width, -0.03, 0.05), top], [(0, 1, 2)],
                     [root, root, tip])

    return ring_of(count, blade)


def tuft(rng, color=palette.GRASS):
    return Prop(_blades(rng, 5, 0.5, 0.07, color * 0.7, color * (1.6, 1.3, 1.1)), 0.15, Role.COVER)


def wheat(rng):
    return Prop(_blades(rng, 6, 1.15, 0.11, rgb("#c79a3a"), rgb("#ffe486")), 0.2, Role.COVER)


def flowers(rng):
    color = pick(rng, PETALS)

    def flower(_):
        return _bloom(color).turned(z=-25).moved(rng.uniform(0.15, 0.4), rng.uniform(0.22, 0.42), 0)

    leaves = _blades(rng, 4, 0.42, 0.09, palette.LEAF_DARK, palette.LEAF)
    return Prop(ring_of(3, flower) + leaves, 0.3, Role.COVER)


def mushrooms(rng):
    color = pick(rng, [palette.RED, palette.ORANGE, palette.PURPLE])
    one = (lathe([(0.13, 0), (0.08, 0.45)], palette.CANVAS, 4)
           + lathe([(0, 0.4), (0.4, 0.38), (0.27, 0.6), (0, 0.68)],
                   [palette.CANVAS, color, color, mix(color, palette.WHITE, 0.4)], 6))
    return Prop(one + one.scaled(0.6).turned(z=-15).moved(x=0.42), 0.5, Role.COVER)


def pumpkin(rng):
    fruit = sphere((0.42, 0.32, 0.42), weathered(palette.ORANGE, rng), 6, 3).moved(y=0.24)
    stalk = _blades(rng, 3, 0.3, 0.07, palette.LEAF_DARK, palette.LEAF).moved(y=0.52)
    return Prop(fruit + stalk, 0.5, Role.COVER)
