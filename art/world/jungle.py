"""The second island: a gorge with a waterfall and a rope bridge, giant trees, and a temple."""

import numpy as np

from kit import palette
from kit.palette import rgb
from world import boats, buildings, clutter, export, nature, plants, rocks, ruins
from world.ground_picture import Colors
from world.island import Island
from world.terrain import Terrain

COAST = [(-36, -63), (-16, -66), (-6, -58), (-5, -44), (-5, -28), (-4, -12), (-3, -1), (2, 3),
         (7, -1), (9, -12), (11, -28), (17, -43), (28, -53), (46, -49), (63, -30), (69, -3),
         (65, 27), (48, 55), (20, 69), (-12, 70), (-42, 58), (-62, 33), (-69, 0), (-67, -30),
         (-57, -53)]
COLORS = Colors(grass=rgb("#72c24c"), lush_grass=rgb("#2f9450"), dirt=rgb("#d2a66c"),
                paving=ruins.OLD_STONE, joints=rgb("#5d8f48"), rock=rgb("#a3a596"), paving_size=1.5)
MONKEY_CAMP, GORILLA_CAMP, BOSS_CLEARING = (-43, -35), (38, -12), (-2, 33)
BRIDGE_Z = -17
STREAM = [(2, 14), (2, 9), (2, 4)]


def _terrain():
    land = Terrain(COAST, beach_width=6, seed=200)
    land.terrace([(-10, -24), (-9, -8), (-8, 6), (-12, 30), (-36, 42), (-53, 24), (-56, 0),
                  (-46, -15), (-26, -21)], 7)
    land.terrace([(15, -24), (28, -33), (46, -31), (57, -12), (57, 16), (44, 38), (20, 30), (12, 6),
                  (13, -10)], 7)
    land.terrace([(-20, 14), (-9, 5), (2, 3.5), (13, 5), (25, 16), (30, 38), (20, 59), (-4, 63),
                  (-25, 52), (-28, 30)], 13)
    land.sand(-11, -52, 6)
    land.clearing(*MONKEY_CAMP, 8.5)
    land.clearing(*GORILLA_CAMP, 9.5, "paving")
    land.clearing(*BOSS_CLEARING, 11.5)
    land.clearing(*BOSS_CLEARING, 7.5, "paving")
    land.path([(-12, -52), (-15, -44), (-24, -39), (-36, -36)])
    land.ramp([(-27, -38), (-29, -28), (-28, -19), (-25, -10)])
    land.path([(-25, -10), (-19, -13), (-14, BRIDGE_Z), (-9, BRIDGE_Z)])
    land.path([(14, BRIDGE_Z), (22, BRIDGE_Z), (30, -14)], cover="paving")
    land.path([(40, -4), (42, 3), (39, 9)], cover="paving")
    land.ramp([(39, 9), (33, 17), (25, 23), (16, 27)], cover="paving")
    land.path([(16, 27), (9, 30)], cover="paving")
    land.ramp([(38, -46), (40, -38), (40, -30), (39, -21)], 3.0)
    land.path([(-25, -10), (-31, -2), (-41, 2), (-44, 14), (-41, 22)], 2.4)
    land.ramp([(-41, 22), (-35, 28), (-27, 31), (-17, 32)], 2.8)
    land.path([(-17, 32), (-10, 33)], 2.8)
    for x in (-9, 13):
        land.reserve(x, BRIDGE_Z, 2.4)
    land.channel(STREAM, 4.4, 0.5)
    return land


def _landing(island):
    island.place("spawn", -11, -52, room=4)
    island.terrain.reserve(-11, -58, 5)
    island.terrain.reserve(-8, -40, 4)
    island.place("quest_giver", -12.5, -42.5, yaw=175)
    island.place("boat_seller", -7.6, -45.4, yaw=215)
    island.place("boat_spawn", 8.8, -51, yaw=180, y=0, room=8)
    island.put(buildings.pier, -8, -48, 90, y=0.8, length=14.8)
    island.put(clutter.tent, -15, -36, -15, color=palette.ORANGE)
    island.put(clutter.campfire, -20, -47)
    island.put(clutter.stores, -11, -37.5, 10, 0.9)
    island.put(clutter.signpost, -19.5, -38.2, -10)
    island.put(boats.beached_boat, -20, -63, 20, paint=palette.ORANGE)
    island.put(plants.palm, -17, -54.5, -20, 0.9)
    island.vista([(-22, -62), (-12, -50), (-6, -25), (2, 0), (-2, 40)], 17)
    island.vista([(-11, -17), (34, -15)], 9)
    island.put_all(clutter.torch, [(-7.5, -43.5), (-17.5, -45)])


