"""Square pictures of an island, seen from above: field[row along z, column along x]."""

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage
from scipy.spatial import cKDTree

from kit.mesh import spline

SPAN = 176.0
CELLS = 704
CELL = SPAN / CELLS


def coordinates(cells=CELLS):
    """The x and the z of every cell's centre."""
    ticks = (np.arange(cells) + 0.5) * SPAN / cells - SPAN / 2
    return np.meshgrid(ticks, ticks)


X, Z = coordinates()


def step(low, high, value):
    """Rises smoothly from 0 at `low` to 1 at `high`, which may be the smaller of the two."""
    t = np.clip((value - low) / (high - low), 0.0, 1.0)
    return t * t * (3 - 2 * t)


def sample(field, x, z):
    """The field's value at any point or points."""
    cell = (np.array([np.atleast_1d(z), np.atleast_1d(x)]) / SPAN + 0.5) * len(field) - 0.5
    values = ndimage.map_coordinates(field, cell, order=1, mode="nearest")
    return values if np.ndim(x) else float(values[0])


def resized(field, cells):
    return np.asarray(Image.fromarray(np.float32(field)).resize((cells, cells), Image.BICUBIC))


def noise(size, seed, cells=CELLS):
    """Smooth blotches about `size` metres across, mostly between -1 and 1."""
    count = int(SPAN / size) + 1
    return resized(np.random.default_rng(seed).normal(0, 0.55, (count, count)), cells)


def curve(points, spacing=0.25):
    """Evenly spaced points along a smooth curve through the given ones."""
    dense = spline(points, 40 * len(points))
    along = np.append(0, np.cumsum(np.linalg.norm(np.diff(dense, axis=0), axis=1)))
    even = np.linspace(0, along[-1], max(round(along[-1] / spacing), 1) + 1)
    return np.stack([np.interp(even, along, column) for column in dense.T], -1)


def inside(outline):
    """Metres inside a smooth closed outline; negative outside."""
    count = len(outline)
    loop = spline(list(outline) * 3, 12 * (3 * count - 1) + 1)[12 * count:24 * count]
    picture = Image.new("1", (CELLS, CELLS))
    ImageDraw.Draw(picture).polygon(((loop + SPAN / 2) / CELL).ravel().tolist(), fill=1)
    mask = np.asarray(picture)
    cells = ndimage.distance_transform_edt(mask) - ndimage.distance_transform_edt(~mask)
    return ndimage.gaussian_filter(cells * CELL, 2)


def around(x, z):
    """Metres from a point."""
    return np.hypot(X - x, Z - z)


def along(points, reach=12.0):
    """Metres from a curve, up to `reach`, and how far along it (0 to 1) the nearest point lies."""
    line = curve(points)
    distance, index = cKDTree(line).query(np.stack([X, Z], -1), distance_upper_bound=reach)
    return np.minimum(distance, reach), np.minimum(index / (len(line) - 1), 1.0)


def steepness(height):
    """Rise over run."""
    return np.hypot(*np.gradient(height, CELL))
