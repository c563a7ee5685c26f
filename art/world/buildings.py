"""Huts, houses, stalls, the mill, the lighthouse and the planked ways between them."""

import numpy as np

from kit import palette
from kit.mesh import box, cylinder, extrude, lathe, merge, polygon, sheet, sphere, torus
from kit.palette import CANVAS, ROPE, STONE, STRAW, WHITE, WOOD, WOOD_DARK, WOOD_LIGHT, rgb
from world import clutter
from world.plants import PETALS, pick
from world.prop import (Prop, Role, beam, block, both_sides, faces_painted, pillar, pole, ring_of,
                        rope, roughened, sagging, weathered)

GLASS = rgb("#4f86b0")
SHADOW = rgb("#43302c")
PLASTERS = [rgb(code)
            for code in ("#fff1d2", "#ffd9a8", "#ffd0c0", "#d5ecdf", "#fbe7a0", "#d6e4f7")]
ROOFS = [rgb(code) for code in ("#e0603f", "#e98445", "#3f9aa6", "#cf4a45", "#4f7fc4")]
WINDMILL_HUB = (0.0, 10.2, -3.5)


def panel(width, height, color):
    """A flat rectangle that stands on the origin and faces -z."""
    half = width / 2
    return polygon([(-half, 0), (half, 0), (half, height), (-half, height)], color).flipped()


def arch(width, height, color):
    """A round-topped panel."""
    half, angle = width / 2, np.linspace(0, np.pi, 6)
    top = [(half * np.cos(a), height - half + half * np.sin(a)) for a in angle]
    return polygon([(-half, 0), (half, 0)] + top, color).flipped()


def _door(color):
    return merge([arch(1.5, 2.35, WOOD_DARK).moved(z=-0.03), arch(1.15, 2.15, color).moved(z=-0.06),
                  clutter.disc(0.07, palette.GOLD, 5).moved(0.35, 1.0, -0.09)])


def _window(shutter):
    pane = panel(0.3, 0.38, GLASS)
    panes = both_sides(pane.moved(0.19, 0.09, -0.07) + pane.moved(0.19, 0.54, -0.07))
    return merge([panel(0.86, 1.0, WHITE).moved(z=-0.04), panes,
                  both_sides(panel(0.34, 1.0, shutter).moved(0.62, 0, -0.05))])


def _thatch(rng, radius, height):
    """Three shaggy tiers and a topknot."""
    def tier(low, reach):
        cone = lathe([(reach * 0.6, low + 0.1), (reach, low - 0.15), (reach * 0.94, low + 0.16),
                      (reach * 0.42 - 0.3, low + height * 0.46)],
                     STRAW * np.array([[0.5], [0.7], [1.08], [0.85]]), 12)
        return roughened(cone, rng, (0.06, 0.11, 0.06)).flat()

    knot = lathe([(0.3, height * 0.9), (0.16, height * 1.05), (0.42, height * 1.24),
                  (0, height * 1.2)],
                 [STRAW, palette.RED, STRAW, STRAW], 6)
    return merge([tier(height * 0.28 * i, radius * (1 - 0.27 * i)) for i in range(3)] + [knot])


def hut(rng, paint=palette.TEAL):
    """A round beach hut of upright planks under thatch."""
    def planks(centres, _):
        plank = (np.arctan2(centres[:, 0], centres[:, 2]) / np.pi * 9 + 9.5).astype(int) % 18
        tones = np.array([weathered(WOOD_LIGHT, rng, 0.2) for _ in range(18)])
        return np.where(centres[:, 1:2] < 1.1, paint * tones[plank] / WOOD_LIGHT, tones[plank])

    wall = faces_painted(lathe([(2.35, -0.3), (2.42, 1.1), (2.3, 3.2)], WOOD, 18), planks)
    porthole = (clutter.disc(0.45, WOOD_DARK) + clutter.disc(0.33, GLASS).moved(z=-0.03))
    windows = [porthole.moved(0, 1.8, -2.42).turned(y=yaw) for yaw in (-55, 55, 180)]
    porch = (block(2.4, 0.45, 1.3, WOOD).moved(0, -0.3, -2.8)
             + block(1.5, 2.4, 0.4, WOOD_DARK).moved(z=-2.3)
             + arch(1.1, 2.15, SHADOW).moved(z=-2.52))
    mesh = merge([wall, porch, _thatch(rng, 3.6, 3.0).moved(y=2.9)] + windows)
    return Prop(mesh, 3.7, Role.TALL, cylinder(2.55, 5.2, WOOD, 8).moved(y=-0.5))


