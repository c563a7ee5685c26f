"""Boulders, the columns that face every cliff, and the things that the tide leaves."""

import numpy as np

from kit import palette
from kit.mesh import build, lathe, merge, polygon, sheet, sphere, tube
from kit.palette import mix, rgb
from world.fields import step
from world.prop import Prop, Role, block, both_sides, faces_painted, lump, roughened, weathered

_HOLLOW = rgb("#3a3048")


def boulder(rng, color=palette.ROCK, moss=None, role=Role.SMALL):
    size = np.array([rng.uniform(0.9, 1.4), rng.uniform(0.7, 1.1), rng.uniform(0.8, 1.1)])
    stone = weathered(color, rng)
    top = stone * 1.15 if moss is None else moss
    mesh = faces_painted(lump(size, stone, rng, 6, 4).moved(y=0.25),
                         lambda _, normals: mix(stone, top, step(0.7, 0.85, normals[:, 1])))
    return Prop(mesh, 1.2, role, mesh)


def pebbles(rng, color=palette.ROCK):
    stones = [lump((size, size * 0.6, size), weathered(color, rng), rng, 5, 3).moved(x, 0.08, z)
              for size, x, z in ((0.3, 0, 0), (0.17, 0.45, 0.2))]
    return Prop(merge(stones).flat(), 0.4, Role.COVER)


def _creeper(rng, color, length):
    """A string of leaves that hangs from the origin and faces +x."""
    def leaf(y):
        half, sway = 0.5 - 0.25 * y / length, rng.uniform(-0.15, 0.15)
        corners = [(0, -y, sway - half), (0, -y, sway + half), (0.2, -y - 1.1, sway)]
        return build(corners, [(0, 1, 2)], np.outer((0.7, 0.7, 1.3), color))

    return merge(leaf(y) for y in np.arange(0, length, 0.75))


def column(rng, radius, height, color, turf, creepers):
    """A stack of rock that stands on the origin, banded, under a cap of turf."""
    stone = weathered(color, rng, 0.16)
    waist = rng.uniform(0.35, 0.6) * height
    profile = [(radius * 1.2, -0.8), (radius * 1.04, waist), (radius * 0.94, height - 0.5)]
    shaft = roughened(lathe(profile, stone, 5), rng, np.array([0.16, 0.08, 0.16]) * radius)
    shaft = faces_painted(shaft, lambda centres, _: mix(stone * (0.84, 0.82, 0.86), stone * 1.08,
                                                        centres[:, 1] > waist))
    lip = [(radius * 1.14, height - 0.75), (radius * 1.02, height - 0.1), (0, height)]
    cap = lathe(lip, [turf * 0.62, turf * 0.95, turf], 5)
    solid = shaft + roughened(cap, rng, (0.1, 0.07, 0.1))
    hanging = [_creeper(rng, turf, rng.uniform(0.3, 0.7) * height)
               .moved(radius * 1.12, height - 0.6, 0)
               .turned(y=rng.uniform(0, 360)) for _ in range(creepers)]
    return Prop(merge([solid] + hanging), radius, Role.ROCK, solid)


def starfish(rng):
    angle = np.arange(10) * np.pi / 5
    reach = np.resize([0.3, 0.12], 10)
    color = mix(rgb("#ff7a59"), palette.PINK, rng.random())
    star = polygon(np.stack([reach * np.cos(angle), reach * np.sin(angle)], -1), color)
    return Prop(star.turned(x=-90).moved(y=0.07), 0.3, Role.COVER)


def shell(rng):
    angle = np.radians(np.linspace(-60, 60, 6))
    rim = np.stack([0.26 * np.sin(angle), np.resize([0.03, 0.08], 6), 0.26 * np.cos(angle)], -1)
    color = mix(palette.WHITE, palette.PINK, rng.random())
    return Prop(sheet([np.full((6, 3), (0, 0.08, 0)), rim], [[color * 0.7], [color]]), 0.2,
                Role.COVER)


def driftwood(rng):
    wood = weathered(rgb("#bfa384"), rng)
    log = tube([(-1.2, 0.1, 0), (0, 0.18, 0.15), (1.1, 0.12, -0.1)], (0.22, 0.19, 0.12), wood, 5)
    return Prop(log + tube([(0.1, 0.2, 0.1), (0.6, 0.6, 0.5)], (0.1, 0.05), wood, 4), 1.2)


def skull_rock(rng, color, turf):
    """The first island's landmark: a crag that the wind has carved into a grinning skull."""
    head = _skull_head(rng, color, turf, 26, 18, 10, 6)
    teeth = merge(roughened(block(1.15, 1.9, 1.2, color * 1.15), rng, 0.1).moved(x, 2.0, z)
                  for x, z in ((0.68, -3.3), (2.0, -2.8)))
    jaw = merge(lump(size, color * 0.9, rng).flat().moved(*at) for size, at in (
        ((1.9, 3.6, 3.2), (3.7, 1.4, 0.4)), ((2.0, 1.2, 1.4), (1.5, 0.1, -3.2)),
        ((3.2, 4.0, 2.4), (1.6, 1.4, 2.8))))
    rest = merge([both_sides(teeth + jaw), block(5.4, 4.5, 4, _HOLLOW).moved(0, -0.5, -0.2)])
    # From afar the same crag, more coarsely faceted. Its own random source leaves the island's
    # draws as they were.
    far_head = _skull_head(np.random.default_rng(0), color, turf, 14, 10, 6, 4)
    solid = lathe([(5.0, -1), (5.2, 9), (3, 12.2), (0, 12.8)], color, 8)
    return Prop(head + rest, 6.5, Role.LANDMARK, solid, far=far_head + rest)


def _skull_head(rng, color, turf, sides, rings, eye_sides, eye_rings):
    def carve(points):
        points[:, 0] *= 1 - 0.22 * step(-1.5, -4.5, points[:, 1])
        from_eye = np.hypot(np.abs(points[:, 0]) - 2.3, points[:, 1] + 0.3)
        points[:, 2] += 1.6 * step(2.2, 0.9, from_eye) * (points[:, 2] < 0)
        return points

    def paint(centres, normals):
        stone = color * rng.uniform(0.93, 1.07, (len(centres), 1))
        grassy = (centres[:, 1] > 3.9) & (normals[:, 1] > 0.7)
        return mix(stone, turf, grassy)

    # With its pole to the front, the ball has its finest faces where the face is.
    ball = sphere((5.6, 5.0, 5.2), color, sides, rings).turned(x=90)
    eye = sphere((1.7, 1.8, 0.5), _HOLLOW, eye_sides, eye_rings)
    eye = eye.turned(y=-22).moved(2.2, -0.3, -3.7)
    nose = lathe([(0, -0.2), (0.85, 0), (0, 2.0)], _HOLLOW, 6).turned(x=-32).moved(0, -3.1, -3.8)
    return merge([faces_painted(roughened(ball, rng, 0.09).warped(carve), paint), both_sides(eye),
                  nose]).moved(y=7.6)
