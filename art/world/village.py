"""The third island: a harbour town under a windmill, a lighthouse and a pirate lord's fort."""

import numpy as np

from kit import palette
from kit.palette import rgb
from world import boats, buildings, clutter, export, fields, fort, nature, plants
from world.ground_picture import Colors
from world.island import Island
from world.terrain import Terrain

COAST = [(-48, -52), (-32, -62), (-20, -60), (-10, -58), (2, -57), (8, -48), (14, -40), (26, -37),
         (37, -43), (44, -55), (56, -56), (65, -42), (68, -14), (68, 16), (55, 46), (32, 66),
         (2, 71), (-30, 63), (-56, 42), (-69, 10), (-66, -26)]
COLORS = Colors(grass=rgb("#aed65a"), lush_grass=rgb("#6bb84c"), dirt=rgb("#d9ae74"),
                paving=rgb("#e2d2b6"), joints=rgb("#a08c74"), rock=rgb("#c4bab0"), paving_size=0.8)
FARM_CAMP, WHARF_CAMP, BOSS_YARD = (-44, -10), (44, -4), (14, 42)
SQUARE = (-2, -20)
# (x, z, yaw, storeys)
HOUSES = [(-12, -35.5, -70, 1), (5.5, -29.5, 60, 1), (14, -24, 20, 2), (-17.5, -26, -80, 2),
          (-20.5, -39, -10, 2), (-16, -9.5, -40, 2), (10.5, -8, 35, 2), (-26, -22.5, 170, 1),
          (25, -20, 160, 1), (20.5, -6, 20, 1), (-25.5, -6.5, -15, 1), (-29, -46, -40, 1),
          (14.5, 12.5, 20, 1), (27, 17, 15, 2), (-17, 36, -30, 2)]
WHEAT_FIELD = [(-45, 16), (-34, 14), (-31, 26), (-36, 36), (-46, 30)]
PUMPKIN_PATCH = [(-47, -36), (-37, -38), (-35, -28), (-46, -26)]


def _terrain():
    land = Terrain(COAST, beach_width=6, seed=300)
    land.terrace([(-50, 12), (-34, 6), (-16, 4), (4, 5), (24, 9), (44, 16), (51, 30), (40, 50),
                  (22, 61), (-2, 63), (-28, 54), (-48, 36)], 5.8)
    land.terrace([(-6, 34), (2, 26), (16, 24), (30, 29), (35, 43), (26, 57), (8, 60), (-5, 52)],
                 9.6)
    land.terrace([(47, -47), (54, -50), (60, -42), (58, -33), (49, -34)], 4.2)
    land.knoll(-17, 19, 13, 1.4)
    land.clearing(*SQUARE, 10, "paving")
    land.clearing(*FARM_CAMP, 8.5)
    land.clearing(*WHARF_CAMP, 8.5)
    land.clearing(*BOSS_YARD, 12, "paving")
    land.path([(-3, -52), (-3, -40), (-2, -28)], 6, "paving")
    land.path([(-16, -46), (-3, -46), (4, -42), (10, -35), (24, -31)], 4, "paving")
    land.path([(-10, -19), (-20, -17), (-28, -14)], 3.6, "paving")
    land.path([(-28, -14), (-37, -11)])
    land.path([(6, -18), (18, -15), (28, -10)], 3.6, "paving")
    land.path([(28, -10), (37, -6)])
    land.ramp([(-2, -9), (-2, -1), (-1, 6), (0, 12)], 4.4, "paving")
    land.ramp([(0, 12), (6, 16.5), (12, 23), (14, 32)], 4.4, "paving")
    land.path([(0, 12), (-8, 12), (-16, 13), (-28, 11)], 2.6)
    land.ramp([(-42, -2), (-37, 3), (-32, 8), (-27, 12)], 2.8)
    land.path([(24, -31), (35, -27), (45, -20)], 2.6)
    land.ramp([(45, -20), (50, -26), (52, -32), (52, -37)], 2.6)
    land.patch(WHEAT_FIELD, "crops")
    land.patch(PUMPKIN_PATCH, "crops")
    return land


def _harbour(island):
    island.place("spawn", -3, -48, room=4)
    island.terrain.reserve(-3, -54, 5)
    island.place("quest_giver", -5.2, -38.5, yaw=170)
    island.place("boat_seller", 4.2, -40, yaw=215)
    island.place("boat_spawn", 23, -53, yaw=180, y=0, room=8)
    island.put(buildings.pier, 4.5, -44.5, 115, y=0.85, length=17)
    island.put(buildings.pier, 27, -33.5, 180, y=0.85, length=15)
    island.vista([(-3, -56), (-17, 19)], 12)
    island.vista([(-3, -56), (13, 30)], 10)
    island.put(boats.moored_ship, 31.8, -47.5, 185, 1.25, y=0)
    island.put(buildings.lighthouse, 54, -43, 150)
    island.put_all(boats.beached_boat, [(-18, -56, 200), (17, -37.5, 150)])
    island.put_all(clutter.stores, [(7.5, -32.5, 30), (-9.5, -42.3, 0), (22, -27, 160)])
    island.vista([(-10, -58), (-5, -48)], 12)
    island.put(clutter.anchor, 13, -37.5, -20)


