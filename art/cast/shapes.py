"""Shapes that characters are made of, beyond the kit's."""

from dataclasses import replace

import numpy as np
from scipy.interpolate import PchipInterpolator

from kit.mesh import build, lathe, merge, sheet, sphere, spline, tube, unit


def both(mesh):
    """The mesh and its mirror image."""
    return mesh + mesh.mirrored()


def bead(radius, color):
    """The cheapest thing that looks round: 24 triangles."""
    return sphere(radius, color, sides=6, rings=3)


def banded(profile, bands, sides):
    """A smooth lathe of (radius, y) points, coloured in crisp bands.

    `bands` are (lowest y, colour), from bottom to top.
    """
    radii, heights = np.asarray(profile, float).T
    radius_at = PchipInterpolator(heights, radii)
    tops = [y for y, _ in bands[1:]] + [heights[-1]]

    def near_edge(y):
        return any(abs(y - edge) < 0.015 for edge in tops[:-1])

    parts = []
    for (low, color), high in zip(bands, tops):
        low = max(low, heights[0])
        rows = [low] + [y for y in heights if low < y < high and not near_edge(y)] + [high]
        parts.append(lathe([(radius_at(y).round(9), y) for y in rows], color, sides))
    return merge(parts).smooth()


def cuff(radius, low, high, color, sides=8, flare=1.0):
    """A raised band about the y axis; `flare` widens its upper edge."""
    return lathe([(radius * 0.6, low), (radius, low), (radius * flare, high),
                  (radius * 0.6, high)], color, sides)


def horn(points, radii, color, sides=5, steps=5):
    """A smooth tube through the points, whose radius runs through `radii`."""
    sizes = np.interp(np.linspace(0, 1, steps), np.linspace(0, 1, len(radii)), radii)
    return tube(spline(points, steps), sizes, color, sides, caps=False).smooth()


def leaf(points, width, color, up=(0, 1, 0), thickness=0.5, steps=4, tip=None):
    """A pointed, ridged strip through the points: a lock of hair, a feather, a ribbon."""
    path = spline(points, steps)
    along = np.linspace(0, 1, steps)[:, None]
    tangent = unit(np.gradient(path, axis=0))
    across = unit(np.cross(np.broadcast_to(up, path.shape), tangent))
    ridge = np.cross(tangent, across)
    half = width * np.interp(along, [0, 0.35, 0.7, 1], [0.6, 1, 0.75, 0])
    rings = np.stack([path - across * half, path + ridge * half * thickness,
                      path + across * half], axis=1)
    colors = (color if tip is None else color + (tip - color) * along)
    colors = np.broadcast_to(colors, path.shape)[:, None]
    return sheet(rings, colors) + sheet(rings[:, [2, 0]], colors * 0.75)


def oval(x, y, width, height=None, corners=10):
    """The outline of an ellipse with the given half sizes."""
    angle = (np.arange(corners) + 0.5) * 2 * np.pi / corners
    height = width if height is None else height
    return np.stack([x + width * np.sin(angle), y + height * np.cos(angle)], axis=1)


def oblong(x, y, width, height):
    """The outline of a rectangle with the given half sizes."""
    return np.array([(-1, 1), (1, 1), (1, -1), (-1, -1)]) * (width, height) + (x, y)


class Surface:
    """A rounded form that can be painted and dressed in coordinates (u, v) of its own.

    u is degrees round from the front toward +x, and v runs upward.
    """

    def at(self, u, v, lift=0.0):
        """The points `lift` metres above the surface."""
        u, v, lift = np.broadcast_arrays(u, v, lift)
        return self.point(u, v) + self.normal(u, v) * lift[..., None]

    def point(self, u, v):
        """The points on the surface."""
        raise NotImplementedError

    def normal(self, u, v):
        """The outward directions."""
        step = 1e-3
        return unit(np.cross(self.point(u + step, v) - self.point(u - step, v),
                             self.point(u, v + step) - self.point(u, v - step)))

    def decal(self, outline, color, lift, centre=None, dome=0.0):
        """A convex patch; `centre` is another colour for its middle, which `dome` raises."""
        outline = np.asarray(outline, float)
        if np.cross(outline, np.roll(outline, -1, axis=0)).sum() < 0:
            outline = outline[::-1]
        count = len(outline)
        spots = np.vstack([outline, outline.mean(axis=0)])
        colors = np.vstack([np.broadcast_to(color, (count, 3)),
                            np.mean(np.reshape(color if centre is None else centre, (-1, 3)), 0)])
        faces = [(count, i, (i + 1) % count) for i in range(count)]
        return build(self.at(*spots.T, lift + dome * (np.arange(count + 1) == count)), faces,
                     colors)

    def stroke(self, points, widths, color, lift, steps=5):
        """A painted line through the points, whose half width runs through `widths`."""
        path = spline(points, steps)
        half = np.interp(np.linspace(0, 1, steps), np.linspace(0, 1, len(widths)), widths)
        centre = self.at(*path.T, lift)
        normal = self.normal(*path.T)
        across = unit(np.cross(normal, np.gradient(centre, axis=0))) * half[:, None]
        return sheet(np.stack([centre - across, centre + across], axis=1), color)

    def shell(self, u, v, lift, color, closed=False):
        """A layer over the surface. The arguments are grids: rows upward, columns round."""
        return sheet(self.at(u, v, lift), color, closed).flipped()

    def pinned(self, mesh, u, v, lift=0.0):
        """A mesh that faces +z, stood on the surface."""
        out = self.normal(np.asarray(float(u)), np.asarray(float(v)))
        right = unit(np.cross((0, 1, 0), out))
        placed = mesh.transformed(np.stack([right, np.cross(out, right), out], axis=1))
        return replace(placed, positions=placed.positions + self.at(u, v, lift))
