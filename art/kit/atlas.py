"""Packs pictures into the atlas pages of assets/ui and lists them in sprites.json."""

import json
from dataclasses import dataclass
from pathlib import Path

import numpy as np
from PIL import Image
from scipy import ndimage

UI_FOLDER = Path(__file__).resolve().parents[2] / "assets" / "ui"
PAGE_WIDTH = 2048
GUTTER = 4  # Repeated edge pixels around a sprite, so that filtering never reaches a neighbour.


@dataclass
class Sprite:
    """An RGBA picture. `border` is its nine-slice frame in pixels (left, bottom, right, top) and
    `scale` the canvas units that one pixel covers."""

    image: Image.Image
    border: tuple = None
    scale: float = 1.0


def write_page(page, sprites):
    """Packs {name: Sprite} into assets/ui/<page>.png; other pages keep their entries."""
    places, size = _shelve(sprites)
    pixels = np.zeros((size[1], size[0], 4), np.uint8)
    entries = {}
    for name, (x, y) in places.items():
        sprite = sprites[name]
        padded = np.pad(_bleed(sprite.image), ((GUTTER,), (GUTTER,), (0,)), mode="edge")
        pixels[y:y + padded.shape[0], x:x + padded.shape[1]] = padded
        entry = {"page": f"ui/{page}.png", "rect": [x + GUTTER, y + GUTTER, *sprite.image.size]}
        if sprite.border:
            entry["border"] = list(sprite.border)
        if sprite.scale != 1:
            entry["scale"] = round(sprite.scale, 4)
        entries[name] = entry
    UI_FOLDER.mkdir(parents=True, exist_ok=True)
    Image.fromarray(pixels).save(UI_FOLDER / f"{page}.png")
    _update_index(f"ui/{page}.png", entries)


def _shelve(sprites):
    """Lays the sprites out in rows, tallest first. Returns their corners and the page's size."""
    places = {}
    x = y = right = bottom = 0
    for name in sorted(sprites, key=lambda name: (-sprites[name].image.height, name)):
        width, height = (side + 2 * GUTTER for side in sprites[name].image.size)
        if x + width > PAGE_WIDTH:
            x, y = 0, bottom
        places[name] = (x, y)
        x += width
        right, bottom = max(right, x), max(bottom, y + height)
    return places, (right, bottom)


def _bleed(image):
    """Gives clear pixels the colour of the nearest visible one, so that edges filter cleanly."""
    pixels = np.array(image.convert("RGBA"))
    rows, columns = ndimage.distance_transform_edt(
        pixels[..., 3] == 0, return_distances=False, return_indices=True)
    pixels[..., :3] = pixels[rows, columns, :3]
    return pixels


def _update_index(page, entries):
    """One line a sprite, page by page, so that changes to different pages merge."""
    path = UI_FOLDER / "sprites.json"
    known = json.loads(path.read_text())["sprites"] if path.exists() else {}
    known = {name: entry for name, entry in known.items() if entry["page"] != page}
    if taken := sorted(known.keys() & entries.keys()):
        raise ValueError(f"{page}: another page already has {', '.join(taken)}")
    ordered = sorted({**known, **entries}.items(), key=lambda item: (item[1]["page"], item[0]))
    lines = ",\n".join(f"  {json.dumps(name)}: {json.dumps(entry)}" for name, entry in ordered)
    path.write_text('{"sprites": {\n' + lines + "\n}}\n")
