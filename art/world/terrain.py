"""An island's ground: its shape, what covers it, and the triangles that follow it."""

import numpy as np
from scipy import ndimage
from scipy.interpolate import LinearNDInterpolator
from scipy.spatial import Delaunay

from kit.mesh import build
from world import fields
from world.fields import X, Z, step

SEABED = -5.0
_VERTICES = 3700
_FAR_VERTICES = 560
_ROUNDS = 18


class Terrain:
    """A beach all round, on which terraces, ramps and clearings are laid in the order called.

    `grass`, `dirt`, `paving` and `crops` hold metres inside each cover, negative outside.
    `reserved` is the same for the ground that scattered props must leave free.
    """

    def __init__(self, coast, beach_width, seed):
        self.seed = seed
        self.inland = fields.inside(coast) + 0.5 * fields.noise(7, seed)
        ashore, afloat = np.maximum(self.inland, 0), np.minimum(self.inland, 0)
        swell = 0.45 * fields.noise(13, seed + 1) + 0.5
        self.height = np.maximum(
            1.3 * (1 - np.exp(-ashore / 6)) + swell * step(6, 20, ashore)
            + 0.2 * afloat - 0.011 * afloat ** 2, SEABED)
        self.grass = self.inland - beach_width + 2.2 * fields.noise(9, seed + 2)
        self.dirt, self.paving, self.crops, self.reserved = np.full((4,) + X.shape, -9.0)
        self.mesh = self.far_mesh = None

    def height_at(self, x, z):
        return fields.sample(self.height, x, z)

    def terrace(self, outline, height):
        """Raises a grassy table with cliffs round it."""
        within = fields.inside(outline) + 0.5 * fields.noise(5, self.seed + 3)
        top = height + 0.3 * fields.noise(11, self.seed + 4)
        self._blend(np.maximum(top, self.height), step(-1.3, 0.5, within))
        self.grass = np.maximum(self.grass, within + 1.0)

    def knoll(self, x, z, radius, rise):
        self.height += rise * step(radius, 0, fields.around(x, z))

    def sand(self, x, z, radius):
        """Lets the beach reach inland."""
        edge = fields.around(x, z) - radius + 1.5 * fields.noise(6, self.seed + 5)
        self.grass = np.minimum(self.grass, edge)

    def level(self, x, z, radius):
        """Flattens a disc to the height of its centre, leaving cliffs alone."""
        height = self.height_at(x, z)
        same_floor = step(2.2, 1.2, np.abs(self.height - height))
        self._blend(height, step(radius + 4, radius, fields.around(x, z)) * same_floor)

    def reserve(self, x, z, radius):
        self.reserved = np.maximum(self.reserved, radius - fields.around(x, z))

    def clearing(self, x, z, radius, cover="dirt"):
        """Level, bare and free of scattered props."""
        self.level(x, z, radius)
        self._cover(cover, radius - fields.around(x, z))

    def patch(self, outline, cover):
        self._cover(cover, fields.inside(outline))

    def path(self, points, width=3.2, cover="dirt"):
        self._cover(cover, width / 2 - fields.along(points)[0])

    def ramp(self, points, width=3.6, cover="dirt"):
        """A path that climbs evenly from the ground at one end to the ground at the other."""
        distance, progress = fields.along(points)
        low, high = self.height_at(*points[0]), self.height_at(*points[-1])
        slope = ndimage.gaussian_filter(low + (high - low) * progress, 2)
        shoulder = np.where(slope > self.height, 5.5, 2.6)
        self._blend(slope, step(width / 2 + shoulder, width / 2 + 0.8, distance))
        self._cover(cover, width / 2 - distance)

    def channel(self, points, width, depth):
        """Digs a stream's bed."""
        distance = fields.along(points)[0]
        self.height -= depth * step(width / 2 + 1.2, width / 2 - 0.8, distance)
        self._cover("dirt", width / 2 + 0.8 - distance)

    def triangulate(self):
        """Fixes the shape, as `mesh` and a rougher `far_mesh`, and adopts the mesh's heights."""
        self.far_mesh, _ = self._fitted(_FAR_VERTICES, seed_spacing=64)
        self.mesh, self.height = self._fitted(_VERTICES, seed_spacing=24)

    def _fitted(self, vertices, seed_spacing):
        """A mesh and its heights: to a coarse grid, vertices are added where it strays most."""
        chosen = np.zeros(X.shape, bool)
        ticks = np.append(np.arange(0, fields.CELLS - 8, seed_spacing), fields.CELLS - 1)
        chosen[np.ix_(ticks, ticks)] = True
        # The waterline shows every error; cliffs hide behind their rocks, the seabed under water.
        weight = (1 + 2 * step(0.8, 0.2, np.abs(self.height))) * (0.2 + step(-3, -1, self.height))
        weight = weight / (1 + 2 * ndimage.maximum_filter(fields.steepness(self.height), 5))
        while True:
            triangles = Delaunay(np.stack([X[chosen], Z[chosen]], -1))
            fitted = LinearNDInterpolator(triangles, self.height[chosen], SEABED)(X, Z)
            if chosen.sum() >= vertices:
                break
            error = np.abs(fitted - self.height) * weight
            peaks = np.where(error == ndimage.maximum_filter(error, 7), error, 0).ravel()
            chosen.flat[np.argsort(-peaks, kind="stable")[:vertices // _ROUNDS]] = True
        positions = np.stack([X[chosen], self.height[chosen], Z[chosen]], -1)
        mesh = build(positions, triangles.simplices[:, ::-1], (1, 1, 1))
        return mesh.subset(mesh.positions[mesh.faces, 1].max(axis=1) > SEABED + 0.01), fitted

    def _blend(self, height, weight):
        self.height = self.height * (1 - weight) + height * weight

    def _cover(self, cover, within):
        setattr(self, cover, np.maximum(getattr(self, cover), within))
        self.reserved = np.maximum(self.reserved, within + 0.3)
