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
# A sprite's outline holds while its page is read from the first levels of the page's mipmaps:
# while a pixel's footprint (the sum, over the page's two axes, of the most texels along it that a
# step of one pixel across or up the screen passes) is at most 2 ** (levels - 0.5), as every
# filter that OpenGL allows then picks one of those levels.
OUTLINE_LEVELS = 3
OUTLINE_CORNERS = 16
# A plain sprite gets an outline, or an outline and a hole, when that spares this share of it.
OUTLINE_SAVING = 0.1
HOLE_SHARE = 0.1
LEAST_TURN = 0.01  # The sine of the least angle by which an outline turns at a corner.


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
    seen = _seen_levels(pixels[..., 3] > 0)
    for name, entry in entries.items():
        if not sprites[name].border and (outline := _outline(seen, *entry["rect"])):
            entry["outline"] = outline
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


# Outlines: which texels of a page can show through filtering, and a tighter polygon about them.
# Points are in a sprite's pixels from its bottom left corner, with y up.


def _seen_levels(covered):
    """The page's first mipmap levels, each true wherever a texel may be other than clear, as
    summed-area tables. Along each axis, a level's texel takes the two texels of the finer level
    that it halves, and a third where that level's side is odd, so that halves do not fit it."""
    levels = [covered]
    for _ in range(1, OUTLINE_LEVELS):
        level = levels[-1]
        for axis in (0, 1):
            side = level.shape[axis]
            starts = np.minimum(2 * np.arange(max(side // 2, 1)), side - 1)
            reach = 3 if side % 2 else 2
            level = np.logical_or.reduce(
                [np.take(level, np.minimum(starts + k, side - 1), axis) for k in range(reach)])
        levels.append(level)
    return [np.pad(np.cumsum(np.cumsum(level, 0, dtype=np.int64), 1), ((1, 0), (1, 0)))
            for level in levels]


def _reached(side, level_side, start, count):
    """For each of `count` pixels from `start` along a side of the page, the first and last texel
    of a level that bilinear filtering reads anywhere on that pixel."""
    pixel = np.arange(start, start + count, dtype=np.int64)
    # Texel i is read from page coordinates [(i - 0.5) f, (i + 1.5) f), f = side / level_side.
    first = -((3 * side - 2 * pixel * level_side) // (2 * side))
    last = (2 * (pixel + 1) * level_side + side) // (2 * side)
    return np.clip(first, 0, level_side - 1), np.clip(last, 0, level_side - 1)


def _visible(levels, x, y, width, height):
    """Which pixels of a sprite's rectangle (rows from the top) may be drawn other than clear."""
    page_height, page_width = (side - 1 for side in levels[0].shape)
    shown = np.zeros((height, width), bool)
    for sums in levels:
        left, right = _reached(page_width, sums.shape[1] - 1, x, width)
        top, bottom = _reached(page_height, sums.shape[0] - 1, y, height)
        top, bottom, left, right = top[:, None], bottom[:, None] + 1, left[None], right[None] + 1
        shown |= sums[bottom, right] - sums[top, right] - sums[bottom, left] + sums[top, left] > 0
    return shown


def _outline(levels, x, y, width, height):
    """The sprite's outline, and its hole if it has one, when they spare enough of it."""
    shown = _visible(levels, x, y, width, height)
    if not shown.any():
        return None
    corners = _hull_about(shown)
    kept = _area(corners)
    hole = _hole(shown)
    if hole is not None and _area(hole) >= HOLE_SHARE * width * height:
        kept -= _area(hole)
    else:
        hole = None
    if kept > (1 - OUTLINE_SAVING) * width * height:
        return None
    outline = {"corners": _listed(corners)}
    if hole is not None:
        outline["hole"] = _listed(hole)
    outline["most_footprint"] = round(0.99 * 2 ** (OUTLINE_LEVELS - 0.5), 2)
    return outline


def _cell_corners(shown):
    """The corners of the outermost shown pixel of each row, with y up."""
    height = shown.shape[0]
    rows = np.flatnonzero(shown.any(1))
    left = shown[rows].argmax(1)
    right = shown.shape[1] - shown[rows, ::-1].argmax(1)
    low, high = height - rows - 1, height - rows
    xs = np.concatenate([left, left, right, right])
    ys = np.concatenate([low, high, low, high])
    return np.stack([xs, ys], 1).astype(np.float64)


def _hull_about(shown):
    """A convex polygon of at most OUTLINE_CORNERS corners about all the shown pixels, inside the
    rectangle: the rectangle cut by the points' supporting lines in evenly spread directions."""
    height, width = shown.shape
    points = _cell_corners(shown)
    angles = 2 * np.pi * np.arange(OUTLINE_CORNERS) / OUTLINE_CORNERS
    normals = np.round(np.stack([np.cos(angles), np.sin(angles)], 1), 12)
    for margin in (0.02, 0.05, 0.1, 0.2):
        polygon = np.array([[0, 0], [width, 0], [width, height], [0, height]], np.float64)
        for normal in normals:
            polygon = _cut(polygon, normal, (points @ normal).max() + margin)
        polygon = np.clip(np.round(_simplified(polygon), 2), 0, [width, height])
        if _convex(polygon) and _encloses(polygon, points):
            return polygon
    raise ValueError("no outline encloses the sprite")


def _hole(shown):
    """A convex polygon of clear pixels in the largest clear part that the picture surrounds."""
    height, width = shown.shape
    parts, count = ndimage.label(~shown)
    edge = np.unique(np.concatenate([parts[0], parts[-1], parts[:, 0], parts[:, -1]]))
    sizes = np.bincount(parts.ravel(), minlength=count + 1)
    sizes[edge] = 0
    sizes[0] = 0
    if sizes.max() == 0:
        return None
    part = parts == sizes.argmax()
    distance = ndimage.distance_transform_edt(part)
    row, column = np.unravel_index(distance.argmax(), part.shape)
    centre = np.array([column + 0.5, height - row - 0.5])
    rows, columns = np.nonzero(shown)
    cells = np.stack([columns, height - rows - 1], 1).astype(np.float64)
    angles = 2 * np.pi * np.arange(OUTLINE_CORNERS) / OUTLINE_CORNERS
    rays = np.stack([np.cos(angles), np.sin(angles)], 1)
    # A polygon inside the largest clear disc, then each corner pushed out as far as it goes.
    radii = np.full(OUTLINE_CORNERS, distance.max() - 0.75)
    if radii[0] <= 1:
        return None

    def fits(radii):
        polygon = centre + rays * radii[:, None]
        return _convex(polygon) and _clear_of(polygon, cells)

    for _ in range(4):
        for corner in range(OUTLINE_CORNERS):
            low, high = radii[corner], float(max(width, height))
            for _ in range(16):
                trial = radii.copy()
                trial[corner] = (low + high) / 2
                low, high = (trial[corner], high) if fits(trial) else (low, trial[corner])
            radii[corner] = low
    for _ in range(100):
        polygon = _simplified(np.round(centre + rays * radii[:, None], 2))
        if _convex(polygon) and _clear_of(polygon, cells):
            return polygon
        radii *= 0.99
    return None


def _cut(polygon, normal, limit):
    """The part of a convex polygon where `normal` . point <= `limit`."""
    depth = polygon @ normal - limit
    kept = []
    for i in range(len(polygon)):
        j = (i + 1) % len(polygon)
        if depth[i] <= 0:
            kept.append(polygon[i])
        if depth[i] * depth[j] < 0:
            kept.append(polygon[i] + (polygon[j] - polygon[i]) * depth[i] / (depth[i] - depth[j]))
    return np.array(kept)


def _simplified(polygon):
    """Without corners that (nearly) repeat the one before or lie on a straight side."""
    points = list(polygon)
    changed = True
    while changed and len(points) > 3:
        changed = False
        for i in range(len(points)):
            before, here, after = points[i - 1], points[i], points[(i + 1) % len(points)]
            if np.hypot(*(here - before)) < 0.05 or _turn(before, here, after) < LEAST_TURN:
                del points[i]
                changed = True
                break
    return np.array(points)


def _turn(a, b, c):
    """The sine of the angle by which a path from a through b to c turns left at b."""
    ab, bc = b - a, c - b
    return (ab[0] * bc[1] - ab[1] * bc[0]) / max(np.hypot(*ab) * np.hypot(*bc), 1e-12)


def _convex(polygon):
    """Counter-clockwise, turning left at every corner by enough to stay so in single precision."""
    return len(polygon) >= 3 and all(
        _turn(polygon[i - 2], polygon[i - 1], polygon[i]) > LEAST_TURN for i in range(len(polygon)))


def _edges(polygon):
    """Each side's outward normal and offset, for a counter-clockwise polygon."""
    ahead = np.roll(polygon, -1, 0) - polygon
    normals = np.stack([ahead[:, 1], -ahead[:, 0]], 1)
    return normals, np.einsum("ij,ij->i", normals, polygon)


def _encloses(polygon, points):
    normals, offsets = _edges(polygon)
    return bool(np.all(points @ normals.T <= offsets))


def _clear_of(polygon, cells):
    """Whether the polygon keeps clear of every unit square with its low corner at `cells`."""
    low, high = polygon.min(0), polygon.max(0)
    near = cells[np.all((cells + 1 >= low) & (cells <= high), 1)]
    normals, offsets = _edges(polygon)
    nearest = near @ normals.T + np.minimum(normals, 0).sum(1)
    return not np.any(np.all(nearest <= offsets, 1))


def _area(polygon):
    x, y = polygon.T
    return 0.5 * float(np.dot(x, np.roll(y, -1)) - np.dot(y, np.roll(x, -1)))


def _listed(polygon):
    return [[int(v) if v == int(v) else float(v) for v in np.round(point, 2)] for point in polygon]
