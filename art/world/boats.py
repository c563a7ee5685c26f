"""The dinghy, the sloop and the wreck. A boat's origin is on the waterline and its bow is +z."""

from dataclasses import replace

import numpy as np

from kit import palette
from kit.mesh import box, cylinder, lathe, merge, polygon, sheet, sphere, spline, torus, tube, unit
from kit.palette import CANVAS, GOLD, ROPE, WOOD, WOOD_DARK, WOOD_LIGHT
from world import clutter
from world.prop import UNSEEN, Prop, Role, beam, block, both_sides, pole, rope, weathered


class Hull:
    """A planked shell with a square stern."""

    def __init__(self, length, width, freeboard, draught, stations=11):
        self.length, self.width, self.freeboard, self.draught = length, width, freeboard, draught
        self.stations = np.linspace(0, 1, stations)

    def line(self, level):
        """The starboard curve from stern to bow at a level: 0 is the keel, 1 the gunwale."""
        t = self.stations
        breadth = np.where(t < 0.42, 1 - 1.7 * (0.42 - t) ** 2,
                           1 - (np.abs(t - 0.42) / 0.58) ** 2.4).round(9)
        sheer = self.freeboard * (1 + 1.7 * (t - 0.38) ** 2)
        return np.stack([self.width / 2 * breadth * (1 - (1 - level) ** 2.6) ** 0.7,
                         -self.draught + (sheer + self.draught) * level,
                         self.length * (t * (0.84 + 0.16 * level) - 0.5)], -1)

    def strakes(self, colors):
        """The starboard planks, keel first."""
        lines = [self.line(level) for level in np.linspace(0, 1, len(colors) + 1)]
        return [sheet([low, high], color) for low, high, color in zip(lines, lines[1:], colors)]

    def shell(self, colors, trim):
        outside = merge(self.strakes(colors))
        inside = outside.flipped().painted(WOOD).scaled(0.95, 1, 0.98)
        edge = [self.line(level)[0, :2] for level in np.linspace(0, 1, len(colors) + 1)]
        stern = polygon(edge + [(0, edge[-1][1])], colors[-2]).two_sided().moved(z=-self.length / 2)
        gunwale = self.line(1)
        size = 0.04 * self.width
        rail = (tube(gunwale, size, trim, 5)
                + tube([gunwale[0], gunwale[0] * (0, 1, 1)], size, trim, 5))
        stem = spline([self.line(0.2)[-1], gunwale[-1], gunwale[-1] + (0, 5 * size, size)], 4)
        return both_sides(merge([outside, inside, stern, rail])) + tube(stem, 1.3 * size, trim, 5)

    def deck(self, height):
        """Planks laid across, from stern to bow."""
        levels = np.linspace(0.05, 1, 20)
        lines = np.array([self.line(level) for level in levels])
        edge = np.array([[np.interp(height, station[:, 1], station[:, axis]) for axis in range(3)]
                         for station in lines.transpose(1, 0, 2)]) * (0.97, 1, 0.99)
        return merge(sheet([[a * (-1, 1, 1), a], [b * (-1, 1, 1), b]],
                           WOOD_LIGHT * (1 - i % 2 * 0.14))
                     for i, (a, b) in enumerate(zip(edge, edge[1:])))

    def solid(self, height):
        """A closed shape whose top is the deck."""
        top = self.line(0.85)[::2] * (1, 0, 1) + (0, height, 0)
        outline = np.vstack([top, top[-2::-1] * (-1, 1, 1)])
        keel = outline * (0.7, 0, 0.9) - (0, self.draught, 0)
        middle = np.zeros_like(outline)
        rings = [middle - (0, self.draught, 0), keel, outline, middle + (0, height, 0)]
        return sheet(rings, UNSEEN, closed=True)


def _cloth(mesh):
    """Two-sided, with normals that lean upward: the sun shines through a sail."""
    mesh = mesh.smooth().two_sided()
    return replace(mesh, normals=unit(0.55 * mesh.normals + (0, 1, 0)))


def sail(width, height, belly, colors):
    """A square sail that hangs from the origin, in upright stripes."""
    edges = np.linspace(-1, 1, len(colors) + 1)

    def point(u, v):
        return (u * width / 2 * (0.85 + 0.15 * v), -height * v * (0.9 + 0.1 * u * u),
                belly * np.sin(v * 2.5) * (1 - 0.5 * u * u))

    return _cloth(merge(sheet([[point(u, v) for u in pair] for v in np.linspace(0, 1, 6)], color)
                        for pair, color in zip(zip(edges, edges[1:]), colors)))


