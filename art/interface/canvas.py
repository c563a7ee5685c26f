"""Paints shapes with bevels, outlines and shadows, all lit from the upper left."""

from contextlib import contextmanager

import numpy as np
from PIL import Image, ImageColor
from scipy import ndimage

from kit.atlas import Sprite

from .materials import INK
from .shapes import polar

LIGHT = np.array([-0.36, -0.68, 0.64])
GLINT = np.array([-0.27, -0.5, 0.823])


def rgb(colour):
    return np.array(ImageColor.getrgb(colour), np.float32) / 255


def ramp(share, *colours):
    """The colours, evenly spread over shares 0 to 1."""
    stops = np.array([rgb(colour) for colour in colours])
    places = np.linspace(0, 1, len(colours))
    return np.stack([np.interp(share, places, channel) for channel in stops.T], -1)


def vertical(top, bottom, *colours):
    """A gradient for `Canvas.fill`."""
    return lambda x, y: ramp((y - top) / (bottom - top), *colours)


def radial(radius, *colours):
    """A gradient for `Canvas.fill`, outward from the origin."""
    return lambda x, y: ramp(np.hypot(x, y) / radius, *colours)


class Canvas:
    """A picture of `width` by `height` units with the origin in its middle."""

    def __init__(self, width, height, density=1.0):
        self.density = density
        size = (round(height * density), round(width * density))
        self.pixels = np.zeros((*size, 4), np.float32)  # Premultiplied.
        self._matrix = np.array([[density, 0, size[1] / 2], [0, density, size[0] / 2], [0, 0, 1]])

    @contextmanager
    def placed(self, x=0, y=0, scale=1, turn=0, flip=False):
        """Moves, sizes and turns whatever is painted inside the block; the light stays put."""
        before = self._matrix
        cos, sin = polar(scale, turn)
        side = -1 if flip else 1
        self._matrix = before @ [[cos * side, -sin, x], [sin * side, cos, y], [0, 0, 1]]
        yield
        self._matrix = before

    def put(self, draw, x=0, y=0, scale=1, turn=0, flip=False):
        """Places the drawing `draw(canvas)`."""
        with self.placed(x, y, scale, turn, flip):
            draw(self)

    def fill(self, shape, colour, opacity=1.0, blur=0.0, atop=False):
        """Flat paint or a gradient; `atop` keeps it to what is already painted."""
        window, x, y, distance = self._sample(shape, blur)
        cover = np.clip(0.5 - distance / max(1, 2 * blur * self._zoom()), 0, 1)
        if blur:
            cover = cover * cover * (3 - 2 * cover)
        self._blend(window, colour(x, y) if callable(colour) else rgb(colour), cover * opacity,
                    atop)

    def solid(self, shape, material, bevel=5.0, line=1.6, shadow=2.5, sunken=False):
        """A raised (or sunken) piece with an ink line, shading what lies under it."""
        if shadow and not sunken:
            self.fill(shape.grow(line).at(0, shadow), INK, 0.35, shadow, atop=True)
        if line:
            self.fill(shape.grow(line), INK)
        window, x, y, distance = self._sample(shape, 2)
        cover = np.clip(0.5 - distance, 0, 1)
        rows = np.flatnonzero(cover.any(1))
        if len(rows) == 0:
            return
        normal = _normals(distance, bevel * self._zoom() * (-1 if sunken else 1))
        downward = (np.arange(len(cover)) - rows[0]) / max(1, rows[-1] - rows[0]) - 0.5
        lit = normal @ LIGHT - LIGHT[2]
        tone = np.where(lit > 0, 2.0, 1.1) * lit + downward[:, None] * (0.2 if sunken else -0.5)
        if material.texture:
            tone += material.texture(x, y)
        colour = ramp(tone / 2 + 0.5, material.shade, material.body, material.light)
        if not sunken:
            glint = np.clip((normal @ GLINT - 0.965) / 0.03, 0, 1) * material.gloss * 0.8
            colour += (1 - colour) * glint[..., None]
        self._blend(window, colour, cover)

    def clip(self, shape):
        """Erases everything outside the shape."""
        mask = Canvas(*self.pixels.shape[1::-1])
        mask._matrix = self._matrix
        mask.fill(shape, "#ffffff")
        self.pixels *= mask.pixels[..., 3:]

    def outline(self, width, colour=INK):
        """Draws a line behind the whole silhouette."""
        gap = ndimage.distance_transform_edt(ndimage.zoom(
            self.pixels[..., 3], 2, order=1, grid_mode=True, mode="nearest") < 0.5) / 2
        cover = np.clip(width * self.density - gap + 0.75, 0, 1)
        self._underlay(cover.reshape(len(cover) // 2, 2, -1, 2).mean((1, 3)), colour)

    def drop_shadow(self, drop, opacity=0.45):
        reach = drop * self.density
        moved = ndimage.shift(self.pixels[..., 3], (reach, 0), order=1)
        self._underlay(ndimage.gaussian_filter(moved, reach * 0.4) * opacity, INK)

    def image(self):
        alpha = self.pixels[..., 3:]
        straight = np.concatenate([self.pixels[..., :3] / np.maximum(alpha, 1e-6), alpha], -1)
        return Image.fromarray((np.clip(straight, 0, 1) * 255 + 0.5).astype(np.uint8))

    def sprite(self, across=0, down=0):
        """The finished picture; `across` and `down` units at each end never stretch."""
        border = [round(side * self.density) for side in (across, down) * 2]
        return Sprite(self.image(), border if any(border) else None, 1 / self.density)

    def _zoom(self):
        return np.hypot(*self._matrix[:2, 0])

    def _sample(self, shape, margin):
        """The pixels near a shape: their slice, their own coordinates, their distance in pixels."""
        corners = np.array([self._matrix @ (x, y, 1) for x, y in shape.grow(margin).corners()])
        limit = np.array(self.pixels.shape[1::-1])
        left, top = np.clip(corners.min(0)[:2].astype(int) - 2, 0, limit - 2)
        right, bottom = np.clip(corners.max(0)[:2].astype(int) + 3, (left + 2, top + 2), limit)
        rows, columns = np.mgrid[top:bottom, left:right].astype(np.float32) + 0.5
        x, y = (a * columns + b * rows + c for a, b, c in np.linalg.inv(self._matrix)[:2])
        return np.s_[top:bottom, left:right], x, y, shape.distance(x, y) * self._zoom()

    def _blend(self, window, colour, cover, atop=False):
        under = self.pixels[window]
        cover = cover[..., None]
        alpha = under[..., 3:].copy() if atop else 1
        under *= 1 - cover
        under[..., :3] += colour * cover * alpha
        under[..., 3:] += cover * alpha

    def _underlay(self, cover, colour):
        self.pixels += (cover * (1 - self.pixels[..., 3]))[..., None] * np.append(rgb(colour), 1)


def _normals(distance, bevel):
    """The surface of a shape whose edge rolls over across `bevel` pixels (negative: a hollow)."""
    outside = 1 + np.maximum(distance / abs(bevel), -1)
    height = ndimage.gaussian_filter(-0.62 * bevel * outside**2, max(0.6, abs(bevel) / 9))
    down, across = np.gradient(height)
    normal = np.stack([-across, -down, np.ones_like(height)], -1)
    return normal / np.linalg.norm(normal, axis=-1, keepdims=True)