def _town(island):
    for number, (x, z, yaw, storeys) in enumerate(HOUSES):
        island.put(buildings.house, x, z, yaw, number=number, storeys=storeys,
                   width=island.rng.uniform(5.2, 6.2))
    island.put(buildings.fountain, *SQUARE)
    for x, z, yaw, color in ((-9, -13.5, -45, palette.RED), (4.4, -13, 40, palette.BLUE),
                             (-10, -24.5, -115, palette.ORANGE), (6.6, -22.5, 100, palette.TEAL)):
        island.put(buildings.stall, x, z, yaw, color=color)
    island.put_all(clutter.lantern_post, [(-6.6, -43), (0.8, -37), (-6, -30), (-5, -9), (1, -9),
                                          (-3.6, 10), (12, -32), (-20, -14.4), (18, -12.4)])
    for start, end in (((-9, -34), (3.6, -29.5)), ((-14, -11), (8.5, -9.5)),
                       ((-15, -25), (11.5, -23))):
        island.add("bunting", clutter.bunting(island.ground(*start, 5.6), island.ground(*end, 5.0)))
    island.put_all(clutter.barrel, [(-7.6, -31.5), (9.5, -19.5), (-12, -15.6), (1.8, -32)])
    island.put_all(plants.round_tree, [(-7.5, -4), (4, -3, 90)], greens=plants.BLOSSOM)


def _farms(island):
    island.put(buildings.windmill, -17, 19, -15)
    hub = island.ground(-17, 19)
    island.moving.append(export.windmill(buildings.windmill_sails(), hub, -15,
                                         buildings.WINDMILL_HUB))
    for outline, crop, spacing in ((WHEAT_FIELD, plants.wheat, 0.7),
                                   (PUMPKIN_PATCH, plants.pumpkin, 2.1)):
        within = fields.inside(outline)
        for x in np.arange(-49, -30, 1.4):
            for z in np.arange(-40, 40, spacing):
                if fields.sample(within, x, z) > 0.5:
                    island.put(crop, x + 0.35, z, island.rng.uniform(0, 360),
                               island.rng.uniform(0.8, 1.2))
    island.line(clutter.fence, [(-49, -38), (-42, -40.5), (-34.5, -39)])
    island.line(clutter.fence, [(-29.5, 17), (-28.5, 27), (-33, 38)])
    island.put(clutter.cart, -24.5, 16, 60)


def _camps(island):
    island.camp("pirate_village_1", "enemy_village_0001", *FARM_CAMP)
    island.put(buildings.house, -56.5, -5, -70, number=3, storeys=1, width=7, depth=6)
    island.put_all(clutter.haystack, [(-53, -17), (-50, -20.5, 0, 0.8), (-49, 1), (-25, 23)])
    island.put(clutter.cart, -35, -19.5, 110)
    island.put(clutter.flag, -33.5, -8, color=palette.RED)

    island.camp("pirate_village_2", "enemy_village_0002", *WHARF_CAMP)
    island.put(buildings.watchtower, 55, 5)
    island.put_all(clutter.tent, [(44, 8, 0), (56, -5, 90)], color=palette.PURPLE)
    island.put_all(clutter.stores, [(36, 4, 20), (53, -12, 100), (39, -14.5, 190)])
    island.put(clutter.cannon, 58, -14, -60)
    island.line(clutter.palisade, [(60, -10), (61, 0), (58, 10)])

    island.camp("pirate_village_3", "enemy_village_0003", *BOSS_YARD, members=1)
    x, z = BOSS_YARD

    def rampart(bearing):
        return x + 14 * np.sin(np.radians(bearing)), z + 14 * np.cos(np.radians(bearing))

    island.line(fort.wall, [rampart(bearing) for bearing in range(-150, 151, 30)], 4.2)
    island.put_all(fort.tower, [rampart(bearing) for bearing in (-155, 155, -70, 70)])
    island.put(fort.tower, *rampart(0), 0, 1.35, height=10)
    island.put(fort.throne, 14, 51.8)
    island.put_all(clutter.cannon, [(6, 50, -40), (22, 50, 40)])
    island.put_all(clutter.stores, [(3.5, 39, 90), (24.5, 38, -90)])
    island.put_all(clutter.torch, [(8.6, 52, 0, 1.3), (19.8, 52, 0, 1.3)])


def build():
    island = Island("village", (115, 170), _terrain(), COLORS)
    land = island.terrain
    island.place("detector", 0, 0, y=0, room=0, radius=82)
    for furnish in (_harbour, _town, _farms, _camps):
        furnish(island)
    for x, z, yaw in ((56, -36.5, 300), (-22, 29, 180), (-38, -50, 70)):
        island.place("chest", x, z, yaw, room=3)
    island.breakable("oak", [(-33, -2), (-42, -21.5), (-56, -24), (33, -16), (31, 1), (48, -16),
                             (-8, 24), (20, 1)])
    island.plant(plants.palm, 10, nature.beach_edge(land), 1.8)
    island.plant(plants.round_tree, 18, nature.groves(land), 2.2)
    island.plant(plants.round_tree, 7, nature.groves(land), 2.2, greens=plants.BLOSSOM)
    island.plant(plants.round_tree, 7, nature.groves(land), 2.2, greens=plants.AUTUMN)
    island.plant(plants.cypress, 24, nature.verges(land), 1.6)
    nature.dress(island, plants.ORCHARD_GREENS, flowers=220)
    return island
