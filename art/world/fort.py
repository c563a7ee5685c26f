"""The pirate lord's fort: its towers, its walls and his hoard."""

import numpy as np

from kit import palette
from kit.mesh import cylinder, lathe, merge, polygon, sphere
from kit.palette import GOLD, WOOD_DARK, rgb
from world import clutter
from world.buildings import ROOFS, SHADOW, arch, panel
from world.prop import (Prop, Role, block, both_sides, faces_painted, lump, pillar, ring_of,
                        weathered)

MASONRY = rgb("#cdbba4")
_TOWER_SIDES = 10
_TOWER_FACE = 2.5 * np.cos(np.pi / _TOWER_SIDES) + 0.03


def _banner():
    """Hangs from the origin and faces -z."""
    cloth = polygon([(-0.65, 0), (0.65, 0), (0.65, -2.4), (0, -1.9), (-0.65, -2.4)], palette.RED)
    return merge([cloth.flipped(), panel(1.5, 0.14, GOLD).moved(z=-0.03),
                  clutter.emblem(palette.WHITE, palette.RED).moved(0, -0.9, -0.03)])


def _raised_stone(rng):
    return panel(rng.uniform(0.6, 0.9), 0.4, MASONRY * rng.choice([0.68, 1.18]))


def tower(rng, height=8.0):
    profile = [(3.0, -1), (2.5, 1.2), (2.5, height - 1.6), (2.95, height - 1), (2.95, height),
               (0, height)]
    body = faces_painted(lathe(profile, MASONRY, _TOWER_SIDES).turned(y=180 / _TOWER_SIDES),
                         lambda centres, _: MASONRY * np.where(centres[:, 1:2] < 1, 0.7, 1.0))
    stones = ring_of(_TOWER_SIDES, lambda _: merge(
        _raised_stone(rng).moved(rng.uniform(-0.3, 0.3), y + rng.uniform(0, 1.2), -_TOWER_FACE)
        for y in np.arange(1.3, height - 3, 1.7)))
    hangings = ring_of(2, lambda _: _banner().moved(0, height - 1.9, -_TOWER_FACE - 0.04))
    slits = ring_of(2, lambda _: arch(0.5, 1.3, SHADOW).moved(0, height - 3.4, -_TOWER_FACE - 0.03),
                    72)
    merlons = ring_of(_TOWER_SIDES, lambda _: block(1.0, 0.8, 0.6, MASONRY).moved(0, height, 2.55))
    spire = cylinder(2.2, 3.6, ROOFS[3], _TOWER_SIDES, top=0).flat().moved(y=height + 0.5)
    mesh = merge([body, stones, hangings, slits, merlons, spire,
                  clutter.flag(rng, height=2.8).mesh.moved(y=height + 3.6)])
    return Prop(mesh, 3.2, Role.TALL, pillar(2.9, height))


def wall(rng, start, end):
    """One bay of a crenellated wall."""
    stone = weathered(MASONRY, rng, 0.06)
    slab = clutter.wall_between(start, end, 3.6, 1.1, stone)
    merlon = clutter.wall_between(0.75 * start + 0.25 * end, 0.25 * start + 0.75 * end, 0.5, 1.25,
                                  stone)
    footing = clutter.wall_between(start, end, 0.8, 1.4, stone * 0.7)
    face = merge(_raised_stone(rng).moved(rng.uniform(-1.5, 1.5), y, -0.58)
                 for y in np.arange(1, 3.2, 0.5))
    if rng.random() < 0.5:
        face += _banner().moved(0, 3.4, -0.63)
    yaw = np.degrees(np.arctan2(end[0] - start[0], end[2] - start[2])) + 90
    faces = ring_of(2, lambda _: face, yaw).moved(*(start + end) / 2)
    return Prop(merge([slab, footing, faces, merlon.moved(y=3.9)]), 0, Role.TALL, slab)


def throne(rng):
    """On a dais, between heaps of gold."""
    chair = merge([block(1.7, 0.7, 1.3, WOOD_DARK), block(1.3, 0.2, 1.1, palette.RED).moved(y=0.7),
                   block(1.7, 2.9, 0.3, GOLD).moved(z=0.6), arch(1.3, 2.7, palette.RED)
                   .moved(z=0.42),
                   both_sides(block(0.25, 1.2, 1.3, GOLD).moved(x=0.85)
                              + sphere(0.22, GOLD, 6, 4).moved(0.75, 3.05, 0.6))])
    heaps = [faces_painted(lump((size, size * 0.65, size), GOLD, rng, 9, 5),
                           lambda centres, _: GOLD * rng.uniform(0.75, 1.25, (len(centres), 1)))
             .moved(x, 0, z) for size, x, z in ((1.5, -3, 0.2), (0.9, -4.2, -0.8), (1.7, 3.2, 0))]
    mesh = merge([block(3.6, 0.6, 2.8, MASONRY * 0.8).moved(y=-0.3), chair.moved(y=0.3)] + heaps)
    return Prop(mesh, 3.5, solid=block(8, 1.0, 1.8))
