"""Headwear, in the head's frame."""

import numpy as np

from cast.head import INK, Head
from cast.shapes import banded, bead, both, cuff, horn, leaf, oblong, oval
from kit.mesh import lathe, merge, polygon, sheet, sphere
from kit.palette import (BLACK, CANVAS, GOLD, NAVY, ORANGE, PINK, PURPLE, RED, STEEL, TEAL,
                         WHITE, WOOD_DARK, YELLOW, mix, rgb)


def _worn(head, hat, height=0.12, tilt=-10):
    """A hat made about the origin for a head 0.325 wide, set on this head."""
    fit = head.width / 0.325
    fitted = hat.scaled(fit, fit, head.depth / 0.31)
    return fitted.moved(y=height).turned(x=tilt).moved(*head.centre)


def _knot(head, color, u, v, lift):
    at = head.at(u, v, lift)
    out = head.normal(np.asarray(float(u)), np.asarray(float(v)))
    tails = [leaf([at, at + out * 0.1 + (spread, -0.04, 0),
                   at + out * 0.15 + (spread * 2, -drop, 0)],
                  0.055, color, out + (0, 1, 0)) for spread, drop in ((0.06, 0.17), (-0.05, 0.24))]
    return merge([bead(0.05, color).moved(*at), *tails])


def skull_badge(size):
    """A skull and crossed bones that faces +z."""
    bones = [polygon(oblong(0, 0, 1.55, 0.14), WHITE).turned(z=turn).moved(y=-0.3)
             for turn in (-30, 30)]
    skull = [polygon(oval(0, 0.1, 0.85, 0.75), WHITE), polygon(oblong(0, -0.7, 0.42, 0.28), WHITE)]
    sockets = both(polygon(oval(0.35, 0, 0.23, corners=6), INK))
    return merge([*bones, merge(skull).moved(z=0.04), sockets.moved(z=0.09)]).scaled(size)


def bandanna(head):
    """A spotted band, knotted behind, worn over the hair."""
    u = np.arange(14) * 360 / 14
    middle = 22 + 12 * np.cos(np.radians(u))
    band = head.shell(u, middle + np.array([-11, -9, 0, 9, 12])[:, None],
                      np.array([0.0, 0.074, 0.088, 0.08, 0.02])[:, None], RED, closed=True)
    spots = [head.decal(oval(at, 22 + 12 * np.cos(np.radians(at)) + 3.5 * (-1) ** k, 3.4, 3.2, 6),
                        WHITE, 0.089) for k, at in enumerate(np.linspace(-150, 150, 11))]
    return merge([band, *spots, _knot(head, RED, 172, 10, 0.1)])


def headscarf(head, color):
    """A cloth tied tight over a bald head."""
    u = np.arange(14) * 360 / 14
    edge = 10 + 19 * np.cos(np.radians(u))
    rows = np.array([0, 0.03, 0.16, 0.42, 0.72, 1])[:, None]
    scarf = head.shell(u, edge + (89.9 - edge) * rows,
                       np.array([0, 0.03, 0.024, 0.026, 0.03, 0.03])[:, None], color, closed=True)
    spots = [head.decal(oval(at, v, 4 / np.cos(np.radians(v)), 4, 6), WHITE, 0.032)
             for at, v in ((0, 44), (42, 38), (-42, 38), (25, 62), (-35, 64), (85, 34), (-85, 34),
                           (130, 22), (-130, 22), (180, 36), (120, 55), (-120, 55))]
    return merge([scarf, *spots, _knot(head, color, 125, 0, 0.04)])


def _cocked_brim(corners, reach, rise, color, trim, turn=0):
    """A brim that is turned up between its corners."""
    angle = np.arange(18) * 2 * np.pi / 18
    fold = np.abs(np.sin(corners * (angle - np.radians(turn)) / 2)) ** 0.8

    def ring(share, inset=0.0):
        radius = 0.36 + (reach - 0.36 - (reach - 0.44) * fold) * share ** 0.6 - inset
        height = (0.03 + rise * fold) * share ** 1.5
        return np.stack([radius * np.sin(angle), height, radius * np.cos(angle)], axis=1)

    felt = sheet([ring(0, 0.08), ring(0.3), ring(0.86)], color, closed=True).flipped()
    braid = sheet([ring(0.86), ring(1)], trim, closed=True).flipped()
    return merge([felt, braid, sheet([ring(1), ring(0.3, 0.05)], color, closed=True).flipped()])


