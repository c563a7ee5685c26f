"""Hair styles. Above the brow they keep close to the skull, so that every hat fits over them."""

import numpy as np

from cast.shapes import bead, both, cuff, horn, leaf
from kit.mesh import merge, sphere, spline
from kit.palette import GOLD, RED, TEAL, mix

_ROUND = np.array([0, 26, 52, 74, 98, 118, 138, 159, 180, 201, 222, 242, 262, 286, 308, 334])


def cap(head, color, brow=36, nape=-42):
    """The hair that covers the skull, from the hairline up."""
    hairline = np.interp(np.minimum(_ROUND, 360 - _ROUND), [0, 40, 74, 98, 124, 180],
                         [brow, brow - 2, 2, 0, nape * 0.8, nape])
    rows = np.array([0, 0.08, 0.28, 0.5, 0.74, 1])[:, None]
    lift = np.array([-0.006, 0.026, 0.032, 0.032, 0.032, 0.03])[:, None]
    return head.shell(_ROUND, hairline + (89.9 - hairline) * rows, lift,
                      mix(color * 0.7, color, rows * 2), closed=True)


def lock(head, color, width, *path):
    """A lock through points of (u, v, lift), lighter at its root."""
    track = spline(path, 4).T
    return leaf(head.at(*track), width, color * 1.15 + 0.012, head.normal(*track[:2]), tip=color)


def _fringe(head, color, tips, sweep=0, width=0.085):
    return [lock(head, color, width, (u * 0.8 - sweep * 2, 68, 0.025),
                 (u - sweep * 0.6, (66 + v) / 2, 0.035), (u + sweep * 0.5, v, 0.02))
            for u, v in tips]


def _sideburns(head, color, end=-24):
    return both(lock(head, color, 0.06, (70, 40, 0.025), (71, 10, 0.028), (67, end, 0.012)))


def _nape(head, color, end, flare, count=5, width=0.1):
    return [lock(head, color, width, (u, 28, 0.02), (u, (14 + end) / 2, 0.036), (u, end, flare))
            for u in np.linspace(116, 244, count)]


def tousled(head, color):
    """Windblown, with a cowlick."""
    crown = [lock(head, color, 0.1, (u - 40, 84, 0.015), (u - 12, 66, 0.045), (u, 50, 0.105))
             for u in (75, 130, 185, 240, 295)]
    cowlick = leaf(head.at([0, 0, 5], [84, 80, 68], [0.02, 0.09, 0.125]), 0.045, color, (0, 0, -1))
    return merge([cap(head, color), _sideburns(head, color), cowlick, *crown,
                  *_fringe(head, color, [(-46, 18), (-20, 25), (6, 20), (34, 24)], sweep=12),
                  *_nape(head, color, -36, 0.1)])


def braided(head, color):
    """A northerner's two thick braids."""
    knots = [bead((0.062 - k * 0.006, 0.068, 0.06 - k * 0.006), color).moved(
        0.335 - k * 0.012, 0.17 - k * 0.085, 0.06 + k * 0.035) for k in range(3)]
    tie = cuff(0.038, -0.075, -0.045, GOLD, 5).moved(0.305, 0, 0.145)
    return merge([cap(head, color), both(merge(knots + [tie])), *_nape(head, color, -40, 0.05),
                  *_fringe(head, color, [(24, 26), (52, 10)], sweep=18, width=0.1),
                  *_fringe(head, color, [(-24, 26), (-52, 10)], sweep=-18, width=0.1)])


def swept(head, color):
    """A long fringe over one eye, and a tail tied at the nape."""
    tail = horn([(0, 0.2, -0.28), (0, 0.12, -0.42), (0, -0.08, -0.43), (0.04, -0.24, -0.4)],
                [0.03, 0.075, 0.06, 0], color, sides=6, steps=6)
    return merge([cap(head, color), _sideburns(head, color, -40), tail,
                  bead((0.06, 0.05, 0.04), RED).moved(0, 0.18, -0.34),
                  *_fringe(head, color, [(-38, 27), (-10, 22), (18, 6), (42, -4)], 22, 0.1),
                  *_nape(head, color, -26, 0.05, count=4)])


def pigtails(head, color):
    """A straight fringe and two bouncing tails."""
    tail = horn([(0.27, 0.28, -0.14), (0.43, 0.24, -0.17), (0.49, 0.03, -0.17),
                 (0.43, -0.14, -0.15),
                 (0.5, -0.24, -0.15)], [0.03, 0.1, 0.095, 0.05, 0], color, sides=6, steps=7)
    tie = bead((0.04, 0.075, 0.075), TEAL).moved(0.335, 0.28, -0.15)
    return merge([cap(head, color), _sideburns(head, color, -38), both(tail + tie),
                  *_nape(head, color, -44, 0.04, count=4),
                  *_fringe(head, color, [(-44, 16), (-22, 22), (0, 17), (22, 22), (44, 16)])])


def dreadlocks(head, color):
    """Ropes of hair with gold beads."""
    ropes = []
    for number, u in enumerate((66, 104, 134, 165, 195, 226, 256, 294)):
        end = head.at(u, -14, 0.075) - (0, 0.17 + 0.05 * (number % 2), 0)
        path = [head.at(u, 56, 0.01), head.at(u, 28, 0.025), head.at(u, -6, 0.05), end]
        ropes.append(horn(path, [0.03, 0.045, 0.05, 0.05, 0.015], color * 1.2, sides=4, steps=5))
        if number in (0, 7):
            ropes.append(bead(0.042, GOLD).moved(*end))
    return merge([cap(head, color), *ropes, *_fringe(head, color, [(-22, 28), (20, 26)], 6, 0.06)])


def mane(head, color):
    """Long locks that flare like the sun's rays."""
    rays = [lock(head, color, 0.11, (u, 36, 0.02), (u, 2, 0.04), (u, -14, 0.19))
            for u in (84, 112, 146, 180, 214, 248, 276)]
    quiff = [lock(head, color, 0.09, (u * 0.7, 30, 0.0), (u * 0.9, 48, 0.06), (u * 2, 72, 0.1))
             for u in (-40, -14, 14, 40)]
    return merge([cap(head, color), _sideburns(head, color), *rays, *quiff,
                  *_nape(head, color, -58, 0.16), *_fringe(head, color, [(8, 16)], -10, 0.04)])


def bob(head, color):
    """Chin-length, with a side parting."""
    return merge([cap(head, color), _sideburns(head, color, -44),
                  *_fringe(head, color, [(-40, 18), (-8, 22), (30, 17)], sweep=16, width=0.1),
                  *_nape(head, color, -50, 0.07, count=6, width=0.12)])


def side_tufts(head, color):
    """What is left round a bald crown, or shows below a hat."""
    u = np.linspace(72, 288, 9)
    band = head.shell(u, np.array([-34, -16, 10, 34])[:, None] + np.abs(u - 180) ** 2 / 420
                      * np.array([1, 0.7, 0.3, 0])[:, None],
                      np.array([-0.004, 0.035, 0.035, 0])[:, None], color)
    return band + both(sphere((0.05, 0.075, 0.07), color, 6, 3).moved(*head.at(76, 6, 0.01)))
