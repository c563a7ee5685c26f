"""Bakes sunlight, cast shadows and the sky's soft light."""

import numpy as np
from PIL import Image, ImageDraw

from kit.mesh import unit

SUN = unit([-0.50, 0.72, -0.48])
SUNLIGHT = np.array([0.61, 0.58, 0.42])
SKYLIGHT = np.array([0.44, 0.46, 0.62])
BOUNCE = np.array([0.52, 0.45, 0.34])
_SKY_DIRECTIONS = 16
_DARKEST_CORNER = 0.42


class _DepthMap:
    """How far toward a light a mesh reaches, for each ray of that light."""

    def __init__(self, mesh, direction, pixel):
        across = unit(np.cross(direction, (0.1, 0.0, 1.0)))
        self._axes = np.stack([across / pixel, np.cross(direction, across) / pixel, direction], -1)
        points = mesh.positions @ self._axes
        self._origin = np.append(points[:, :2].min(axis=0) - 2, 0)
        corners = (points - self._origin)[mesh.faces]
        normals = np.cross(corners[:, 1] - corners[:, 0], corners[:, 2] - corners[:, 0])
        seen = np.flatnonzero(np.abs(normals[:, 2]) > 1.0)
        seen = seen[np.argsort(corners[seen, :, 2].mean(axis=1).round(6), kind="stable")]
        size = (corners[..., :2].max(axis=(0, 1)) + 3).astype(int)
        picture = Image.new("I", tuple(size), -1)
        polygon = ImageDraw.Draw(picture).polygon
        for face, outline in zip(seen.tolist(), corners[seen, :, :2].reshape(-1, 6).tolist()):
            polygon(outline, fill=face)
        faces = np.asarray(picture)
        row, column = np.nonzero(faces >= 0)
        face = faces[row, column]
        first, normal = corners[face, 0], normals[face]
        fall = (column + 0.5 - first[:, 0]) * normal[:, 0] + (row
                                                              + 0.5 - first[:, 1]) * normal[:, 1]
        self._depth = np.full(faces.shape, -np.inf)
        self._depth[row, column] = np.minimum(first[:, 2] - fall / normal[:, 2],
                                              corners[..., 2].max(axis=1)[face])

    def reaches(self, points, bias):
        column, row, depth = (points @ self._axes - self._origin).T
        rows, columns = self._depth.shape
        return depth + bias >= self._depth[np.clip(row, 0, rows - 1).astype(int),
                                           np.clip(column, 0, columns - 1).astype(int)]


class Lighting:
    """The light among some meshes. `grain` is the size of the finest shadow, in metres."""

    def __init__(self, meshes, grain):
        self._grain = grain
        self._sun = [_DepthMap(mesh, SUN, grain) for mesh in meshes]
        self._sky = [(direction, [_DepthMap(mesh, direction, 3 * grain) for mesh in meshes])
                     for direction in _sky_directions()]

    def sunshine(self, points):
        """1 in the sun, 0 in shadow."""
        return 1.0 * np.all([depth.reaches(points, 3 * self._grain) for depth in self._sun], axis=0)

    def openness(self, points, normals):
        """The share of its sky that each point sees."""
        seen, total = np.full((2, len(points)), 0.3)
        for direction, maps in self._sky:
            weight = np.maximum(normals @ direction, 0)
            seen += weight * np.all([m.reaches(points, 5 * self._grain) for m in maps], axis=0)
            total += weight
        return seen / total

    def baked(self, mesh, leafy=False):
        """The mesh with all its light in its colours. Leaves let some of the sun through."""
        points = self._probes(mesh)
        nudges = 3 * self._grain * np.concatenate([np.eye(3), -np.eye(3)[::2]])
        sun = np.mean([self.sunshine(points + nudge) for nudge in nudges], axis=0)
        open_sky = self.openness(points, mesh.normals)
        light = shade(mesh.normals, sun, open_sky)
        return mesh.tinted(0.74 * light + (0.27, 0.29, 0.20) if leafy else light)

    def occluded(self, mesh):
        """The mesh with only its corners darkened, for things that the game lights as they move."""
        return mesh.tinted(0.6 + 0.4 * self.openness(self._probes(mesh), mesh.normals)[:, None])

    def _probes(self, mesh):
        """A point for each vertex, drawn in toward its faces, since a corner is often buried."""
        sums = np.zeros_like(mesh.positions)
        np.add.at(sums, mesh.faces, mesh.face_centres()[:, None])
        middles = sums / np.bincount(mesh.faces.ravel())[:, None]
        return 0.55 * mesh.positions + 0.45 * middles + 2 * self._grain * mesh.normals


def shade(normals, sunshine, openness):
    """The light on a surface; about white on level ground in the open."""
    facing = np.clip((normals @ SUN + 0.15) / (SUN[1] + 0.15), 0, 1.1)
    upward = (0.6 + 0.4 * normals[..., 1])[..., None]
    ambient = SKYLIGHT * upward + BOUNCE * (1 - upward)
    corner = _DARKEST_CORNER + (1 - _DARKEST_CORNER) * openness
    return (ambient * corner[..., None]
            + SUNLIGHT * (facing * sunshine * (0.8 + 0.2 * openness))[..., None])


def _sky_directions():
    count = np.arange(_SKY_DIRECTIONS)
    up = 0.25 + 0.75 * (count + 0.5) / _SKY_DIRECTIONS
    angle, out = count * np.pi * (3 - np.sqrt(5)), np.sqrt(1 - up ** 2)
    return np.stack([out * np.cos(angle), up, out * np.sin(angle)], -1)
