"""Flat shapes as signed distance fields (negative inside); y runs down, angles clockwise."""

import math
import re
import subprocess
from dataclasses import dataclass
from functools import cache, reduce
from typing import Callable

import numpy as np
from PIL import Image, ImageDraw, ImageFont
from scipy import ndimage

CURVE_STEPS = 10
GLYPH_PIXELS = 400


@dataclass(frozen=True)
class Shape:
    """Combine shapes with | (union), & (intersection) and - (difference)."""

    distance: Callable
    bounds: tuple  # left, top, right, bottom

    def __or__(self, other):
        both = np.array([self.bounds, other.bounds])
        return Shape(lambda x, y: np.minimum(self.distance(x, y), other.distance(x, y)),
                     (*both[:, :2].min(0), *both[:, 2:].max(0)))

    def __and__(self, other):
        both = np.array([self.bounds, other.bounds])
        return Shape(lambda x, y: np.maximum(self.distance(x, y), other.distance(x, y)),
                     (*both[:, :2].max(0), *both[:, 2:].min(0)))

    def __sub__(self, other):
        return Shape(lambda x, y: np.maximum(self.distance(x, y), -other.distance(x, y)),
                     self.bounds)

    def grow(self, amount):
        """Fatter by `amount` all round, which also rounds the corners."""
        return Shape(lambda x, y: self.distance(x, y) - amount,
                     tuple(np.add(self.bounds, (-amount, -amount, amount, amount))))

    def edge(self, width):
        """The outline, as a band of that width."""
        return Shape(lambda x, y: np.abs(self.distance(x, y)), self.bounds).grow(width / 2)

    def rough(self, amount, wavelength):
        """With an uneven edge, like torn paper or a coast."""
        def distance(x, y):
            u, v = x * math.tau / wavelength, y * math.tau / wavelength
            wave = np.sin(u + 1.7 * np.sin(v * 0.6)) + np.sin(v * 1.3 + 2.1 * np.sin(u * 0.43 + 1))
            return self.distance(x, y) + amount * wave / 2
        return Shape(distance, self.grow(amount).bounds)

    def at(self, dx, dy):
        return Shape(lambda x, y: self.distance(x - dx, y - dy),
                     tuple(np.add(self.bounds, (dx, dy, dx, dy))))

    def turn(self, degrees):
        """Turned about the origin."""
        cos, sin = polar(1, degrees)
        turned = np.array([(x * cos - y * sin, x * sin + y * cos) for x, y in self.corners()])
        return Shape(lambda x, y: self.distance(x * cos + y * sin, y * cos - x * sin),
                     (*turned.min(0), *turned.max(0)))

    def mirrored(self):
        """Together with its reflection in the y axis."""
        left, top, right, bottom = self.bounds
        return self | Shape(lambda x, y: self.distance(-x, y), (-right, top, -left, bottom))

    def around(self, count):
        """Repeated evenly about the origin."""
        return union(self.turn(360 * index / count) for index in range(count))

    def corners(self):
        left, top, right, bottom = self.bounds
        return [(left, top), (right, top), (left, bottom), (right, bottom)]


def polar(radius, degrees):
    return radius * math.cos(math.radians(degrees)), radius * math.sin(math.radians(degrees))


def union(shapes):
    return reduce(Shape.__or__, shapes)


def circle(x, y, radius):
    return Shape(np.hypot, (0, 0, 0, 0)).grow(radius).at(x, y)


def ellipse(x, y, rx, ry):
    def distance(u, v):
        level = np.hypot(u / rx, v / ry) + 1e-6
        return (level - 1) * level / (np.hypot(u / rx**2, v / ry**2) + 1e-6 / min(rx, ry))
    return Shape(distance, (-rx, -ry, rx, ry)).at(x, y)


def box(x, y, width, height, radius=0):
    """A rounded rectangle about its centre."""
    half_x, half_y = width / 2 - radius, height / 2 - radius

    def distance(u, v):
        u, v = np.abs(u) - half_x, np.abs(v) - half_y
        return np.hypot(np.maximum(u, 0), np.maximum(v, 0)) + np.minimum(np.maximum(u, v), 0)
    return Shape(distance, (-half_x, -half_y, half_x, half_y)).grow(radius).at(x, y)


