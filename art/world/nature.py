"""The growth and litter that every island has, and the fields that say where things like to be."""

import numpy as np
from scipy import ndimage

from world import fields, plants, rocks
from world.fields import step
from world.prop import Role


def meadow(terrain):
    return 1.0 * (terrain.grass > 0.6)


def groves(terrain, size=14):
    """Grass, in clumps."""
    return meadow(terrain) * (0.08 + step(0.0, 0.6, fields.noise(size, terrain.seed + 20)))


def beach_edge(terrain):
    """Where the sand meets the grass."""
    return (np.abs(terrain.grass + 0.5) < 3) * (terrain.height > 0.6) * (terrain.height < 3)


def verges(terrain):
    """Grass beside paths and under cliffs, where a walker looks."""
    under_cliffs = ndimage.maximum_filter(terrain.height, 28) - terrain.height > 2
    return meadow(terrain) * (0.12 + (terrain.reserved > -2.5) + under_cliffs
                              + (terrain.grass < 2.5))


def dress(island, greens, bushes=55, flowers=170):
    """Rocks, bushes, flowers and grass; call it last, to fill what the rest has left."""
    terrain, colors = island.terrain, island.colors
    sand = (terrain.grass < -1) * (terrain.height > 0.1)
    reefs = (np.abs(terrain.height + 0.2) < 0.5) * step(0.5, 0.8,
                                                        fields.noise(9, terrain.seed + 21))
    reefs *= ~island.vistas
    island.scatter(rocks.boulder, 22, reefs, 0.6, (0.7, 2.0), color=colors.rock, role=Role.ROCK)
    island.scatter(rocks.boulder, 22, verges(terrain), 1.4, (0.5, 1.2), color=colors.rock,
                   moss=colors.lush_grass)
    island.scatter(plants.bush, bushes, verges(terrain), 0.9, greens=greens)
    island.scatter(plants.flowers, flowers, verges(terrain) * groves(terrain, 5), 0.2)
    island.scatter(plants.tuft, 900, verges(terrain), 0.0, (0.7, 1.4), color=colors.grass)
    island.scatter(plants.tuft, 90, beach_edge(terrain), 0.0, (0.9, 1.5), color=colors.grass)
    island.scatter(rocks.pebbles, 50, sand + 0.3 * verges(terrain), 0.2, color=colors.rock)
    island.scatter(rocks.driftwood, 8, sand * ~island.vistas, 1.5)
    for find in (rocks.starfish, rocks.shell):
        island.scatter(find, 45, sand * (terrain.height < 1.0), 0.2)
