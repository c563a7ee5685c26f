"""What the jungle's old builders left, and the waterfall that they built beside."""

import numpy as np

from kit import palette
from kit.mesh import extrude, lathe, merge, sheet, spline, tube
from kit.palette import mix, rgb
from world import clutter, fields, plants
from world.buildings import SHADOW, panel
from world.ground_picture import jpeg
from world.prop import Prop, Role, block, both_sides, lump, pillar, roughened, weathered

OLD_STONE = rgb("#c4c0a0")
MOSS = rgb("#6fb04c")
JADE = rgb("#3fe0b0")


def _ashlar(rng, width, height, depth):
    """A worn block, mossy at some corners."""
    stone = roughened(block(width, height, depth, weathered(OLD_STONE, rng)), rng, 0.07)
    moss = np.sin(stone.positions @ rng.uniform(-2, 2, 3) + rng.uniform(0, 6)) - 0.3
    return stone.painted(mix(stone.colors, MOSS, moss * (stone.positions[:, 1] > height / 2)))


def _stack(rng, drums):
    return merge([_ashlar(rng, 1.7, 0.9, 1.7).moved(y=-0.4)]
                 + [_ashlar(rng, 1.15, 1.06, 1.15).turned(y=rng.uniform(-9, 9))
                    .moved(y=0.5 + 1.1 * i)
                    for i in range(drums)])


def broken_column(rng):
    drums = rng.integers(1, 5)
    fallen = _ashlar(rng, 1.1, 0.9, 1.0).turned(x=14, y=30).moved(1.5, -0.3, 0.4)
    return Prop(_stack(rng, drums) + fallen, 1.6, Role.TALL, pillar(0.85, 0.5 + 1.1 * drums))


def gateway(rng):
    legs = [_stack(rng, 4).moved(x=x) for x in (-3, 3)]
    lintel = [_ashlar(rng, 8.4, 0.9, 1.6).moved(y=4.9), _ashlar(rng, 4.6, 0.8, 1.3).moved(y=5.8),
              clutter.disc(0.6, palette.GOLD).moved(0, 5.7, -0.9)]
    vines = [plants.vine(rng, rng.uniform(1.2, 2.6)).moved(x, 5.2, -0.85)
             for x in (-3.4, -1.8, 1.4, 2.4)]
    return Prop(merge(legs + lintel + vines), 0, Role.TALL, both_sides(pillar(0.85, 5).moved(x=3)))


def ruined_wall(rng):
    blocks = [_ashlar(rng, 1.45, 0.85, 0.9).moved(1.5 * i + 0.7 * row - 2.2, 0.87 * row - 0.2, 0)
              for row, count in enumerate((4, 3, 1)) for i in range(count)]
    return Prop(merge(blocks), 3.0, Role.TALL, block(5.6, 1.5, 0.9))


def ape_idol(rng):
    """A carved ape's head with jade eyes."""
    ear = _ashlar(rng, 0.7, 1.1, 0.6).moved(1.7, 1.7, 0)
    eye = panel(0.75, 0.6, SHADOW).moved(0.65, 2.0, -1.3) + panel(0.36, 0.36, JADE).moved(0.62, 2.1,
                                                                                          -1.34)
    fang = extrude([(-0.16, 0), (0.16, 0), (0, 0.5)], 0.14, palette.WHITE).moved(0.6, 0.75, -1.85)
    mesh = merge([_ashlar(rng, 3.4, 0.9, 3).moved(y=-0.5), _ashlar(rng, 2.8, 3.1, 2.4).moved(y=0.4),
                  _ashlar(rng, 3.0, 0.45, 0.8).moved(0, 2.65, -1.15), _ashlar(rng, 1.8, 0.6, 1.7)
                  .moved(y=3.5),
                  _ashlar(rng, 2.1, 1.35, 0.9).moved(0, 0.45, -1.3),
                  panel(1.6, 0.26, SHADOW).moved(0, 0.75, -1.83),
                  both_sides(merge([ear, eye, fang, panel(0.2, 0.18, SHADOW)
                                    .moved(0.22, 1.45, -1.83)]))])
    return Prop(mesh, 2.3, Role.TALL, block(3, 3.8, 2.8))


