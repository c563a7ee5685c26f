"""Draws a mesh as a lit picture with a dark outline."""

import numpy as np
from PIL import Image
from scipy import ndimage

from cast.raster import interpolate, rasterise
from kit.mesh import Mesh, unit

_SAMPLES = 3
_BULGE = 0.42
_OUTLINE = np.array([0.2, 0.11, 0.09])
_KEY_LIGHT = unit([-0.45, 0.65, -0.62])
_RIM_LIGHT = unit([0.8, 0.35, 0.45])
_CREASE_DEPTH = 0.035  # a step in depth, as a share of the picture, that earns a line


def facing_viewer(mesh, yaw=20, pitch=8):
    """Turns a model that faces +z toward the viewer, who looks along +z from a little above."""
    return mesh.turned(y=180 + yaw).turned(x=-pitch)


def rounded(mesh):
    """Each face cut in four and bulged as its normals suggest, for close-ups of a coarse model."""
    ends = np.stack([mesh.faces, np.roll(mesh.faces, -1, axis=1)], axis=-1).reshape(-1, 2)
    points, normals = mesh.positions[ends], mesh.normals[ends]
    middles = points.mean(axis=1)
    sag = ((points - middles[:, None]) * normals).sum(axis=-1, keepdims=True) * normals
    # Faces that meet at a hard edge must agree on its bulge, or they would part.
    edge = np.unique(middles.round(5) + 0.0, axis=0, return_inverse=True)[1]
    bulge = np.zeros((edge.max() + 1, 3))
    np.add.at(bulge, edge, _BULGE * sag.mean(axis=1) / np.bincount(edge)[edge, None])
    corners = np.hstack([mesh.faces, len(mesh.positions) + np.arange(len(ends)).reshape(-1, 3)])
    return Mesh(np.vstack([mesh.positions, middles + bulge[edge]]),
                np.vstack([mesh.normals, unit(normals.sum(axis=1))]),
                np.vstack([mesh.colors, mesh.colors[ends].mean(axis=1)]),
                corners[:, [0, 3, 5, 3, 1, 4, 5, 4, 2, 3, 4, 5]].reshape(-1, 3))


def _lit(colors, normals):
    key = np.clip(normals @ _KEY_LIGHT * 0.9 + 0.35, 0, 1)[:, None]
    rim = np.clip(normals @ _RIM_LIGHT, 0, 1)[:, None] ** 3
    gloss = np.clip(normals @ unit(_KEY_LIGHT + (0, 0, -1)), 0, 1)[:, None] ** 40
    light = np.array([0.52, 0.48, 0.58]) + key * (0.6, 0.6, 0.46) + rim * (0.35, 0.45, 0.55)
    return np.clip(colors * light + gloss * 0.06, 0, 1) ** (1 / 2.2)


def draw(mesh, size, window=None, outline=0.022):
    """The mesh seen along +z. `window` is (x, y, side) of the square shown; by default it fits."""
    mesh = rounded(rounded(mesh))
    if window is None:
        low, high = mesh.positions.min(axis=0), mesh.positions.max(axis=0)
        window = (*(low + high)[:2] / 2, (high - low)[:2].max() * (1.04 + 2 * outline))
    side = size * _SAMPLES
    points = (mesh.positions - (*window[:2], 0)) / window[2] * (1, -1, 1) * side + side / 2
    faces = mesh.faces[mesh.face_normals()[:, 2] < 0]
    pixels, seen, weights = rasterise(points, faces, side)
    colors, normals, spots = (interpolate(values, faces[seen], weights)
                              for values in (mesh.colors, mesh.normals, points))
    picture = np.tile(_OUTLINE, (side * side, 1))
    picture[pixels] = _lit(colors, unit(normals))
    depth = np.full(side * side, 1e9)
    depth[pixels] = spots[:, 2]
    picture, depth = picture.reshape(side, side, 3), depth.reshape(side, side)

    behind = depth - ndimage.minimum_filter(depth, 1 + 2 * max(round(outline * side * 0.22), 1))
    crease = np.clip(behind / (_CREASE_DEPTH * side) - 1, 0, 0.7)[..., None]
    picture += (_OUTLINE - picture) * crease
    alpha = ndimage.distance_transform_edt(depth == 1e9) <= outline * side
    rgba = np.dstack([picture, alpha]).reshape(size, _SAMPLES, size, _SAMPLES, 4).mean(axis=(1, 3))
    return Image.fromarray(np.round(rgba * 255).astype(np.uint8), "RGBA")
