"""The first island: a hamlet on a sandy bay, a wreck, and a skull that looks out over both."""

from kit import palette
from kit.palette import rgb
from world import boats, buildings, clutter, nature, plants, rocks
from world.ground_picture import Colors
from world.island import Island
from world.terrain import Terrain

COAST = [(-30, -56), (-12, -57), (-3, -49), (-1, -36), (-1, -22), (3, -10), (14, -4), (27, -8),
         (35, -19), (44, -27), (56, -21), (62, -2), (60, 22), (47, 43), (26, 57), (0, 62),
         (-27, 57), (-50, 41), (-62, 16), (-61, -14), (-51, -41)]
COLORS = Colors(grass=rgb("#a3d651"), lush_grass=rgb("#5fb648"), dirt=rgb("#e0b678"),
                paving=palette.STONE, joints=palette.DIRT, rock=rgb("#c9ab8a"), paving_size=1.0)
LOW_CAMP, HIGH_CAMP = (-39, 8), (31, 23)


def _terrain():
    land = Terrain(COAST, beach_width=9, seed=100)
    land.terrace([(-17, 14), (-6, 8), (10, 9), (26, 6), (42, 5), (50, 18), (41, 36), (22, 48),
                  (0, 52), (-20, 46), (-24, 30)], 5.5)
    land.terrace([(-13, 30), (-3, 24), (10, 27), (14, 38), (2, 46), (-13, 42)], 9.0)
    land.terrace([(-50, -22), (-43, -27), (-38, -21), (-44, -14)], 4.6)
    land.knoll(-38, 34, 13, 2.0)
    land.sand(-8, -41, 9)
    land.clearing(-14, -27, 5)
    land.clearing(*LOW_CAMP, 8.5)
    land.clearing(*HIGH_CAMP, 8.5)
    land.path([(-8, -40), (-11, -31), (-12, -20), (-11, -9)])
    land.path([(-12, -12), (-20, -4), (-32, 3)])
    land.path([(-14, -27), (-24, -29), (-31, -27)], 2.4)
    land.path([(-12, -26), (-4, -26)], 2.6)
    land.ramp([(-11, -9), (-8, 0), (-3, 8), (3, 15)])
    land.path([(3, 15), (12, 18), (24, 21)])
    land.ramp([(-36, 15), (-31, 21), (-23, 22), (-14, 20)])
    land.path([(-14, 20), (-6, 17), (3, 15)], 2.6)
    land.ramp([(27, 33), (21, 38), (14, 39), (7, 39)], 2.8)
    land.ramp([(48, -12), (45, -3), (40, 6), (36, 15)], 3.0)
    return land