def _gorge(island):
    start, end = island.ground(-10.4, BRIDGE_Z, 0.25), island.ground(15, BRIDGE_Z, 0.25)
    island.add("bridge", buildings.rope_bridge(island.rng, start, end))
    brink = island.terrain.height_at(2, 9) + 0.3
    drop = [(2, brink - (brink + 0.3) * t * t, 3.6 - 3.4 * t) for t in np.linspace(0, 1, 7)]
    island.moving += export.waterfall(ruins.waterfall([(2, brink, 15.5), (2, brink, 9)] + drop,
                                                      5.2),
                                      ruins.water_picture(), ruins.spray(island.rng).moved(2, 0, 0))
    island.put_all(rocks.boulder, [(2, 16.5, 0, 2.2), (-1.3, 15, 50, 1.4), (5.2, 15, 100, 1.5)],
                   color=COLORS.rock, moss=COLORS.lush_grass)
    island.put_all(ruins.ape_idol, [(-6.5, 9, -10, 1.1), (10.5, 9, 10, 1.1)])
    island.put_all(plants.giant_tree, [(-31, 10), (47, 22, 40, 0.8), (-57, -22, 90, 0.62)])


def _camps(island):
    island.camp("jungle_1", "enemy_jungle_0001", *MONKEY_CAMP)
    for x, z in (MONKEY_CAMP, GORILLA_CAMP):
        island.vista([(x, z), (x - 9, z - 9)], 17)
    island.put(ruins.ape_idol, -45, -23.5, -10, 0.8)
    island.put_all(ruins.broken_column, [(-53, -41), (-36, -45, 70)])

    island.camp("jungle_2", "enemy_jungle_0002", *GORILLA_CAMP)
    island.put_all(ruins.gateway, [(23, BRIDGE_Z + 0.3, 85), (41.5, 2, 0)])
    island.put_all(ruins.broken_column, [(30, -22), (46, -21.5, 40), (49.5, -14, 10), (48, -5, 200),
                                         (33, -1, 90), (27.5, -7, 150)])
    island.put_all(ruins.ruined_wall, [(52.5, -9, 85), (33, -25.5, 10), (24, -1, -50)])

    island.camp("jungle_3", "enemy_jungle_0003", *BOSS_CLEARING, members=1)
    island.put(ruins.temple, -2, 51, 0, 0.85)
    island.put(ruins.ribs, 13, 39, 30)
    island.put_all(ruins.broken_column,
                   [(-14, 26), (-13.5, 40, 160), (9.5, 42), (8, 22.5, 60), (-8, 20.5)])
    island.put_all(clutter.torch, [(-5, 42, 0, 1.3), (1, 42, 0, 1.3), (12, 32.5), (10.5, 26)])


def build():
    island = Island("jungle", (-105, 175), _terrain(), COLORS, creepers=2)
    land = island.terrain
    island.place("detector", 0, 0, y=0, room=0, radius=80)
    _landing(island)
    _gorge(island)
    _camps(island)
    for x, z, yaw in ((-38, -6, 150), (52, 4, 250), (-18, 46, 130)):
        island.place("chest", x, z, yaw, room=3)
    island.breakable("jungle_tree", [(-54, -33), (-45, -47), (-34, -26.5), (-26, -48), (45, -26),
                                     (29, 4), (15, 34), (-16, 21)])
    island.plant(plants.palm, 17, nature.beach_edge(land), 1.8)
    island.plant(plants.jungle_tree, 68, nature.meadow(land), 2.2)
    island.scatter(plants.fern, 170, nature.verges(land), 0.3)
    island.scatter(plants.flame_flower, 45, nature.verges(land), 0.3)
    island.scatter(plants.mushrooms, 36, nature.verges(land), 0.3, (0.7, 1.6))
    nature.dress(island, plants.JUNGLE_GREENS, bushes=60, flowers=50)
    return island
