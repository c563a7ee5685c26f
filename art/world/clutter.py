"""What pirates and villagers leave about: stores, fires, flags, fences and guns."""

import numpy as np

from kit import palette
from kit.mesh import box, build, cylinder, extrude, lathe, merge, polygon, sheet, sphere, torus
from kit.palette import CANVAS, IRON, ROPE, WOOD, WOOD_DARK, WOOD_LIGHT, rgb
from world.prop import (Prop, Role, beam, block, both_sides, faces_painted, lump, pillar, pole,
                        ring_of, rope, sagging, weathered)

FESTIVE = [palette.RED, palette.YELLOW, palette.TEAL, palette.WHITE, palette.BLUE]


def disc(radius, color, sides=8):
    """A round patch that faces -z."""
    angle = np.arange(sides) * 2 * np.pi / sides
    return polygon(radius * np.stack([np.cos(angle), np.sin(angle)], -1), color).flipped()


def barrel(rng):
    wood = weathered(WOOD, rng)
    profile = [(0.38, 0), (0.46, 0.24), (0.48, 0.34), (0.48, 0.72), (0.46, 0.82), (0.38, 1.05),
               (0, 1.0)]

    def paint(centres, normals):
        hoop = np.abs(np.abs(centres[:, 1] - 0.53) - 0.24) < 0.05
        return np.where(hoop[:, None], IRON, np.where(normals[:, 1:2] > 0.9, WOOD_LIGHT, wood))

    return Prop(faces_painted(lathe(profile, wood, 8), paint), 0.55, solid=pillar(0.48, 1.05))


def crate(rng):
    frame = weathered(WOOD, rng)
    brace = polygon([(-0.5, 0.1), (-0.38, 0.05), (0.5, 0.9), (0.38, 0.95)], frame).flipped()
    parts = [block(0.94, 0.98, 0.94, weathered(WOOD_LIGHT, rng)),
             ring_of(4, lambda _: brace.moved(z=-0.485)
                     + pole((0.46, 0, 0.46), (0.46, 0.9, 0.46), 0.08, frame)),
             block(1.06, 0.14, 1.06, frame), block(1.06, 0.12, 1.06, frame).moved(y=0.85)]
    return Prop(merge(parts), 0.75, solid=block(1.04, 1.0, 1.04))


def stores(rng):
    """A heap of crates, barrels and a sack."""
    sack = lathe([(0.3, 0), (0.42, 0.3), (0.1, 0.7), (0.2, 0.85), (0, 0.8)], rgb("#e3cf9f"), 6)
    things = [crate(rng).placed((0, 0, 0), 8, 1.15), barrel(rng).placed((1.1, 0, -0.2), 0, 1),
              rng.choice([crate, barrel])(rng).placed((-0.05, 1.12, 0), 35, 0.8),
              barrel(rng).placed((0.7, 0, 0.8), 20, 1.1)]
    mesh = merge([thing.mesh for thing in things] + [sack.moved(-0.5, 0, -0.9)])
    return Prop(mesh, 1.7, Role.TALL, block(2.2, 1.15, 1.8).moved(0.5, 0, 0.3))


def flame(size):
    return lathe(np.array([(0, 0), (0.36, 0.22), (0.22, 0.6), (0, 1.15)]) * size,
                 [palette.RED, palette.ORANGE, palette.YELLOW, rgb("#fff3b0")], 5)


def campfire(rng):
    stones = ring_of(8, lambda _: lump(0.26, weathered(palette.ROCK, rng), rng, 5, 2).flat()
                     .moved(0.85, 0.08, 0))
    logs = ring_of(4, lambda _: beam((0.6, 0.05, 0), (0.05, 0.4, 0), 0.16, WOOD_DARK))
    tripod = ring_of(3, lambda _: pole((1.1, 0, 0), (-0.12, 2.2, 0), 0.05, WOOD_DARK))
    pot = lathe([(0, 0), (0.32, 0.1), (0.36, 0.35), (0.28, 0.48), (0, 0.42)], IRON, 7).moved(y=1.1)
    mesh = merge([stones, logs, tripod, pot, pole((0, 1.5, 0), (0, 2, 0), 0.02, IRON)])
    return Prop(mesh, 1.3, solid=pillar(0.9, 1.6), glow=flame(0.95).moved(y=0.1))