def polygon(outline):
    """The inside of a closed outline: points, or path text with M, L, Q and C."""
    points = _points(outline)
    sides = list(zip(points, points[1:] + points[:1]))

    def distance(x, y):
        nearest = reduce(np.minimum, (_to_segment(x, y, a, b)[0] for a, b in sides))
        inside = np.zeros(x.shape, bool)
        for (ax, ay), (bx, by) in sides:
            if ay != by:
                inside ^= ((ay > y) != (by > y)) & (x < ax + (y - ay) * (bx - ax) / (by - ay))
        return np.where(inside, -nearest, nearest)
    return Shape(distance, (*np.min(points, 0), *np.max(points, 0)))


def stroke(line, *widths):
    """A brush stroke along points or path text; its width passes through `widths` in turn."""
    points = _points(line)
    along = np.cumsum([0] + [math.dist(a, b) for a, b in zip(points, points[1:])])
    radii = np.interp(along / along[-1], np.linspace(0, 1, len(widths)), widths) / 2

    def piece(x, y, index):
        gap, share = _to_segment(x, y, points[index], points[index + 1])
        return gap - radii[index] - share * (radii[index + 1] - radii[index])

    def distance(x, y):
        return reduce(np.minimum, (piece(x, y, index) for index in range(len(points) - 1)))
    reach = max(widths) / 2
    return Shape(distance, (*(np.min(points, 0) - reach), *(np.max(points, 0) + reach)))


def arc(radius, start, end, end_radius=None):
    """Points along a circle about the origin, or along a spiral that ends at `end_radius`."""
    steps = int(abs(end - start) / 9) + 2
    radii = np.linspace(radius, radius if end_radius is None else end_radius, steps)
    return [polar(*pair) for pair in zip(radii, np.linspace(start, end, steps))]


def star(tips, outer, inner):
    return polygon([polar(inner if index % 2 else outer, 180 * index / tips - 90)
                    for index in range(2 * tips)])


def glyphs(text, size, family="Noto Serif CJK SC"):
    """Bold lettering about the origin; `size` is the height of its em square."""
    font = _font(family)
    left, top, right, bottom = font.getbbox(text)
    margin = GLYPH_PIXELS // 2
    mask = Image.new("L", (right - left + 2 * margin, bottom - top + 2 * margin))
    ImageDraw.Draw(mask).text((margin - left, margin - top), text, 255, font)
    inside = np.array(mask) > 127
    field = ndimage.distance_transform_edt(~inside) - ndimage.distance_transform_edt(inside)
    unit = size / GLYPH_PIXELS

    def distance(x, y):
        where = [y / unit + mask.height / 2, x / unit + mask.width / 2]
        return unit * ndimage.map_coordinates(field, where, order=1, mode="nearest")
    return Shape(distance, box(0, 0, (right - left) * unit, (bottom - top) * unit).bounds)


@cache
def _font(family):
    found = subprocess.check_output(["fc-match", "-f", "%{file}\n%{index}", f"{family}:bold"])
    path, index = found.decode().splitlines()
    return ImageFont.truetype(path, GLYPH_PIXELS, int(index))


def _to_segment(x, y, start, end):
    """The distance to a segment, and how far along it the nearest point lies."""
    dx, dy = end[0] - start[0], end[1] - start[1]
    u, v = x - start[0], y - start[1]
    share = np.clip((u * dx + v * dy) / (dx * dx + dy * dy + 1e-9), 0, 1)
    return np.hypot(u - share * dx, v - share * dy), share


def _points(line):
    if not isinstance(line, str):
        return list(line)
    points = []
    for command, numbers in re.findall(r"([MLQC])([^MLQC]*)", line):
        given = [tuple(pair) for pair in np.array(numbers.split(), float).reshape(-1, 2)]
        if command in "ML":
            points += given
            continue
        controls = np.array([points[-1], *given])
        for share in np.linspace(0, 1, CURVE_STEPS + 1)[1:]:
            blend = controls
            while len(blend) > 1:
                blend = blend[:-1] + share * np.diff(blend, axis=0)
            points.append(tuple(blend[0]))
    return points
