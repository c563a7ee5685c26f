"""The game's one warm palette. Every colour is linear RGB, as glTF's COLOR_0 wants it."""

import numpy as np


def rgb(code):
    """The linear colour of an sRGB code such as "#ffcc66"."""
    srgb = np.array([int(code[i:i + 2], 16) for i in (1, 3, 5)]) / 255.0
    return np.where(srgb <= 0.04045, srgb / 12.92, ((srgb + 0.055) / 1.055) ** 2.4)


def mix(a, b, t):
    """Blends two colours, or two rows of colours by a row of weights."""
    t = np.clip(np.asarray(t, float), 0.0, 1.0)[..., None]
    return np.asarray(a) * (1.0 - t) + np.asarray(b) * t


SAND = rgb("#f6dfa4")
WET_SAND = rgb("#dcbd82")
DIRT = rgb("#d3a368")
GRASS = rgb("#8ccb4e")
GRASS_DARK = rgb("#54a548")
LEAF = rgb("#58b647")
LEAF_LIGHT = rgb("#a8dc55")
LEAF_DARK = rgb("#27804a")
ROCK = rgb("#aaa198")
ROCK_DARK = rgb("#7b7680")
STONE = rgb("#d3cab6")
WOOD = rgb("#b97f48")
WOOD_LIGHT = rgb("#dcab6c")
WOOD_DARK = rgb("#7a4e30")
ROPE = rgb("#dfc48a")
STRAW = rgb("#e9bf5e")
CANVAS = rgb("#f8eed6")
IRON = rgb("#4c505e")
STEEL = rgb("#cfd9e2")
GOLD = rgb("#ffc933")
WHITE = rgb("#fffaf0")
BLACK = rgb("#2a2733")
RED = rgb("#e2493d")
ORANGE = rgb("#f58c36")
YELLOW = rgb("#ffdc55")
TEAL = rgb("#2fb5ab")
BLUE = rgb("#3f83d4")
NAVY = rgb("#2c3f70")
PURPLE = rgb("#9560c9")
PINK = rgb("#f78bb0")
SKIN = rgb("#f7c59a")
SKIN_TAN = rgb("#d99a68")
SKIN_DARK = rgb("#96603f")