def torch(_):
    bowl = lathe([(0.06, 1.9), (0.24, 2.25), (0, 2.2)], palette.STRAW * 0.7, 5)
    return Prop(pole((0, -0.2, 0), (0, 2, 0), 0.07, WOOD_DARK) + bowl, 0.3,
                glow=flame(0.55).moved(y=2.2))


def lantern_post(_):
    post = merge([block(0.34, 0.5, 0.34, palette.ROCK_DARK),
                  pole((0, 0, 0), (0, 2.8, 0), 0.07, IRON),
                  cylinder(0.36, 0.3, IRON, 4, top=0).moved(y=3.25)])
    glass = lathe([(0, 2.78), (0.17, 2.8), (0.26, 3.25)], rgb("#ffe9a0"), 4)
    return Prop(post, 0.4, solid=pillar(0.18, 3), glow=glass)


def emblem(color, background):
    """Our pirates' mark, about a metre across, facing -z: a round skull over crossed bones."""
    bone = polygon([(-0.55, -0.05), (0.55, -0.05), (0.55, 0.05), (-0.55, 0.05)], color).flipped()
    jaw = polygon([(-0.15, -0.25), (0.15, -0.25), (0.15, 0), (-0.15, 0)], color).flipped()
    return merge([both_sides(bone.turned(z=32).moved(y=-0.14)), jaw,
                  disc(0.29, color).moved(y=0.1),
                  both_sides(disc(0.08, background, 6).moved(0.12, 0.06, -0.02))])


def flag(_, color=palette.BLACK, height=6.0):
    u, v = np.meshgrid(np.linspace(0, 2.3, 6), (0, 1.45), indexing="ij")
    cloth = sheet(np.stack([u, v - 0.03 * u * u, 0.07 * u * np.sin(u * 4)], -1), color).two_sided()
    mark = emblem(palette.WHITE, color).moved(1.0, 0.72, -0.12)
    banner = merge([cloth, mark, mark.scaled(1, 1, -1)]).moved(y=height - 1.6)
    mast = pole((0, -0.3, 0), (0, height, 0), 0.09, WOOD_DARK)
    return Prop(merge([mast, banner, sphere(0.16, palette.GOLD, 5, 3).moved(y=height)]), 0.5,
                solid=pillar(0.14, 3))


def bunting(start, end):
    """Pennants on a line between two points."""
    line = sagging(start, end, 0.7, int(np.linalg.norm(np.subtract(end, start)) / 0.7))
    pennants = [build([a, 0.15 * a + 0.85 * b, (a + b) / 2 - (0, 0.6, 0)], [(0, 1, 2)],
                      FESTIVE[i % len(FESTIVE)]) for i, (a, b) in enumerate(zip(line, line[1:]))]
    return Prop(merge(pennants).two_sided() + rope(sagging(start, end, 0.7), ROPE, 0.025), 0)


def tent(_, color=palette.RED):
    stripes = np.linspace(-1.9, 1.9, 6)
    side = merge(sheet([[(x, y, z) for z in (near, far)]
                        for x, y in ((0, 2.7), (1, 1.1), (2.1, -0.1))],
                       color if i % 2 else CANVAS).flipped()
                 for i, (near, far) in enumerate(zip(stripes, stripes[1:])))
    gable = [(-2.05, -0.1), (2.05, -0.1), (0.97, 1.1), (0, 2.65), (-0.97, 1.1)]
    door = polygon([(-0.7, 0), (0.7, 0), (0, 2)], rgb("#4a3530")).flipped().moved(z=-1.83)
    poles = [pole((0, 0, z), (0, 3.1, z), 0.06, WOOD_DARK) for z in (-1.95, 1.95)]
    ends = polygon(gable, CANVAS).moved(z=1.8)
    mesh = merge([both_sides(side), ends, ends.scaled(1, 1, -1), door] + poles)
    return Prop(mesh, 2.7, Role.TALL, extrude([(-1.7, -0.3), (1.7, -0.3), (0, 2.7)], 3.7, CANVAS))


def wheel(radius):
    return cylinder(radius, 0.14, WOOD_DARK, 8).turned(z=-90)


