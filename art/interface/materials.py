"""What the interface is made of: each material ramps from shade through body to light."""

from dataclasses import dataclass
from typing import Callable

import numpy as np
from scipy import ndimage

INK = "#2a150c"
_NOISE = np.random.RandomState(3).uniform(-1, 1, (64, 64))


def noise(x, y):
    """Smooth noise in [-1, 1] with features about one unit across."""
    return ndimage.map_coordinates(_NOISE, [y + 20, x + 20], order=3, mode="grid-wrap")


def _wood_grain(x, y):
    rings = np.sin(y * 0.42 + 5 * noise(x / 190, y / 26))
    streaks = 0.1 * noise(x / 120, y / 3) + 0.08 * noise(x / 260, y / 15)
    return streaks - 0.2 * np.maximum(rings, 0)**8


def _mottle(x, y):
    return 0.05 * noise(x / 70, y / 55) + 0.025 * noise(x / 19, y / 15)


@dataclass(frozen=True)
class Material:
    shade: str
    body: str
    light: str
    gloss: float = 0.0
    texture: Callable = None


WOOD = Material("#5c2c12", "#ad6a31", "#e8ac62", 0.1, _wood_grain)
DARK_WOOD = Material("#26120a", "#5a3119", "#9a6233", 0.05, _wood_grain)
PARCHMENT = Material("#c08f4e", "#f7e3b2", "#fffbe6", 0, _mottle)
OLD_PARCHMENT = Material("#96652f", "#dfbf85", "#f8e6b8", 0, _mottle)
ROPE = Material("#86541f", "#dcb46c", "#fff0bd")
LEATHER = Material("#4d220e", "#9c5426", "#dc9450", 0.2)
BRASS = Material("#8a4a0c", "#e8a92c", "#fff0a0", 0.9)
GOLD = Material("#cf6a06", "#ffc92b", "#fff9b5", 0.9)
STEEL = Material("#54688f", "#c8d8ea", "#ffffff", 0.9)
IRON = Material("#14161f", "#3d4359", "#8791ad", 0.5)
STONE = Material("#4f4c58", "#9a979f", "#dcdadb", 0.2)
WHITE = Material("#9db0cf", "#f6f8fb", "#ffffff", 0.3)
CREAM = Material("#d0a56d", "#fff4d8", "#ffffff", 0.3)
SKIN = Material("#cb7346", "#ffc590", "#ffeed3", 0.2)
RED = Material("#7e1020", "#e23b32", "#ff9a72", 0.7)
ORANGE = Material("#b8380a", "#ff8b1f", "#ffdc7a", 0.7)
GREEN = Material("#1b6b26", "#5cc22e", "#cdf76f", 0.7)
LEAF = Material("#0f5a3a", "#35a844", "#b3e85a", 0.1)
DEEP_LEAF = Material("#0a3d38", "#1c7d47", "#6cc653", 0.1)
TEAL = Material("#076072", "#1cc0bd", "#a6fbe4", 0.7)
BLUE = Material("#143f9b", "#2b93ee", "#9fe6ff", 0.7)
NAVY = Material("#0b1733", "#1f3b70", "#4f7cba", 0.3)
PURPLE = Material("#44198c", "#9b4fe6", "#e3b0ff", 0.7)
PINK = Material("#a3205f", "#f76aa3", "#ffd0df", 0.7)
SAND = Material("#d09a50", "#fadf97", "#fff8d5")
ROCK = Material("#55445a", "#a08672", "#e0c79f")
CLOUD = Material("#a9cdef", "#f4faff", "#ffffff")
