"""Painting with arrays of numbers from 0 to 1."""

import numpy as np
from PIL import Image
from scipy import ndimage

from kit.gltf import ASSETS

FOLDER = ASSETS / "effects"


def ramp(start, end, value):
    """Eases from 0 at `start` to 1 at `end`, which may be the smaller."""
    t = np.clip((value - start) / (end - start), 0.0, 1.0)
    return t * t * (3.0 - 2.0 * t)


def noise(shape, blur, seed):
    """Smooth noise that tiles, about 0 with a deviation of 1."""
    field = ndimage.gaussian_filter(np.random.default_rng(seed).normal(size=shape), blur, mode="wrap")
    return (field - field.mean()) / field.std()


def save(name, channels):
    """Writes rows of RGB or RGBA, the bottom row first."""
    FOLDER.mkdir(parents=True, exist_ok=True)
    pixels = np.round(np.clip(channels[::-1], 0.0, 1.0) * 255).astype(np.uint8)
    Image.fromarray(pixels).save(FOLDER / name, optimize=True)
