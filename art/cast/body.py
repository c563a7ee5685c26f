"""Torsos, limbs and the clothes on them."""

import numpy as np
from scipy.interpolate import PchipInterpolator

from cast.hats import skull_badge
from cast.shapes import Surface, banded, bead, both, cuff, horn, leaf, oblong, oval
from cast.skeleton import ANKLE_HEIGHT, GRIP
from kit.mesh import lathe, merge, polygon, sheet, sphere
from kit.palette import BLACK, GOLD, RED, STEEL, WOOD_DARK

_DEPTH = 0.82  # a torso's depth for its width
_SIDES = 12


class Torso(Surface):
    """The trunk of a figure. Here v runs from 0 at the hips to 1 at the neck."""

    def __init__(self, figure, hips=0.215, belly=0.21, chest=0.225):
        self._figure = figure
        self._height = figure.build.torso
        self._profile = np.array([(0, -0.24), (hips * 0.8, -0.15), (hips, 0.04), (belly, 0.34),
                                  (chest, 0.68), (chest * 0.8, 0.9), (0.07, 1.03)])
        self._radius = PchipInterpolator(*self._profile.T[::-1])

    def point(self, u, v):
        radius, u = self._radius(v), np.radians(u)
        return np.stack([radius * np.sin(u), v * self._height, radius * _DEPTH * np.cos(u)], -1)

    def wear(self, *meshes):
        """Binds meshes to the trunk, which bends at the waist."""
        self._figure.add("hips", *meshes, blend=("chest", 0.04, self._height * 0.6))

    def dress(self, *bands):
        """The trunk itself, in bands of (lowest v, colour)."""
        self.wear(banded(self._profile, bands, _SIDES).scaled(1, self._height, _DEPTH))

    def band(self, low, high, color, lift=0.018):
        """A belt, a sash or a hem."""
        self.wear(self.shell(np.arange(_SIDES) * 30 + 15, np.array([[low], [low], [high], [high]]),
                             np.array([[-0.01], [lift], [lift], [-0.01]]), color, closed=True))

    def belt(self, color=WOOD_DARK, lift=0.018):
        self.band(0.1, 0.25, color, lift)
        buckle = (polygon(oblong(0, 0, 0.058, 0.05), GOLD)
                  + polygon(oblong(0, 0, 0.03, 0.024), color).moved(z=0.004))
        self.wear(self.pinned(buckle, 0, 0.175, lift + 0.002))

    def sash(self, color):
        """Knotted on the right hip."""
        self.band(0.07, 0.28, color, 0.022)
        knot = self.at(58, 0.16, 0.035)
        self.wear(bead(0.042, color).moved(*knot), *(
            leaf([knot, knot + (x, -0.1, z), knot + (x * 1.6, -drop, z)], 0.045, color,
                 (0.7, 0, 0.7))
            for x, z, drop in ((0.05, 0.0, 0.26), (0.0, 0.05, 0.2))))

    def coat(self, color, trim, hem=0.3, gap=(34, 20, 38)):
        """Open down the front by `gap` degrees at hem, chest and collar. A low hem flares."""
        above = [v for v in (0.04, 0.34, 0.68, 0.9, 1.0) if v > hem + 0.15]
        rows = np.array([hem, hem + 0.07, *above])
        opening = np.interp(rows, [hem, 0.6, 1], gap)[:, None]
        edge = opening + 9
        u = np.hstack([opening, edge + (360 - 2 * edge) * np.linspace(0, 1, 11), 360 - opening])
        points = self.at(u, np.maximum(rows, 0.04)[:, None], 0.028)
        below = np.maximum(0.04 - rows, 0)[:, None, None]
        points = points * (1 + below * (0.7, 0, 1.0)) - below * (0, self._height, 0)
        edges = [sheet(strip, trim) for strip in (points[:2, 1:-1], points[:, :2], points[:, -2:])]
        lining = [sheet(points[[0, 2]], color * 0.45)] if hem < 0 else []
        self.wear(merge([sheet(points[1:, 1:-1], color), *edges]).flipped().smooth(), *lining)
        self._figure.drape_over_legs()

    def collar(self, color, height=0.11):
        """Standing up behind the neck."""
        u = np.linspace(48, 312, 8)
        base = self.at(u, 0.9, 0.028)
        self.wear(sheet([base, base * (1.35, 1, 1.45) + (0, height, 0)], color).two_sided())

    def kerchief(self, color):
        ring = lathe([(0.17, -0.045), (0.175, 0.0), (0.1, 0.04)], color, 8).scaled(1, 1, 0.95)
        self.wear(ring.moved(y=self._height * 0.97),
                  leaf(self.at([0, 0, 4], [0.95, 0.8, 0.56], 0.03), 0.085, color, (0, 0.4, 1)))

    def strap(self, color, lift=0.035):
        """From the right shoulder to the left hip."""
        front = np.array([(62, 0.95), (30, 0.76), (-8, 0.5), (-48, 0.28), (-90, 0.16)])
        self.wear(*(self.stroke(line, [0.034], color, lift, 6)
                    for line in (front, front * (-1, 1) + (180, 0))),
                  self.pinned(polygon(oblong(0, 0, 0.04, 0.045), GOLD).turned(z=-40), 12, 0.64,
                              lift + 0.006))

    def buttons(self, u, rows, lift=0.006, color=GOLD):
        self.wear(*(self.pinned(polygon(oval(0, 0, 0.02, corners=6), color), at, v, lift)
                    for v in rows for at in {-u, u}))

    def anchor(self, color, lift=0.032):
        """An emblem on the back, which is what the camera sees most."""
        lines = ([(180, 0.8), (180, 0.46)], [(168, 0.7), (192, 0.7)],
                 [(159, 0.57), (168, 0.48), (180, 0.45), (192, 0.48), (201, 0.57)])
        self.wear(*(self.stroke(line, [0.013], color, lift, len(line) + 1) for line in lines))

    def bib(self, color, half_width, low, high, lift=0.008):
        """A panel on the front: an apron, a shirt front, an ape's bare chest."""
        rows = np.linspace(low, high, 5)[:, None]
        widths = np.interp(rows, np.linspace(low, high, len(half_width)), half_width)
        self.wear(self.shell(widths * np.linspace(-1, 1, 5), rows, lift, color))


