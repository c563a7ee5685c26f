"""Weapons, fruits and what skills throw. Each is gripped at the origin and points along +z."""

import numpy as np

from cast.body import fist
from cast.shapes import banded, bead, horn, leaf
from kit.mesh import cylinder, extrude, lathe, merge, sheet, sphere, tube
from kit.palette import (BLACK, GOLD, IRON, LEAF, LEAF_LIGHT, NAVY, ORANGE, RED, STEEL, TEAL, WHITE,
                         WOOD, WOOD_DARK, YELLOW, mix, rgb)


def _forward(mesh):
    """Lays something made along +y down along +z."""
    return mesh.turned(x=90)


def _blade(stations, color=STEEL * 0.72, thickness=0.016):
    """Steel through stations of (z, back's y, edge's y), with a bright bevel."""
    z, back, edge = np.transpose(stations)
    half = np.full_like(z, thickness) * (back > edge)
    spine, flat, ridge, cut = (np.stack([x, y, z], axis=1) for x, y in (
        (0 * z, back), (half, back), (half, back * 0.42 + edge * 0.58), (0 * z, edge)))
    side = merge([sheet([spine, flat], color), sheet([flat, ridge], color),
                  sheet([ridge, cut], WHITE)]).flipped()
    return side + side.mirrored()


def _grip(low, high, color, radius=0.03):
    return (_forward(lathe([(radius, low), (radius, high)], color, 6))
            + bead(radius * 1.5, GOLD).moved(z=low))


def _sabre_hilt():
    bow = horn([(0, 0.1, 0.15), (0, 0.0, 0.12), (0, -0.12, 0.09), (0, -0.14, -0.05),
                (0, -0.01, -0.14)],
               [0.016, 0.028, 0.02, 0.016], GOLD, steps=8)
    return merge([_grip(-0.14, 0.12, WOOD_DARK), bow,
                  sphere((0.06, 0.095, 0.028), GOLD, 8, 3).moved(z=0.125)])


def cutlass():
    return _sabre_hilt() + _blade([(0.13, 0.035, -0.04), (0.36, 0.035, -0.052),
                                   (0.58, 0.058, -0.062),
                                   (0.76, 0.112, -0.05), (0.87, 0.108, 0.02), (0.99, 0.16, 0.16)])


def katana():
    wrap = _forward(banded([(0.029, -0.2), (0.031, 0.11)], [
        (y, NAVY if k % 2 else RED) for k, y in enumerate(np.linspace(-0.2, 0.11, 7)[:-1])], 6))
    return merge([wrap, bead(0.038, GOLD).moved(z=-0.2),
                  _forward(cylinder(0.078, 0.024, GOLD, 8)).moved(z=0.11),
                  _blade([(0.13, 0.03, -0.035), (0.4, 0.036, -0.031), (0.68, 0.06, -0.008),
                          (0.94, 0.1, 0.034), (1.06, 0.128, 0.128)], mix(STEEL, NAVY, 0.5), 0.012)])


def grimbo_blade():
    """A cleaver with a notched edge."""
    return _sabre_hilt() + _blade(
        [(0.13, 0.045, -0.06), (0.42, 0.05, -0.1), (0.47, 0.055, -0.05), (0.51, 0.06, -0.115),
         (0.8, 0.14, -0.13), (0.95, 0.12, -0.05), (1.1, 0.21, 0.21)], IRON * 1.6, 0.02)


def dagger():
    return merge([_grip(-0.11, 0.11, BLACK), bead((0.035, 0.09, 0.025), GOLD).moved(z=0.11),
                  _blade([(0.12, 0.03, -0.04), (0.36, 0.045, -0.055), (0.58, 0.09, 0.09)])])


def club():
    """A belaying pin with an iron hoop."""
    return _forward(banded([(0, -0.17), (0.045, -0.14), (0.032, 0.08), (0.07, 0.32), (0.105, 0.58),
                            (0.08, 0.68), (0, 0.71)], [(-1, WOOD), (0.46, IRON), (0.53, WOOD)], 8))