def temple(rng):
    """A stepped pyramid under a crowned idol, with a stair that can be climbed."""
    tiers, solids = [], []
    for level, side in enumerate((17, 13.5, 10)):
        solids.append(block(side, 2.6, side).moved(y=2 * level - 0.6))
        tiers += [_ashlar(rng, side - 0.5, 2.2, side - 0.5).tinted(0.8).moved(y=2 * level - 0.6),
                  _ashlar(rng, side, 0.45, side).moved(y=2 * level + 1.55)]
        tiers += [both_sides(panel(0.9, 0.8, JADE * 0.45)
                             .moved(x, 2 * level + 0.4, 0.15 - side / 2))
                  for x in np.arange(3.6, side / 2 - 0.6, 1.7)]
    steps = [block(4.4, 0.5, 8 - 0.62 * i, weathered(OLD_STONE, rng, 0.06))
             .moved(0, 0.5 * i - 0.02, -8.5 + 0.31 * i) for i in range(12)]
    stair = extrude([(-13, -0.1), (-5, -0.1), (-5, 6)], 4.4, OLD_STONE).turned(y=-90)
    idol = ape_idol(rng).placed((0, 6.4, 1), 0, 1.7)
    crown = lathe([(1.7, 12.9), (2.1, 14.2)], palette.GOLD, 10).warped(
        lambda p: p + np.outer((p[:, 1] > 14) * (np.arange(len(p)) % 2), (0, 0.9, 0)))
    mesh = merge(tiers + steps + [idol.mesh, crown.flat().two_sided().moved(z=1)])
    return Prop(mesh, 11.5, Role.LANDMARK, merge(solids + [stair, idol.solid]))


def ribs(rng):
    """What is left of something big."""
    bone = tube(spline([(1.5, -0.2, 0), (1.6, 1.3, 0), (0.5, 2.5, 0)], 4), (0.17, 0.16, 0.12, 0.03),
                weathered(palette.CANVAS, rng, 0.05), 4, False)
    cage = merge(both_sides(bone).scaled(1 - 0.13 * i).moved(z=0.9 * i) for i in range(4))
    return Prop(cage, 2.4)


def waterfall(course, width):
    """A ribbon of water along a course, and its picture's coordinates: v runs against the flow."""
    line = np.asarray(course, float)
    across = np.linspace(-0.5, 0.5, 5)
    points = line[:, None] + np.stack([across * width, 0 * across, across ** 2], -1)
    strides = np.linalg.norm(np.diff(line, axis=0), axis=1)
    falling = np.abs(np.diff(line[:, 1])) / strides
    # Falling water is stretched, and so seems to run faster.
    travelled = np.append(0, np.cumsum(strides / (2.5 + 6 * falling)))
    mesh = sheet(points[:, ::-1], (1, 1, 1))
    u, v = np.meshgrid(across + 0.5, -travelled)
    return mesh, np.stack([u.ravel(), v.ravel()], -1)


def water_picture():
    """Streaks of foam that repeat along v."""
    u, v = np.meshgrid(np.linspace(0, 1, 128), np.arange(128) / 128)
    streaks = np.sin(u * 47 + 2 * np.sin(u * 13)) + np.sin(2 * np.pi * v + 9 * np.sin(u * 19))
    water = mix(rgb("#3fc0e0"), rgb("#8fe8f2"), fields.step(-0.6, 0.2, streaks))
    foam = fields.step(0.9, 1.15, streaks + 2 * fields.step(0.4, 0.5, np.abs(u - 0.5)))
    return jpeg(mix(water, palette.WHITE, foam))


def spray(rng):
    """Foam where the fall meets the sea."""
    puffs = [lump(rng.uniform(0.6, 1.1), palette.WHITE, rng, 6, 4)
             .graded(rgb("#a8e6f2"), palette.WHITE)
             .moved(x, 0.1, rng.uniform(-1.0, 0.3)) for x in np.linspace(-2.6, 2.6, 8)]
    return merge(puffs)
