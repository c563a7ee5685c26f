"""A panorama of fair-weather clouds: once round the horizon, and up to 45 degrees."""

import numpy as np
from scipy import ndimage

from .canvas import ramp, save

WIDTH, HEIGHT = 4096, 512
LIT = np.array([1.0, 0.995, 0.97])
SHADE = np.array([0.72, 0.82, 0.96])
HAZE = np.array([0.80, 0.92, 1.0])

# Farthest first: how many, the height of their flat bases, their half widths, how hazy.
BANKS = [(22, (2, 8), (70, 150), 0.55), (13, (34, 70), (50, 110), 0.28),
         (10, (95, 190), (90, 170), 0.08), (6, (240, 340), (130, 210), 0.0)]


def _relief(rng, half, x, y):
    """How far a heap of puffs bulges toward the viewer; negative outside it."""
    relief = np.full(x.shape, -50.0)
    peak = rng.uniform(-0.3, 0.3)
    for along in np.linspace(-0.85, 0.85, 17) + rng.uniform(-0.05, 0.05, 17):
        tall = np.exp(-((along - peak) / 0.5) ** 2)
        radius = half * (0.09 + 0.15 * tall) * rng.uniform(0.7, 1.2)
        lift = radius * 0.45 + half * 0.3 * tall * rng.uniform(0.0, 1.0) ** 2
        inside = radius - np.hypot((x - along * half) / 1.2, y - lift)
        bulge = np.sqrt(np.maximum(inside * (2 * radius - inside), 0.0)) - lift * 0.25
        relief = np.maximum(relief, np.where(inside > 0, np.maximum(bulge, 0.0) + 1e-3, inside))
    return relief


def _cloud(rng, half):
    """Colour and cover of one cloud whose base is four rows up."""
    y, x = np.mgrid[-4:int(half * 0.75), -int(half * 1.2):int(half * 1.2)].astype(float)
    relief = _relief(rng, half, x, y)
    body = ndimage.binary_fill_holes((relief > 0) & (y >= 0))
    cover = ndimage.gaussian_filter(body.astype(float), 1.1) * ramp(-4, half * 0.05, y)
    slope_y, slope_x = np.gradient(ndimage.gaussian_filter(np.maximum(relief, 0), half * 0.022))
    light = ramp(-0.55, 0.75, 0.3 * slope_x - 0.55 * slope_y + y / (half * 0.3) - 0.15)
    return SHADE + (LIT - SHADE) * light[..., None], cover


def write():
    rng = np.random.default_rng(11)
    color = np.zeros((HEIGHT, WIDTH, 3))
    cover = np.zeros((HEIGHT, WIDTH, 1))
    for count, bases, halves, haze in BANKS:
        for slot in range(count):
            tint, alpha = _cloud(rng, rng.uniform(*halves))
            alpha = alpha[..., None] * (1.0 - 0.35 * haze)
            left = int((slot + rng.uniform(0.0, 0.7)) * WIDTH / count)
            place = np.ix_(int(rng.uniform(*bases)) + np.arange(alpha.shape[0]),
                           (left + np.arange(alpha.shape[1])) % WIDTH)
            color[place] = color[place] * (1 - alpha) + (tint + (HAZE - tint) * haze) * alpha
            cover[place] = cover[place] * (1 - alpha) + alpha
    straight = np.where(cover > 0.002, color / np.maximum(cover, 1e-6), 1.0)
    save("clouds.png", np.concatenate([straight, cover], -1))