def cannon(_):
    profile = [(0, -0.75), (0.3, -0.6), (0.3, -0.1), (0.2, 0.95), (0.27, 1.0), (0.27, 1.12),
               (0.16, 1.12), (0, 0.7)]
    gun = lathe(profile, [IRON] * 6 + [palette.BLACK] * 2, 7).turned(x=-78).moved(y=0.8)
    wheels = both_sides(merge(wheel(0.32).moved(0.38, 0.3, z) for z in (-0.4, 0.45)))
    shot = ring_of(3, lambda _: sphere(0.17, IRON, 5, 3).moved(0.19, 0.14, 0)).moved(1.1, 0, 0.2)
    return Prop(merge([gun, wheels, shot, block(0.72, 0.45, 1.3, palette.RED * 0.6).moved(y=0.2)]),
                1.2, solid=block(1, 1, 1.6))


def cart(rng):
    bed = block(1.5, 0.5, 2.3, WOOD).moved(y=0.6)
    hay = lump((0.85, 0.6, 1.2), palette.STRAW, rng).moved(y=1.25)
    gear = both_sides(wheel(0.6).moved(0.78, 0.58, 0.2)
                      + beam((0.55, 0.7, -1), (0.5, 0.1, -2.6), 0.1, WOOD_DARK))
    return Prop(merge([bed, hay, gear]), 1.9, solid=block(1.8, 1.4, 2.3))


def haystack(rng):
    profile = [(1.15, -0.1), (1.3, 0.7), (0.9, 1.6), (0, 2.2)]
    stack = lathe(profile, palette.STRAW, 8).graded(palette.STRAW * 0.7,
                                                    weathered(palette.STRAW, rng))
    return Prop(stack + pole((0, 2, 0), (0.05, 2.8, 0), 0.05, WOOD_DARK), 1.4, Role.TALL, stack)


def signpost(_):
    arrow = extrude([(-0.5, -0.16), (0.5, -0.16), (0.75, 0), (0.5, 0.16), (-0.5, 0.16)], 0.07,
                    WOOD_LIGHT)
    return Prop(merge([block(0.15, 2.1, 0.15, WOOD_DARK), arrow.turned(z=6).moved(0.1, 1.8, -0.1),
                       arrow.turned(y=170, z=-4).moved(-0.1, 1.35, -0.1)]), 0.5)


def anchor(_):
    arm = [(0, 0.1, 0), (0.55, 0.22, 0), (0.9, 0.65, 0)]
    fluke = cylinder(0.2, 0.4, IRON, 4, top=0).turned(z=-25).moved(0.88, 0.6, 0)
    mesh = merge([both_sides(rope(arm, IRON, 0.13) + fluke), block(0.18, 2, 0.18, IRON),
                  box((1.1, 0.16, 0.2), WOOD_DARK).moved(y=1.65),
                  torus(0.2, 0.05, IRON, 6, 3).turned(x=90).moved(y=2.15)])
    return Prop(mesh.turned(x=12, z=14).moved(y=-0.1), 1.0, solid=pillar(0.3, 1.8))


def fence(rng, start, end):
    """One bay of posts and rails between two points on the ground."""
    up = np.array([0.0, 1.0, 0.0])
    rails = [pole(start + up * y, end + up * y, 0.06, weathered(WOOD_LIGHT, rng))
             for y in (0.45, 0.9)]
    posts = [beam(point - up * 0.2, point + up * 1.15, 0.16, WOOD) for point in (start, end)]
    return Prop(merge(rails + posts), 0, solid=wall_between(start, end, 1.0, 0.16))


def palisade(rng, start, end):
    """One bay of sharpened logs."""
    def log(point):
        height, wood = rng.uniform(2.3, 3.0), weathered(WOOD, rng, 0.2)
        return lathe([(0.27, -0.3), (0.27, height), (0, height + 0.55)],
                     [wood * 0.8, wood, WOOD_LIGHT * 1.2], 5).moved(*point)

    logs = merge(log(point) for point in np.linspace(start, end, 5)[:-1])
    return Prop(logs, 0, Role.TALL, wall_between(start, end, 2.8, 0.5))


def wall_between(start, end, height, thickness, color=WOOD):
    """A slab that stands on the line between two points."""
    run = end - start
    slab = block(thickness, height + 0.4, np.hypot(run[0], run[2]), color).moved(y=-0.4)
    return slab.turned(y=np.degrees(np.arctan2(run[0], run[2]))).moved(*(start + end) / 2)