def _pennant(color):
    return polygon([(0, 0), (1.2, 0.12), (0, 0.42)], color).two_sided().turned(y=-70)


DINGHY = Hull(4.4, 2.1, 0.62, 0.4)
DINGHY_DECK = 0.26
SLOOP = Hull(8.4, 3.4, 1.15, 0.7, 15)
SLOOP_DECK = 0.75


def rowing_boat(paint=palette.TEAL):
    shell = DINGHY.shell([WOOD_DARK, WOOD, WOOD * 1.15, paint, CANVAS], WOOD_DARK)
    benches = [box((width, 0.08, 0.4), WOOD).moved(0, 0.5, z)
               for width, z in ((1.5, -1.9), (1.8, 0.5))]
    return merge([shell, DINGHY.deck(DINGHY_DECK)] + benches)


def dinghy():
    """The mast stands well forward, and the sail high, to leave the sailor a view."""
    oar = (pole((0.8, 0.85, -0.1), (1.6, 0.35, -1.5), 0.04, WOOD_LIGHT)
           + box((0.05, 0.26, 0.7), WOOD_LIGHT).turned(x=-17, y=-30).moved(1.7, 0.28, -1.68))
    rig = [pole((0, 0.2, 0), (0, 4.3, 0), 0.07, WOOD_DARK),
           beam((-1.1, 3.9, 0.08), (1.1, 3.9, 0.08), 0.08, WOOD_DARK),
           sail(2.3, 1.8, 0.5, [CANVAS, CANVAS, palette.TEAL, CANVAS, CANVAS]).moved(0, 3.9, 0.1),
           both_sides(rope([(1.15, 2.1, 0.25), (0.98, 0.68, -0.6)], ROPE, 0.02)),
           _pennant(palette.RED).scaled(0.7).moved(y=4.05)]
    rudder = box((0.07, 0.9, 0.45), WOOD_DARK).moved(0, 0.2, -2.42)
    return merge([rowing_boat(), both_sides(oar), merge(rig).moved(z=0.9), rudder,
                  torus(0.2, 0.06, ROPE, 8, 4).moved(0, DINGHY_DECK + 0.06, 1.4)])


def _helm():
    spokes = merge(box((0.05, 1.05, 0.05), WOOD_DARK).turned(z=angle) for angle in (0, 45, 90, 135))
    wheel = merge([torus(0.38, 0.045, WOOD, 10, 4).turned(x=90), spokes, sphere(0.09, GOLD, 6, 4)])
    return block(0.2, 0.95, 0.2, WOOD_DARK) + wheel.moved(0, 0.9, -0.16)


def sloop(stripe=palette.RED):
    shell = SLOOP.shell([WOOD_DARK, WOOD_DARK, WOOD, WOOD * 1.15, GOLD, palette.NAVY, palette.NAVY],
                        stripe * 0.8)
    mark = clutter.emblem(palette.BLACK, CANVAS).scaled(1.5)
    rig = merge([
        tube([(0, 0.5, 0), (0, 8.4, 0)], (0.16, 0.09), WOOD_DARK, 7),
        beam((-2.3, 6.7, 0.15), (2.3, 6.7, 0.15), 0.14, WOOD_DARK),
        sail(4.8, 3.6, 1.0, [stripe, CANVAS, CANVAS, CANVAS, CANVAS, CANVAS, stripe])
                 .moved(0, 6.7, 0.2),
        mark.turned(x=-8).moved(0, 5.0, 0.85), mark.turned(y=180).moved(0, 5.0, 1.3),
        lathe([(0, 0), (0.42, 0), (0.52, 0.5), (0.44, 0.5), (0, 0.1)], WOOD, 8).moved(y=7.0),
        _pennant(palette.BLACK).scaled(1.3).moved(y=7.9),
        both_sides(merge(rope([(0.1, 7, 0), (1.65, 1.2, z)], ROPE, 0.025) for z in (-0.7, -1.3))
                   + rope([(2.4, 3.1, 0.5), (1.65, 1.2, -1.3)], ROPE, 0.025))]).moved(z=1.0)
    jib = _cloth(sheet([[(0, 6.1, 2.55)] * 3, [(0, 4.3, 4.1), (0.35, 4.2, 3.5), (0.3, 4.2, 2.8)],
                        [(0, 2.55, 5.7), (0.4, 2.4, 4.3), (0.3, 2.3, 3.0)]], CANVAS))
    jib += rope([(0, 7.85, 1.0), (0, 2.5, 5.75)], ROPE, 0.025)
    gun = clutter.cannon(None).mesh
    gun = gun.subset(gun.face_centres()[:, 0] < 0.7).scaled(0.6).turned(y=-90)
    lamp = (pole((0, 1.3, 0), (0, 2, 0), 0.04, palette.IRON)
            + cylinder(0.1, 0.28, palette.YELLOW, 5, top=0.15).moved(y=2)
            + cylinder(0.2, 0.16, palette.IRON, 5, top=0).moved(y=2.28))
    return merge([shell, SLOOP.deck(SLOOP_DECK), rig, jib, _helm().moved(0, SLOOP_DECK, -1.4),
                  tube([(0, 1.6, 3.6), (0, 2.5, 5.8)], (0.11, 0.06), WOOD_DARK, 5),
                  both_sides(gun.moved(1.15, SLOOP_DECK + 0.2, 0.9) + lamp.moved(1.1, 0, -4.1)),
                  box((0.12, 1.7, 0.7), WOOD_DARK).moved(0, 0.2, -4.5)])