def _tiled_roof(rng, width, depth, rise, color):
    """Courses of tiles on both sides of a ridge that runs along z."""
    reach, courses = width / 2 + 0.55, 4
    slope, pitch = np.hypot(reach, rise), np.degrees(np.arctan2(rise, reach))
    side = merge(box((slope / courses + 0.2, 0.16, depth + 1 - 0.04 * i),
                     weathered(color, rng, 0.1))
                 .turned(z=5).moved(x=slope * (i + 0.5) / courses) for i in range(courses))
    ridge = box((0.4, 0.3, depth + 1.2), color * 0.7).moved(y=0.04)
    return (both_sides(side.turned(z=-pitch)) + ridge).moved(y=rise - 0.25)


def house(rng, number, storeys=2, width=5.6, depth=6.0):
    """Plaster and timber, gable to the street. Neighbouring numbers differ in colour."""
    plaster, tiles = PLASTERS[number % len(PLASTERS)], ROOFS[number % len(ROOFS)]
    shutter = pick(rng, [palette.TEAL, palette.BLUE, palette.RED, palette.GRASS_DARK])
    eaves, rise, half = 0.7 + 2.5 * storeys, width * 0.52, width / 2
    parts = [extrude([(-half, 0), (half, 0), (half, eaves), (0, eaves + rise - 0.4),
                      (-half, eaves)],
                     depth, plaster),
             block(width + 0.24, 1.5, depth + 0.24, palette.ROCK).moved(y=-0.8),
             _tiled_roof(rng, width, depth, rise, tiles).moved(y=eaves),
             block(0.8, 2.4, 0.8, STONE * 0.8).moved(half * 0.5, eaves + rise * 0.3, depth * 0.2),
             block(1.0, 0.22, 1.0, palette.ROCK_DARK)
             .moved(half * 0.5, eaves + rise * 0.3 + 2.4, depth * 0.2),
             _door(shutter * 0.8).moved(-half * 0.42, 0, -depth / 2 - 0.12),
             (clutter.disc(0.45, WOOD_DARK) + clutter.disc(0.32, GLASS).moved(z=-0.03))
             .moved(0, eaves + rise * 0.33, -depth / 2 - 0.04)]
    parts += [both_sides(block(0.28, eaves, 0.28, WOOD_DARK).moved(half - 0.06, 0, z))
              for z in (0.06 - depth / 2, depth / 2 - 0.06)]
    window = _window(shutter)
    planter = block(1.1, 0.22, 0.3, WOOD) + merge(
        sphere(0.2, color, 4, 2).moved(x, 0.3, 0)
        for x, color in ((-0.35, pick(rng, PETALS)), (0, palette.LEAF), (0.35, pick(rng, PETALS))))
    for storey in range(storeys):
        sill = 1.35 + 2.55 * storey
        parts.append(block(width + 0.14, 0.22, depth + 0.14, WOOD_DARK).moved(y=sill + 1.6))
        for x in (half * 0.45, -half * 0.45)[:storey + 1]:
            parts.append((window + planter.moved(0, -0.25, -0.15)).moved(x, sill, -depth / 2))
        parts += [window.moved(0, sill, -out).turned(y=yaw)
                  for yaw, out in ((90, half), (-90, half), (180, depth / 2))]
    solid = extrude([(-half, -1), (half, -1), (half, eaves), (0, eaves + rise), (-half, eaves)],
                    depth + 0.2, WOOD)
    return Prop(merge(parts), max(width, depth) * 0.72, Role.TALL, solid)


