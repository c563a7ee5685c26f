"""Trees that a skill can fell: whole, and as the logs and the crown that they fall into."""

import numpy as np

from kit.mesh import merge, tube
from kit.palette import WOOD_LIGHT
from world import plants

_LOGS = 3


def _cut(log):
    """Shows pale wood at a log's ends."""
    return log.painted(np.where(np.abs(log.normals[:, 1:2]) > 0.85, WOOD_LIGHT, log.colors))


def _palm(rng):
    path, radii, crown = plants.palm_parts(rng, 5.6)
    spans = (slice(0, 3), slice(2, 5), slice(4, 8))
    return [_cut(plants.palm_trunk(path[span], radii[span], caps=True)) for span in spans], crown


def _broadleaf(rng, height, spread, greens):
    heights, radii = np.linspace(-0.2, height - 0.6, _LOGS + 1), (0.48, 0.34, 0.3, 0.26)
    logs = [_cut(tube([(0, y, 0) for y in heights[i:i + 2]], radii[i:i + 2], plants.BARK))
            for i in range(_LOGS)]
    return logs, plants.canopy(rng, spread, greens).moved(y=height)


def trees():
    """(logs, crown) by the name of each model."""
    rng = np.random.default_rng(7)
    return {"palm": _palm(rng),
            "jungle_tree": _broadleaf(rng, 5.4, 2.8, plants.JUNGLE_GREENS[2:]),
            "oak": _broadleaf(rng, 4.4, 2.4, plants.ORCHARD_GREENS)}


def whole(logs, crown):
    return merge(logs + [crown])