def beached_boat(_, paint=palette.BLUE):
    return Prop(rowing_boat(paint).turned(z=12).moved(y=0.3), 2.3, solid=block(1.9, 0.8, 3.8))


def moored_ship(_, stripe=palette.BLUE):
    return Prop(sloop(stripe), 4.5, Role.TALL, SLOOP.solid(SLOOP_DECK))


def wreck(rng):
    """A big ship on her side, planks sprung from her ribs and her sail in rags."""
    hull = Hull(17, 6, 3.0, 1.2, 13)
    timber = [weathered(WOOD * 0.75, rng, 0.2) for _ in range(5)] + [GOLD * 0.7, palette.RED * 0.5]

    def side():
        planks = []
        for level, strake in enumerate(hull.strakes(timber)):
            gap = rng.uniform(0.55, 0.8) * (level - 1.5)
            planks.append(strake.subset(np.abs(strake.face_centres()[:, 2] + 1.5) > gap))
        return merge(planks).two_sided()

    lines = np.array([hull.line(level) for level in np.linspace(0.05, 1, 5)])
    ribs = merge(tube(lines[:, i] * (0.95, 1, 1), 0.17, WOOD_DARK, 4) for i in range(2, 10))
    deck = hull.deck(2.3)
    cabin = merge([block(4.5, 5, 3, timber[2]).moved(y=-0.4), block(5.1, 0.3, 3.6, timber[6])
                   .moved(y=4.6),
                   merge(box((4.56, 0.7, 0.6), palette.NAVY).moved(0, 3.9, z)
                         for z in (-0.6, 0.6))])
    rag = sail(6, 4.6, 0.9, [CANVAS, palette.RED] * 3 + [CANVAS])
    centres = rag.face_centres()
    rag = rag.subset(centres[:, 1] > -3.1 + 1.1 * np.sin(centres[:, 0] * 2.6))
    rig = merge([tube([(0, 0, 0), (0, 12, 0)], (0.32, 0.18), WOOD_DARK, 6),
                 (beam((-3.2, 0, 0), (3.2, 0, 0), 0.22, WOOD_DARK) + rag).turned(y=55, z=9)
                 .moved(y=9.3),
                 lathe([(0, 0), (0.8, 0), (1, 0.9), (0, 0.4)], WOOD, 7).moved(y=10.2)])
    mesh = merge([side(), side().mirrored(), both_sides(ribs), cabin.moved(z=-7.1), rig.moved(z=2),
                  deck.subset(deck.face_centres()[:, 2] > 1.5).two_sided(),
                  tube([(0, 4, 7.5), (0, 6, 12)], (0.25, 0.12), WOOD_DARK, 5)])
    tilt = dict(x=-7, z=13)
    return Prop(mesh.turned(**tilt), 8, Role.LANDMARK, hull.solid(2.3).turned(**tilt))


def buoy():
    """Marks the edge of the charted sea."""
    profile = [(0.6, -0.4), (1.0, 0.2), (0.7, 0.7), (0.7, 0.7), (0.42, 1.6), (0.42, 1.6),
               (0.1, 2.6),
               (0, 2.6)]
    colors = [palette.RED] * 3 + [palette.WHITE] * 2 + [palette.RED] * 3
    return lathe(profile, colors, 6) + sphere(0.28, GOLD, 5, 3).moved(y=2.8)