def stripes(low, high, count, first, second):
    """Bands for `Torso.dress`."""
    return [(v, second if k % 2 else first)
            for k, v in enumerate(np.linspace(low, high, count, endpoint=False))]


def arms(figure, skin, sleeve=None, length=0.45, girth=(0.072, 0.06), trim=None):
    """`length` is the share of the arm in the sleeve; `girth` is (upper arm, forearm)."""
    reach, (upper, lower) = figure.build.arm, girth
    profile = [(0, -reach - lower * 0.7), (lower * 0.85, -reach), (lower, -reach * 0.68),
               ((upper + lower) * 0.47, -reach * 0.48),
               (upper, -reach * 0.25), (upper * 1.05, 0.0), (upper * 0.7, upper * 0.7), (0, upper)]
    end = -reach * length
    bands = [(-2, skin if sleeve is None else sleeve)]
    if sleeve is not None and length < 0.8:
        bands = [(-2, skin), (end, sleeve)]
    parts = [banded(profile, bands, 7)]
    if trim is not None:
        radius = np.interp(end, *np.transpose(profile)[::-1]) + 0.018
        parts.append(cuff(radius, end - 0.02, end + 0.05, trim, 7, flare=1.1))
    figure.add_pair("arm", *parts, blend=("forearm", -reach * 0.36, -reach * 0.62))