def mallet():
    head = banded([(0, -0.201), (0.125, -0.2), (0.155, 0), (0.125, 0.2), (0, 0.201)],
                  [(-1, IRON), (-0.12, WOOD), (0.12, IRON)], 8)
    return _grip(-0.18, 0.55, WOOD_DARK) + head.moved(z=0.62)


def _fins(count, outline, color):
    fin = extrude(outline, 0.022, color)
    return merge(fin.turned(y=k * 360 / count + 90) for k in range(count))


def _sprig(height):
    return (horn([(0, height - 0.02, 0), (0, height + 0.04, 0), (0.025, height + 0.07, 0)],
                 [0.014, 0.011, 0.014], WOOD_DARK, steps=3)
            + leaf([(0, height + 0.02, 0), (-0.06, height + 0.07, 0), (-0.15, height + 0.05, 0)],
                   0.04, LEAF, (0, 1, 0.8), tip=LEAF_LIGHT))


def _held(fruit):
    """Sets a fruit on the thumb's side of the fist."""
    return _forward(fruit).moved(z=0.17)


def rocket_fruit():
    """A red pear with leaves for fins, upright about the origin."""
    flesh = banded([(0, -0.135), (0.07, -0.12), (0.118, -0.05), (0.122, 0.02), (0.09, 0.1),
                    (0.045, 0.165), (0, 0.19)],
                   [(-1, ORANGE), (-0.085, RED), (0.075, WHITE), (0.1, RED)], 14)
    port = _forward(cylinder(0.052, 0.02, YELLOW, 12) + sphere((0.037, 0.03, 0.037), rgb("#6fd4f4"))
                    .moved(y=0.005)).moved(z=0.11)
    fins = _fins(3, [(0.09, 0), (0.17, -0.07), (0.18, -0.18), (0.07, -0.1)], LEAF)
    return merge([flesh, port, fins, _sprig(0.18)])


def spin_fruit():
    """A melon wrung into a spiral, upright about the origin."""
    rows = np.linspace(0, np.pi, 11)[:, None]
    lobes = []
    for number in range(8):
        angle = (number + np.linspace(0, 1, 4)) * np.pi / 4 + rows * 0.9
        radius = np.sin(rows) * np.array([0.125, 0.142, 0.142, 0.125])
        points = np.stack([radius * np.cos(angle), -0.13 * np.cos(rows) + 0 * angle,
                           radius * np.sin(angle)], axis=-1)
        lobes.append(sheet(points, rgb("#d9fbef") if number % 2 else TEAL))
    return merge([*lobes, _sprig(0.125)])


def _flame(radius, y):
    return lathe([(0, y - radius * 3.2), (radius, y - radius * 0.7), (radius * 0.7, y)],
                 [RED, ORANGE, YELLOW], 8)


def _booster(radius, low, high):
    hull = banded([(radius * 0.7, low), (radius, low + 0.08), (radius, high)],
                  [(low, IRON), (low + 0.08, WHITE), (high - 0.09, RED)], 10)
    fins = _fins(4, [(radius * 0.9, low + 0.26), (radius * 1.9, low + 0.1),
                     (radius * 1.9, low - 0.06), (radius * 0.9, low + 0.06)], RED)
    return merge([hull, fins, _flame(radius * 0.8, low)])


def rocket_fist():
    """A boxing glove on a booster."""
    return _forward(_booster(0.15, -0.5, -0.1) + fist(0.25, RED).turned(x=180, y=90).moved(y=-0.14))


def missile():
    nose = lathe([(0.14, 0.2), (0.11, 0.33), (0, 0.48)], RED, 10)
    return _forward(_booster(0.14, -0.35, 0.2) + nose)


def walking_stick():
    return tube([(0, 0, 0.1), (0, 0, -0.72)], 0.022, WOOD_DARK, 5) + bead(0.05, GOLD).moved(z=0.13)


MODELS = {
    "cutlass": cutlass,
    "katana": katana,
    "fruit_rocket": lambda: _held(rocket_fruit()),
    "fruit_spin": lambda: _held(spin_fruit()),
    "rocket_fist": rocket_fist,
    "missile": missile,
    "grimbo_blade": grimbo_blade,
}
