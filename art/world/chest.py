"""The gold chest, which faces +z, and the clips of its lid."""

import numpy as np

from kit import gltf, palette
from kit.mesh import box, cylinder, extrude, merge, sphere, spline
from kit.palette import GOLD, rgb
from world import export
from world.prop import block, both_sides, lump

WIDTH, HEIGHT, DEPTH = 1.4, 0.62, 0.95
_PLANK = rgb("#a8502f")
_OPEN = -105.0


def _body(rng):
    planks = [block(WIDTH - 0.02 * (i % 2), HEIGHT / 3, DEPTH - 0.02 * (i % 2),
                    _PLANK * (1 - 0.2 * (i % 2)))
              .moved(y=i * HEIGHT / 3) for i in range(3)]
    rims = [block(WIDTH + 0.08, 0.09, DEPTH + 0.08, GOLD).moved(y=y) for y in (0, HEIGHT - 0.08)]
    straps = both_sides(block(0.16, HEIGHT, DEPTH + 0.06, GOLD).moved(x=WIDTH / 2 - 0.14))
    heap = lump((0.58, 0.22, 0.36), GOLD, rng, 9, 4).flat().moved(y=HEIGHT)
    coin = cylinder(0.09, 0.025, palette.YELLOW, 6)
    coins = [coin.turned(*rng.uniform(-30, 30, 3))
             .moved(x, HEIGHT + 0.2 - 0.3 * x * x, rng.uniform(-0.15, 0.15))
             for x in np.linspace(-0.42, 0.42, 7)]
    spilt = [coin.moved(x, 0.02, z)
             for x, z in ((0.5, 0.7), (0.72, 0.62), (-0.4, 0.75), (0.9, 0.2))]
    gems = [sphere(0.1, color, 4, 2).flat().moved(x, HEIGHT + 0.17, 0.2)
            for x, color in ((-0.25, palette.RED), (0.2, palette.TEAL))]
    return merge(planks + rims + coins + spilt + gems + [straps, heap])


def _lid():
    """About its hinge, which lies along x."""
    def vault(width, grow, color):
        angle = np.linspace(0, np.pi, 8)
        outline = np.stack([(DEPTH / 2 + grow) * np.cos(angle), (0.38 + grow) * np.sin(angle)], -1)
        return extrude(outline, width, color).turned(y=90)

    lock = (box((0.26, 0.3, 0.08), GOLD) + box((0.06, 0.13, 0.1), palette.BLACK)).moved(z=DEPTH / 2
                                                                                        + 0.06)
    straps = both_sides(vault(0.16, 0.035, GOLD).moved(WIDTH / 2 - 0.14, -0.004, 0))
    return merge([vault(WIDTH, 0, _PLANK), straps, vault(0.18, 0.03, GOLD).moved(y=-0.004), lock]
                 ).moved(z=DEPTH / 2)


def _clip(name, lid, seconds, angles):
    keys = spline(np.reshape(angles, (-1, 1)), 4 * len(angles)).ravel().clip(max=0)
    return gltf.Clip(name, [gltf.Channel(lid, "rotation", np.linspace(0, seconds, len(keys)),
                                         np.array([gltf.euler(pitch=key) for key in keys]))])


def write():
    root = gltf.Node("chest")
    root.add(export.lit_node("body", _body(np.random.default_rng(3))))
    lid = root.add(export.lit_node("lid", _lid()))
    lid.translation = (0, HEIGHT + 0.015, -DEPTH / 2)
    gltf.write_glb("models/props/chest.glb", [root], [
        _clip("chest_open", lid, 0.55, [0, -25, -90, _OPEN - 14, _OPEN + 5, _OPEN]),
        _clip("chest_close", lid, 0.45, [_OPEN, -85, -35, 0, -9, 0]),
        # Shut, but rattling now and then as if it could hardly hold its gold.
        _clip("chest_open_close", lid, 2.6, [0] * 10 + [-14, 0, -9, 0, 0])])