def stall(rng, color=palette.RED):
    """A counter of wares under a striped awning."""
    def stripe(i, x):
        cloth = CANVAS if i % 2 else color
        line = ((3.0, 1.0), (2.85, -0.1), (2.45, -1.25), (2.15, -1.3))
        return sheet([[(x + dx, y, z) for dx in (0.5, 0)] for y, z in line], cloth).two_sided()

    def tray(x):
        fruit = sphere(0.15, pick(rng, [palette.RED, palette.ORANGE, palette.YELLOW, palette.LEAF]),
                       4, 3)
        return (block(0.8, 0.14, 0.7, WOOD_DARK) + ring_of(4, lambda _: fruit.moved(0.2, 0.22, 0))
                ).moved(x, 0.95, -0.6)

    posts = both_sides(merge(block(0.13, height, 0.13, WOOD_DARK).moved(1.6, 0, z)
                             for height, z in ((2.5, -1.05), (2.95, 0.9))))
    mesh = merge([posts, block(3.1, 0.85, 0.9, WOOD).moved(z=-0.6),
                  block(3.3, 0.1, 1.1, WOOD_LIGHT).moved(0, 0.85, -0.6),
                  panel(2.2, 0.55, color).moved(0, 0.3, -1.07)]
                 + [stripe(i, x) for i, x in enumerate(np.arange(-1.75, 1.7, 0.5))]
                 + [tray(x) for x in (-1, 0, 1)])
    return Prop(mesh, 2.2, Role.TALL, block(3.2, 1.0, 1.0).moved(z=-0.6))


def watchtower(rng):
    def side(_):
        return merge([beam((1.7, -0.5, 1.7), (1.2, 8.2, 1.2), 0.28, WOOD_DARK),
                      pole((1.65, 0.5, 1.65), (-1.35, 5.4, 1.35), 0.09, WOOD),
                      pole((-1.65, 0.5, 1.65), (1.35, 5.4, 1.35), 0.09, WOOD),
                      box((3.3, 0.7, 0.1), weathered(WOOD_LIGHT, rng)).moved(0, 6.3, 1.6)])

    mesh = merge([ring_of(4, side), block(3.7, 0.25, 3.7, WOOD).moved(y=5.6),
                  _thatch(rng, 2.8, 2.0).moved(y=8.1), clutter.flag(rng, height=3.2)
                  .mesh.moved(y=10)])
    legs = ring_of(4, lambda _: pillar(0.25, 5).moved(1.6, 0, 1.6))
    return Prop(mesh, 2.6, Role.TALL, legs)


def windmill(_):
    """The tower; `windmill_sails` turn at WINDMILL_HUB."""
    tower = lathe([(3.7, -0.6), (3.5, 1.6), (3.35, 1.6), (3.0, 5.4), (2.4, 9.4)],
                  [palette.ROCK, palette.ROCK, WHITE, WHITE, WHITE], 10).flat()
    cap = lathe([(2.3, 9.2), (3.0, 9.1), (2.5, 10.8), (1.3, 12.2), (0, 13.0)], ROOFS[0], 10).flat()
    band = lathe([(3.0, 5.2), (3.5, 5.3), (3.5, 5.55), (2.9, 5.6)], WOOD_DARK, 10).flat()
    windows = [_window(palette.TEAL).turned(x=8).moved(0, 6.6, -2.74).turned(y=yaw)
               for yaw in (0, 72, -72, 180)]
    axle = beam((0, WINDMILL_HUB[1], -1), WINDMILL_HUB, 0.5, WOOD_DARK)
    mesh = merge([tower, cap, band, axle, _door(palette.TEAL).moved(z=-3.52)] + windows)
    return Prop(mesh, 4.6, Role.LANDMARK, cylinder(3.7, 12, WOOD, 8, top=2.5).moved(y=-0.6))


def windmill_sails():
    """Four sails about the z axis."""
    cloth = merge(box((1.6, 1.25, 0.06), color).moved(0.9, 2.3 + 1.3 * i, 0)
                  for i, color in enumerate([CANVAS, CANVAS, CANVAS, palette.RED]))
    battens = merge(box((1.9, 0.1, 0.14), WOOD).moved(0.85, 1.65 + 1.3 * i, 0) for i in range(5))
    arm = merge([block(0.24, 7.1, 0.24, WOOD_DARK), cloth, battens])
    return merge([arm.turned(z=20 + 90 * i) for i in range(4)] + [sphere(0.55, ROOFS[0], 6, 4)])


