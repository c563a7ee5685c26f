"""Paints the picture that lies over an island's ground, with its light and shadows in it."""

import io
from dataclasses import dataclass

import numpy as np
from PIL import Image
from scipy import ndimage
from scipy.spatial import cKDTree

from kit import palette
from kit.mesh import unit
from kit.palette import mix, rgb
from world import fields, light
from world.fields import step

PIXELS = 2048
_PIXEL = fields.SPAN / PIXELS
_FAR_SHRINK = 2  # The likeness seen from another island needs no finer picture.


@dataclass(frozen=True)
class Colors:
    """What sets one island's ground apart from another's."""

    grass: np.ndarray
    lush_grass: np.ndarray
    dirt: np.ndarray
    paving: np.ndarray
    joints: np.ndarray
    rock: np.ndarray
    paving_size: float


def paint(terrain, colors, lighting):
    """The picture as JPEG files, north at the top: whole, and smaller for the island's likeness."""
    picture = _sand(terrain)
    grass = _fine(terrain.grass) + 0.35 * _noise(0.9, 1)
    picture *= 1 - 0.14 * step(-0.45, 0, grass)[..., None]
    _lay(picture, _grass(colors), grass)
    dirt = _fine(terrain.dirt) + 0.22 * _noise(0.7, 2) + 0.4 * _noise(3, 3)
    # Grass creeps back over a wide bare place.
    regrowth = _noise(2.6, 18) + 0.25 * _noise(0.5, 19) - step(2.6, 1.8, dirt)
    dirt = np.minimum(dirt, 2.0 - 2.6 * regrowth)
    trodden = mix(colors.dirt * 0.8, _dirt(colors), step(0.05, 0.45, dirt))
    _lay(picture, mix(picture, trodden, step(-3.5, 0.3, grass)), dirt)
    _lay(picture, _crops(colors), _fine(terrain.crops))
    _pave(picture, terrain, colors)
    picture = mix(picture, colors.rock * 0.8,
                  step(1.0, 1.5, _fine(fields.steepness(terrain.height))))
    lit = (picture * _light(terrain, lighting))[::-1]
    side = PIXELS // _FAR_SHRINK
    far = lit.reshape(side, _FAR_SHRINK, side, _FAR_SHRINK, 3).mean(axis=(1, 3))
    return jpeg(lit), jpeg(far)


def jpeg(linear):
    linear = np.clip(linear, 0, 1)
    srgb = np.where(linear <= 0.0031308, linear * 12.92, 1.055 * linear ** (1 / 2.4) - 0.055)
    file = io.BytesIO()
    Image.fromarray(np.uint8(srgb * 255 + 0.5)).save(file, "JPEG", quality=90, subsampling=0)
    return file.getvalue()


def _fine(field):
    return fields.resized(field, PIXELS)


def _noise(size, seed):
    return fields.noise(size, seed, PIXELS)


def _lay(picture, cover, within):
    picture[:] = mix(picture, cover, step(-_PIXEL, _PIXEL, within))


def _sand(terrain):
    height = _fine(terrain.height)
    ripples = np.sin(_fine(terrain.inland) * 4.2 + 4 * _noise(3.5, 4)) * step(-0.6, 0.4,
                                                                              _noise(6, 5))
    sand = palette.SAND * (1 + 0.06 * ripples + 0.04 * _noise(5, 6))[..., None]
    sand = mix(sand, palette.WET_SAND, 0.75 * step(0.95, 1.25, _noise(0.2, 7)))
    wet = step(0.27, 0.2, height + 0.04 * _noise(2, 8)) * step(-1.2, -0.1, height)
    return mix(sand, palette.WET_SAND, 0.85 * wet)


def _grass(colors):
    blotches = _noise(7, 9) + 0.35 * _noise(1.6, 10) + 0.15 * _noise(0.5, 11)
    tone = 0.3 * step(0.0, 0.12, blotches) + 0.25 * step(0.6, 0.72, blotches)
    grass = mix(colors.grass, colors.lush_grass, tone + 0.45 * step(-1, 1, _noise(20, 12)))
    flecks = _noise(0.24, 13)
    return grass * (1 + 0.2 * step(0.85, 1.1, flecks) - 0.14 * step(-0.85, -1.1, flecks))[..., None]


def _dirt(colors):
    tone = (0.97 + 0.11 * step(0.1, 0.3, _noise(1.8, 14)) + 0.05 * _noise(6, 15)
            + 0.25 * step(1.1, 1.25, _noise(0.3, 16)) - 0.16 * step(1.0, 1.2, _noise(0.26, 17)))
    return colors.dirt * tone[..., None]


def _crops(colors):
    furrows = np.sin(fields.coordinates(PIXELS)[0] * 2 * np.pi / 1.4)
    return mix(colors.dirt * 0.5, colors.dirt * rgb("#e8d8c0"), step(-0.6, 0.6, furrows))


def _pave(picture, terrain, colors):
    """Lays whole stones, so that a street's edge is ragged."""
    area = _fine(terrain.paving) > -colors.paving_size
    if not area.any():
        return
    rng = np.random.default_rng(terrain.seed)
    x, z = fields.coordinates(int(fields.SPAN / colors.paving_size))
    x[::2] += colors.paving_size / 2
    stones = np.stack([x.ravel(), z.ravel()], -1)
    stones += rng.uniform(-0.2, 0.2, stones.shape) * colors.paving_size
    laid = fields.sample(terrain.paving, *stones.T) > rng.uniform(-0.4, 0.3, len(stones))
    tones = colors.paving * rng.uniform(0.82, 1.1, (len(stones), 1))
    tones[:, 2] *= rng.uniform(0.88, 1.1, len(stones))
    pixels = np.stack([axis[area] for axis in fields.coordinates(PIXELS)], -1)
    distance, nearest = cKDTree(stones).query(pixels, k=2)
    stone = mix(colors.joints, tones[nearest[:, 0]],
                step(0.0, 0.2, distance[:, 1] - distance[:, 0]))
    picture[area] = np.where(laid[nearest[:, :1]], stone, picture[area])


def _light(terrain, lighting):
    along_z, along_x = np.gradient(ndimage.gaussian_filter(terrain.height, 2), fields.CELL)
    normals = unit(np.stack([-along_x, np.ones_like(along_x), -along_z], -1))
    points = np.stack([fields.X, terrain.height + 0.1, fields.Z], -1).reshape(-1, 3)
    openness = lighting.openness(points, normals.reshape(-1, 3)).reshape(fields.X.shape)
    x, z = fields.coordinates(PIXELS)
    sunshine = lighting.sunshine(np.stack([x, _fine(terrain.height), z], -1).reshape(-1, 3))
    return light.shade(np.stack([_fine(axis) for axis in normals.transpose(2, 0, 1)], -1),
                       ndimage.gaussian_filter(sunshine.reshape(x.shape), 1.1),
                       _fine(ndimage.gaussian_filter(openness, 1.6)))
