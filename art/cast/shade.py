"""Bakes soft shade into vertex colours: how much of the sky each vertex can see."""

import numpy as np

from cast.raster import interpolate, rasterise
from kit.mesh import rotation

_DIRECTIONS = 40
_MAP_SIZE = 96
_SHADOW = np.array([0.50, 0.40, 0.46])  # warm, so that skin and cloth never turn grey
_SKY_BIAS = 0.35


def shaded(mesh, surroundings=None):
    """The mesh darkened where it, or its surroundings, keep the light out."""
    scene = mesh if surroundings is None else mesh + surroundings
    centre = (scene.positions.min(axis=0) + scene.positions.max(axis=0)) / 2
    texel = 2.1 * np.linalg.norm(scene.positions - centre, axis=1).max() / _MAP_SIZE
    probes = mesh.positions + mesh.normals * texel
    seen, total = np.zeros((2, len(probes)))
    for number in range(_DIRECTIONS):
        height = 1 - 2 * (number + 0.5) / _DIRECTIONS
        view = rotation(x=np.degrees(np.arcsin(height)), y=number * 137.508)
        points, tests = ((p - centre) @ view / texel + _MAP_SIZE / 2
                         for p in (scene.positions, probes))
        pixels, faces, weights = rasterise(points, scene.faces, _MAP_SIZE)
        depth = np.full(_MAP_SIZE ** 2, np.inf)
        depth[pixels] = interpolate(points, scene.faces[faces], weights)[:, 2]
        column, row = np.clip(tests[:, :2].astype(int), 0, _MAP_SIZE - 1).T
        share = np.maximum(-mesh.normals @ view[:, 2], 0) * (1 + _SKY_BIAS * height)
        seen += share * (tests[:, 2] < depth[row * _MAP_SIZE + column] + 0.5)
        total += share
    light = np.clip(1.12 * seen / np.maximum(total, 1e-9), 0, 1)[:, None]
    return mesh.tinted(_SHADOW + (1 - _SHADOW) * light)
