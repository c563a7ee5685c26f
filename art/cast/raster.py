"""A small parallel-projection rasteriser, for baking shade and for drawing icons."""

import numpy as np


def rasterise(points, faces, size):
    """Finds the nearest face at each pixel of a square picture.

    `points` are (column, row, depth). Gives the flat indices of the covered pixels, the face seen
    at each, and the weights of that face's three corners there.
    """
    corners = points[faces]
    low = np.clip(np.ceil(corners[:, :, :2].min(axis=1) - 0.5), 0, size).astype(int)
    high = np.clip(np.floor(corners[:, :, :2].max(axis=1) - 0.5), -1, size - 1).astype(int)
    spans = np.maximum(high - low + 1, 0)
    flat = corners[:, :, :2]
    areas = np.cross(flat[:, 1] - flat[:, 0], flat[:, 2] - flat[:, 0])
    counts = spans.prod(axis=1) * (np.abs(areas) > 1e-9)

    face = np.repeat(np.arange(len(faces)), counts)
    within = np.arange(len(face)) - np.repeat(np.cumsum(counts) - counts, counts)
    pixel = low[face] + np.stack([within % spans[face, 0], within // spans[face, 0]], axis=1)
    spokes = flat[face] - (pixel + 0.5)[:, None]
    weights = np.cross(spokes[:, [1, 2, 0]], spokes[:, [2, 0, 1]]) / areas[face, None]
    inside = (weights >= -1e-9).all(axis=1)
    face, pixel, weights = face[inside], pixel[inside], weights[inside]

    index = pixel[:, 1] * size + pixel[:, 0]
    order = np.lexsort(((corners[face, :, 2] * weights).sum(axis=1).round(7), index))
    nearest = order[np.unique(index[order], return_index=True)[1]]
    return index[nearest], face[nearest], weights[nearest]


def interpolate(values, faces, weights):
    """Per-vertex values at the given corner weights of the given faces."""
    return np.einsum("pc,pcv->pv", weights, values[faces])