def lighthouse(_):
    heights = np.linspace(1.2, 15, 6)
    bands = [lathe([(2.9 - 0.075 * y, y) for y in pair], palette.RED if i % 2 else WHITE, 12)
             for i, pair in enumerate(zip(heights, heights[1:]))]
    gallery = lathe([(1.7, 14.3), (2.7, 15), (2.7, 15.3), (0, 15.3)], palette.NAVY, 12).flat()
    rail = (torus(2.55, 0.06, WHITE, 12, 3).moved(y=16.2)
            + ring_of(12, lambda _: pole((2.55, 15.3, 0), (2.55, 16.2, 0), 0.05, WHITE), 15)
            + ring_of(6, lambda _: pole((1.4, 15.3, 0), (1.4, 17.8, 0), 0.09, palette.NAVY), 30))
    dome = lathe([(0, 17.7), (2, 17.7), (1.3, 18.7), (0.2, 19.4), (0, 20.4)], palette.RED,
                 12).flat()
    windows = [arch(0.6, 1.1, palette.NAVY).turned(x=4).moved(0, y, 0.075 * y - 2.9)
               for y in (7.4, 12.8)]
    mesh = merge(bands + windows
                 + [cylinder(3.3, 2.2, palette.ROCK, 12).moved(y=-1).flat(), gallery,
                                    rail, dome, _door(palette.BLUE).moved(z=-3.22)])
    lamp = lathe([(1.3, 15.3), (1.3, 17.7)], [palette.GOLD, rgb("#fff6c8")], 6)
    return Prop(mesh + lamp, 4, Role.LANDMARK, cylinder(3.3, 18, WOOD, 8, top=2).moved(y=-1),
                far=merge(bands + [gallery, dome, lamp]))


def fountain(_):
    water = rgb("#6fdcec")
    basin = lathe([(2.5, -0.2), (2.5, 0.7), (2.1, 0.7), (2.1, 0.45)], STONE, 10).flat()
    stem = lathe([(0.55, 0.4), (0.28, 1.5), (1.15, 1.9), (1.15, 2.05), (1, 2.0)], STONE, 8).flat()
    pools = lathe([(2.1, 0.5), (0, 0.5)], [water * 0.7, WHITE], 10) + lathe([(1.05, 2), (0, 2)],
                                                                            water, 8)
    jets = ring_of(5, lambda _: rope([(0, 2, 0), (0.25, 3, 0), (0.8, 3.1, 0), (1.35, 2.1, 0),
                                      (1.6, 0.5, 0)],
                                     [WHITE, WHITE, water, water, WHITE], 0.08))
    return Prop(merge([basin, stem, pools, jets]), 2.8,
                solid=pillar(2.6, 0.7) + pillar(0.9, 2.0))


def pier(rng, length, width=3.2):
    """Runs along +z from the origin, which is at the height of its planks."""
    planks = [box((width + rng.uniform(-0.15, 0.15), 0.12, 0.56),
                  weathered(WOOD_LIGHT * 0.9, rng, 0.16))
              .turned(y=rng.uniform(-1.2, 1.2)).moved(0, -0.06, z)
              for z in np.arange(0.3, length, 0.62)]
    post = lathe([(0.2, -4.5), (0.2, -0.9), (0.2, 0.25), (0.25, 0.3), (0.2, 0.45), (0.2, 0.7),
                  (0, 0.74)],
                 [WOOD_DARK * 0.5, WOOD_DARK, WOOD_DARK, ROPE, WOOD, WOOD, WOOD_LIGHT], 6)
    posts = [both_sides(post.moved(width / 2, 0, z))
             for z in np.linspace(0.5, length - 0.3, round(length / 4) + 1)]
    # Solid down to below a swimmer's feet, so that nobody is caught under the planks.
    deck = box((width, 2.4, length), WOOD).moved(0, -1.2, length / 2)
    return Prop(merge(planks + posts), 0, Role.LANDMARK, deck=deck)


def rope_bridge(rng, start, end):
    """Hangs between two points that lie along x."""
    half, sag = np.array([0, 0, 1.35]), 0.9
    line = sagging(start, end, sag, int((end[0] - start[0]) / 0.6))
    parts = [box((0.5, 0.1, 2.7 + rng.uniform(-0.2, 0.2)), weathered(WOOD_LIGHT * 0.85, rng, 0.2))
             .moved(*point).moved(y=-0.04) for point in line]
    rails = []
    for edge in (-half, half):
        hand = line + edge + (0, 1.15, 0)
        parts += [rope(hand[np.linspace(0, len(hand) - 1, 9).astype(int)], ROPE, 0.07)]
        parts += [rope([low + edge, high], ROPE) for low, high in zip(line[2::3], hand[2::3])]
        parts += [cylinder(0.24, 2.8, WOOD_DARK, 6).moved(*(tip + edge)).moved(y=-1)
                  for tip in (start, end)]
        rails.append(sheet([line[::3] + edge, hand[::3]], WOOD).two_sided())
    deck = sheet([line - half, line + half], WOOD)
    return Prop(merge(parts), 0, Role.LANDMARK, merge(rails), deck)