def _hamlet(island):
    island.place("spawn", -8, -40, room=4)
    island.terrain.reserve(-8, -46, 5)
    island.place("quest_giver", -9, -29.5, yaw=195)
    island.place("item_seller", -15.2, -30.2, yaw=130)
    island.place("boat_seller", -3.5, -23.2, yaw=215)
    island.place("boat_spawn", 16.4, -28, yaw=180, y=0, room=8)
    island.put(buildings.stall, -17.4, -28.6, -50)
    for x, z, yaw, scale, paint in ((-21, -19, -35, 1.15, palette.TEAL),
                                    (-19, -39.5, -75, 0.9, palette.RED),
                                    (-31, -21, -20, 1.0, palette.YELLOW),
                                    (-33, -35, -100, 1.0, palette.BLUE),
                                    (-23, -10.5, -40, 0.85, palette.RED)):
        island.put(buildings.hut, x, z, yaw, scale, paint=paint)
    island.put(buildings.pier, -4.5, -26, 90, y=0.8, length=15.5)
    island.put(buildings.pier, 12.7, -22.5, 180, y=0.81, length=9, width=3.6)
    island.put(clutter.stores, 12.3, -23.6, 0, 0.8, y=0.8)
    island.put(clutter.barrel, 3, -25, y=0.8)
    island.put(clutter.flag, -4, -20.5, 10, color=palette.RED)
    island.put(clutter.campfire, -25.5, -33)
    island.put(boats.beached_boat, -2.6, -33.5, 65)
    island.put(clutter.anchor, -5.2, -18.2, 20)
    island.put(clutter.stores, -5.5, -13, 30)
    island.put(clutter.signpost, -14.6, -13, 10)
    island.put_all(clutter.stores, [(-20.5, -25, 200), (-36, -30, 80)])
    island.put_all(clutter.barrel, [(-16.6, -33.4), (-17.5, -34.1), (-5.6, -28.6)])
    island.put_all(clutter.torch, [(-9, -22), (-15, -21), (-8.6, -7), (-13.6, -6)])
    island.put_all(plants.palm, [(-15.8, -17, 200), (-15.5, -36.5, 170, 0.9),
                                 (-24, -25, 90, 1.1), (2.5, -4.5, 0, 0.9), (-1.6, -8, 0, 0.75),
                                 (-17, -44.5, -10, 0.9)])
    island.put_all(rocks.starfish, [(-4.6, -39.5), (-10.6, -37.4, 30, 0.8)])
    island.put_all(rocks.shell, [(-5.5, -36.6, 200), (-11.4, -41.2, 120), (-3.6, -41.8, 60)])
    island.put(rocks.driftwood, -3.2, -37.6, 50, 0.8)
    island.vista([(-8, -52), (-3, 24)], 13)
    island.add("bunting",
               clutter.bunting(island.ground(-4, -20.5, 4.3), island.ground(-19, -20, 4.6)))


def _camps(island):
    island.camp("pirate_starter_1", "enemy_pirate_0001", *LOW_CAMP)
    island.put_all(clutter.tent, [(-49.5, 13, -65), (-48.5, 1, -120), (-43, 19.5, -20)])
    island.put_all(clutter.stores, [(-41, -3.5, 30), (-28.5, 10, 100)])
    island.put(clutter.campfire, -49, 7)
    island.put(clutter.flag, -31, -2, color=palette.RED)
    island.line(clutter.fence, [(-47, -4), (-43, -6.5), (-36, -5)])

    island.camp("pirate_starter_2", "enemy_pirate_0002", *HIGH_CAMP)
    island.put_all(clutter.tent, [(42, 25, 80), (35.5, 33.5, 25)], color=palette.NAVY)
    island.put(buildings.watchtower, 22, 11.5, 15)
    island.put_all(clutter.cannon, [(28, 10.5, 10), (32, 10.5, -5)])
    island.put_all(clutter.stores, [(42.5, 18.5, 60), (20.5, 28, 0)])
    island.put_all(clutter.torch, [(21, 17.5), (20, 23.5)])
    island.line(clutter.palisade, [(46, 16), (46.5, 24), (42, 32)])


def build():
    island = Island("starter", (0, 0), _terrain(), COLORS)
    land = island.terrain
    island.place("detector", 0, 0, y=0, room=0, radius=72)
    _hamlet(island)
    _camps(island)
    island.put(rocks.skull_rock, -3, 32, 5, 1.0, color=rgb("#e6d8bd"), turf=COLORS.lush_grass)
    island.put(boats.wreck, 18, -6.5, -68, y=0.3)
    island.put_all(clutter.stores, [(8, -2, 40), (32, -8, 200)])
    for x, z, yaw in ((-27, -45, 140), (47, -20, 300), (4, 42, 110)):
        island.place("chest", x, z, yaw, room=3)
    island.breakable("palm", [(-28, -8), (-30, 14), (-53, -5), (-47, 24), (15, 24), (13, 13.5),
                              (30, 38), (-24, -49.5)])
    island.plant(plants.palm, 25, nature.beach_edge(land), 1.8)
    island.plant(plants.palm, 13, nature.groves(land), 1.8)
    island.plant(plants.round_tree, 14, nature.groves(land), 2.2)
    island.scatter(plants.fern, 45, nature.verges(land), 0.4, (0.7, 1.0))
    nature.dress(island, plants.ORCHARD_GREENS)
    return island