def fist(radius, color):
    """A right fist below the wrist, closed round the z axis."""
    palm = sphere((0.84, 0.9, 1.0), color, 8, 4)
    thumb = bead((0.42, 0.62, 0.42), color).turned(x=25).moved(-0.55, -0.1, 0.72)
    fingers = [bead((0.46, 0.88, 0.36), color).turned(z=80).moved(-0.08, -0.58, z)
               for z in (-0.52, 0, 0.52)]
    return merge([palm, thumb, *fingers]).moved(y=-GRIP).scaled(radius)


def open_hand(radius, color):
    """A right hand with its fingers spread, for waving."""
    fingers = [bead((0.3, 0.62, 0.28), color).moved(y=-0.95).turned(x=spread)
               for spread in (-78, -27, 0, 27)]
    hand = merge([sphere((0.48, 0.85, 0.85), color, 8, 4), *fingers])
    return hand.turned(y=-10).moved(y=-GRIP).scaled(radius)


def hands(figure, color):
    figure.add_pair("hand", fist(figure.build.fist, color))


def hook():
    """In place of a left hand."""
    return (lathe([(0, -0.09), (0.075, -0.07), (0.095, 0.02)], GOLD, 8)
            + horn([(0, -0.06, 0), (0, -0.17, -0.01), (0, -0.26, -0.06), (0, -0.33, 0.03),
                    (0, -0.24, 0.11)], [0.024, 0.028, 0.022, 0], STEEL, steps=9))


def legs(figure, cloth, lower, hem=0.55, girth=(0.105, 0.07), trim=None):
    """Trousers down to the share `hem` of the leg, and below them boots, socks or skin."""
    reach, (thigh, calf) = figure.build.leg, girth
    profile = [(calf * 0.92, -reach - 0.03), (calf, -reach * 0.72), (thigh * 0.92, -reach * 0.48),
               (thigh, -reach * 0.25), (thigh * 0.95, 0.05)]
    end = -reach * hem
    parts = [banded(profile, [(-2, lower), (end, cloth)], 7)]
    if trim is not None:
        radius = np.interp(end, *np.transpose(profile)[::-1]) + 0.014
        parts.append(cuff(radius, end - 0.05, end + 0.025, trim, 7, flare=1.22))
    figure.add_pair("thigh", *parts, blend=("shin", -reach * 0.36, -reach * 0.62))


def shoe(color, size=1.0, sole=BLACK):
    last = banded([(0, -0.001), (0.088, 0), (0.094, 0.028), (0.08, 0.09), (0, 0.135)],
                  [(-1, sole), (0.028, color)], 8)
    return last.scaled(size, size, size * 1.6).moved(0, -ANKLE_HEIGHT, 0.045 * size)


def feet(figure, color, size=1.0, sole=BLACK):
    figure.add_pair("foot", shoe(color, size, sole))


def shoulder_pads(figure, color, radius=0.11):
    pad = lathe([(radius * 0.6, -0.02), (radius, -0.03), (radius * 0.8, radius * 0.5),
                 (0, radius * 0.8)], color, 7)
    figure.add_pair("arm", pad.turned(z=-35).moved(0.015, 0.015, 0))


def cape():
    """Black outside and red within, in the cape bone's frame."""
    angle = np.radians(np.linspace(-1, 1, 9) * np.array([125, 88, 70, 66, 64])[:, None])
    folds = np.array([0, 0, 0.012, 0.025, 0.04])[:, None] * (-1) ** np.arange(9)
    radius = np.array([0.15, 0.27, 0.32, 0.38, 0.44])[:, None] + folds
    height = np.array([0.03, -0.06, -0.3, -0.56, -0.8])[:, None] - folds * 0.8
    points = np.stack([radius * np.sin(angle), height, 0.07 - 0.88 * radius * np.cos(angle)], -1)
    badge = skull_badge(0.085).turned(y=180).turned(x=12).moved(0, -0.3, -0.236)
    return merge([sheet(points, BLACK * 1.2).flipped(), badge,
                  sheet(points[[0, 1, 2, 4]] * 0.98, RED * 0.7),
                  both(polygon(oval(0, 0, 0.035, corners=6), GOLD).moved(0.13, 0.0, 0.2))])
