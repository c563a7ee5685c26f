"""The tile that the water shader scrolls: a net of light, a slow swell and glints."""

import numpy as np
from scipy.spatial import cKDTree

from .canvas import noise, ramp, save

SIZE = 512
SHAPE = (SIZE, SIZE)


def _scattered(side, jitter, seed):
    """One point in each cell of a grid over the tile."""
    cells = np.stack(np.mgrid[:side, :side], -1).reshape(-1, 2)
    shift = np.random.default_rng(seed).uniform(-jitter, jitter, cells.shape)
    return (cells + 0.5 + shift) * SIZE / side % SIZE


def _distances(points, pixels, count):
    return cKDTree(points, boxsize=SIZE).query(pixels % SIZE, k=count)[0]


def _net(pixels):
    """The wavy borders between rounded cells, fading in and out along their length."""
    warp = np.stack([noise(SHAPE, 13, 1), noise(SHAPE, 13, 2)], -1) * 4.0
    near = _distances(_scattered(9, 0.5, 3), pixels + warp, 4)
    gaps = near[..., 1:] - near[..., :1]
    border = -4.0 * np.log(np.exp(-gaps / 4.0).sum(-1))
    strength = ramp(-1.1, 1.0, noise(SHAPE, 20, 4))
    return ramp(3.2, 0.2, border + 2.5 * (1.0 - strength)) * strength + 0.2 * ramp(16.0, 0.0, border)


def write():
    pixels = np.stack(np.mgrid[:SIZE, :SIZE], -1).astype(float)
    swell = 0.5 + 0.17 * noise(SHAPE, 22, 5) + 0.05 * noise(SHAPE, 7, 6)
    glints = ramp(3.6, 0.4, _distances(_scattered(15, 0.5, 7), pixels, 1))
    save("ripples.png", np.stack([_net(pixels), swell, glints], -1))