def _crown(color, height=0.31, radius=0.365):
    dome = np.array([(1, 0), (0.95, 0.48), (0.78, 0.79), (0.45, 0.97), (0, 1.03)])
    return lathe(dome * (radius, height), color, 12)


def _plume(color, root, size=1.0):
    path = np.array([(0, 0, 0), (0.07, 0.2, -0.06), (0.14, 0.3, -0.24), (0.17, 0.2, -0.42)])
    return leaf(path * size + root, 0.085 * size, color, (1, 0.3, 0.9), steps=6, tip=ORANGE)


def tricorn(head):
    """A captain's three corners, with gold braid and a plume."""
    return _worn(head, merge([_crown(NAVY), _cocked_brim(3, 0.58, 0.21, NAVY, GOLD),
                              _plume(RED, (0.3, 0.16, 0.14)),
                              skull_badge(0.05).turned(x=-16).moved(0, 0.17, 0.355)]))


def bicorne(head):
    """A great black hat worn sideways."""
    return _worn(head, merge([_crown(BLACK), _cocked_brim(2, 0.7, 0.36, BLACK, GOLD, turn=90),
                              _plume(RED, (0.22, 0.28, 0.2), 1.3),
                              skull_badge(0.085).turned(x=7).moved(0, 0.18, 0.445)]), tilt=-14)


def octopus(head):
    """A small friend who holds on with six arms."""
    pet = Head(rgb("#ff8a7a"), 0.34, 0.3, 0.34, jaw=0.0)
    body = pet.shell(np.arange(10) * 36, np.array([-38, -8, 24, 56, 89.9])[:, None], 0,
                     mix(pet.skin, PINK, np.linspace(0, 1, 5)[:, None]), closed=True)
    face = both(pet.decal(oval(22, 6, 7, 10, 8), INK, 0.003)
                + pet.decal(oval(23, 10, 2.6, 3.2, 4), WHITE, 0.007)) + pet.smile(8, 4, -6)
    arm = horn([(0, 0.2, 0.24), (0, 0.05, 0.38), (0, 0.0, 0.49), (0, 0.11, 0.54)],
               [0.13, 0.09, 0.055, 0], pet.skin, sides=4, steps=5)
    return _worn(head, merge([(body + face).moved(y=-0.06),
                              *(arm.turned(y=turn) for turn in range(30, 360, 60))]))


def jester_cap(head):
    """Half night, half day, with a bell on each horn."""
    def half(color):
        dome = _crown(color).turned(y=15)
        point = horn([(0.1, 0.12, 0), (0.3, 0.36, 0), (0.52, 0.4, 0.02), (0.62, 0.2, 0.04)],
                     [0.22, 0.14, 0.07, 0.015], color, sides=6, steps=6)
        return merge([dome.subset(dome.face_centres()[:, 0] > 0), point,
                      bead(0.058, GOLD).moved(0.62, 0.16, 0.04)])

    return _worn(head, merge([half(PURPLE), half(YELLOW).mirrored(),
                              cuff(0.385, -0.02, 0.07, WHITE, 12)]))


def peaked_cap(head):
    """A harbour master's."""
    top = banded([(0.33, 0), (0.335, 0.08), (0.41, 0.17), (0.34, 0.23), (0, 0.26)],
                 [(0, NAVY), (0.08, WHITE)], 12)
    peak = sphere((0.25, 0.022, 0.2), BLACK, 8, 3).turned(x=14).moved(0, 0.0, 0.29)
    return _worn(head, merge([top, peak, bead((0.055, 0.055, 0.02), GOLD).moved(0, 0.1, 0.345)]),
                 height=0.14, tilt=-12)


def sailor_cap(head):
    """Round and white, with a red bobble."""
    top = banded([(0.27, 0), (0.275, 0.06), (0.34, 0.11), (0.27, 0.16), (0, 0.18)],
                 [(0, NAVY), (0.06, WHITE)], 12)
    return _worn(head, (top + bead(0.06, RED).moved(y=0.21)).turned(z=-10), height=0.22, tilt=-14)


def sun_helmet(head):
    """An explorer's."""
    khaki = rgb("#ecd9a6")
    shell = lathe([(0.3, 0.02), (0.5, -0.04), (0.5, -0.04), (0.36, 0.05)], khaki, 14)
    return _worn(head, merge([shell, _crown(khaki, 0.33),
                              cuff(0.372, 0.04, 0.11, WOOD_DARK, 12, 0.97),
                              bead(0.04, khaki).moved(y=0.335)]), height=0.14, tilt=-14)


def top_hat(head):
    """A mayor's."""
    plum = rgb("#4a2f5c")
    pipe = banded([(0.22, 0), (0.22, 0.1), (0.27, 0.38), (0, 0.395)], [(0, GOLD), (0.09, plum)], 12)
    brim = lathe([(0.15, 0), (0.38, 0.03), (0.38, 0.03), (0.15, 0.03)], plum, 12)
    return _worn(head, (pipe + brim).turned(z=8), height=0.21, tilt=-8)


def turban(head):
    """A merchant's, with a jewel and a feather."""
    wraps = [sphere((0.38, 0.15, 0.37), color, 10, 4).turned(z=turn).moved(y=0.1)
             for color, turn in ((CANVAS, 14), (CANVAS * 0.88, -14))]
    return _worn(head, merge([*wraps, sphere((0.25, 0.18, 0.25), TEAL, 8, 4).moved(y=0.22),
                              bead((0.06, 0.07, 0.04), RED).moved(0, 0.11, 0.36),
                              _plume(TEAL, (0, 0.15, 0.35), 0.8)]), height=0.14)


def hood(head, color):
    """A pointed hood, open at the face."""
    v = np.array([-62, -30, 0, 26, 42, 66, 89.9])[:, None]
    opening = np.array([25, 62, 64, 48, 0, 0, 0])[:, None]
    u = opening + (360 - 2 * opening) * np.linspace(0, 1, 13)
    cloth = head.shell(u, v, 0.055, color).smooth()
    peak = horn([head.at(180, 62, -0.1), head.at(180, 52, 0.12), head.at(180, 26, 0.28)],
                [0.2, 0.1, 0], color, sides=6)
    return merge([cloth, cloth.flipped().tinted(0.35), peak])


def mask(head, color):
    """A cloth over the nose and mouth."""
    u = np.linspace(-80, 80, 9)
    peak = np.exp(-(u / 22) ** 2)
    return head.shell(u, np.array([-78, -52, -30, -21])[:, None] + 6 * peak,
                      0.012 + np.array([0.09, 0.03, 0.035, 0.005])[:, None] * peak, color)


def iron_helmet(head):
    """A guard's, with a comb and a boat-shaped brim."""
    brim = lathe([(0.3, -0.02), (0.48, -0.04), (0.48, -0.04), (0.33, 0.06)], STEEL * 0.7, 12)
    brim = brim.warped(lambda p: p * (1, 1, 1.12) + np.outer(p[:, 2] ** 2, (0, 0.3, 0)))
    comb = sphere((0.035, 0.2, 0.3), RED, 8, 4).moved(y=0.26)
    return _worn(head, merge([_crown(STEEL * 0.7), brim, comb,
                              cuff(0.375, 0.04, 0.12, GOLD, 12, 0.97)]))


def kings_crown(head):
    """Far too small for the head it sits on."""
    angle = np.arange(12) * np.pi / 6
    points = np.arange(12) % 2 == 0

    def ring(radius, height):
        return np.stack([radius * np.sin(angle), height + 0 * angle, radius * np.cos(angle)], 1)

    band = sheet([ring(0.19, 0), ring(0.2, 0.07), ring(0.22 + 0.05 * points, 0.12 + 0.14 * points)],
                 GOLD, closed=True).two_sided()
    pearls = [bead(0.03, WHITE).moved(*tip) for tip in ring(0.27, 0.27)[points]]
    crown = merge([band, *pearls, bead((0.045, 0.055, 0.03), RED).moved(0, 0.08, 0.205)])
    return crown.turned(z=-10).moved(*head.centre).moved(0.03, head.height * 0.8, 0)
