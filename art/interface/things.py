"""Objects that appear in several pictures. Each fits about 90 units around the origin."""

from . import materials as m
from .shapes import arc, box, circle, ellipse, polar, polygon, star, stroke, union


def rivet(c):
    c.solid(circle(0, 0, 5), m.BRASS, 5, 1.4, 1.5)


def rope_ring(c, radius, thickness):
    c.fill(circle(0, 0, radius).edge(thickness + 2), m.INK)
    count = round(radius * 7.5 / thickness)
    strand = ellipse(0, 0, thickness * 0.74, thickness * 0.34).turn(42).at(0, -radius)
    for index in range(count):
        c.solid(strand.turn(360 * index / count), m.ROPE, thickness * 0.35, 1, 0)


def fist(c, cuff=m.RED):
    c.solid(box(0, 32, 40, 20, 5), cuff)
    c.solid(box(0, 4, 58, 48, 19), m.SKIN, 12)
    for x, top in ((22, -17), (8, -23), (-7, -26), (-22, -22)):
        c.solid(stroke([(x, top), (x, -3)], 15), m.SKIN, 7)
    c.solid(stroke("M-27 6 Q-20 16 2 11", 17, 14), m.SKIN, 7)


def cutlass(c):
    c.solid(polygon("M-6 20 Q-3 -8 -11 -30 Q-4 -36 -4 -56 C18 -36 12 -6 7 20"), m.STEEL, 7)
    c.fill(stroke("M1 14 Q4 -12 -1 -32", 2.2, 0.6), m.STEEL.shade, 0.7)
    c.solid(stroke("M13 22 Q22 42 1 45", 5), m.GOLD, 3)
    c.solid(box(0, 33, 10, 22, 3), m.LEATHER, 4)
    c.solid(stroke("M-14 18 Q0 24 14 20", 8), m.GOLD, 4)
    c.solid(circle(0, 45, 5.5), m.GOLD)


def katana(c):
    c.solid(polygon("M-4.5 18 Q-4 -22 -10 -56 Q0 -50 2 -40 Q6 -10 5 18"), m.STEEL, 4.5)
    c.solid(box(0, 35, 9.5, 30, 3), m.NAVY, 4)
    c.fill(union(star(2, 3, 2.8).at(0, y) for y in (28, 35, 42)), m.CREAM.body)
    c.solid(box(0, 19, 22, 6, 3), m.GOLD, 3)


def flame(c):
    """Streams downward from the origin."""
    tongues = polygon("M-13 0 Q-22 16 -14 32 L-8 24 Q-8 38 0 50 Q8 38 8 24 L14 32 Q22 16 13 0")
    c.solid(tongues, m.ORANGE, 7)
    c.fill(polygon("M-8 0 Q-11 16 0 33 Q11 16 8 0"), "#fff3a0")


def rocket(c):
    c.put(flame, 0, 22, 0.72)
    c.solid(polygon("M10 0 Q28 10 26 31 L9 21").mirrored(), m.RED, 4)
    hull = polygon("M0 -48 C22 -28 19 4 11 24 L-11 24 C-19 4 -22 -28 0 -48")
    c.solid(hull, m.WHITE, 12)
    c.solid(hull & circle(0, -62, 38), m.RED, 7)
    c.solid(circle(0, -7, 7), m.BLUE, 6, 2.4)


def twister(c):
    c.fill(polygon("M-34 -24 Q0 -42 36 -24 Q26 0 6 22 L4 42 Q-22 14 -34 -24"), "#c9f4ff", 0.75)
    c.solid(stroke("M-30 -27 C-14 -42 44 -36 26 -24 Q8 -18 -6 -26", 1, 8, 2), m.WHITE, 4, 1.2, 0)
    for x, y, width in ((4, 32, 8), (-2, 19, 14), (-3, 5, 21), (0, -9, 29), (1, -24, 38)):
        gust = stroke(f"M{-width} -3 C{-width} 12 {width} 12 {width} -3", 1, 11, 1)
        c.solid(gust.turn(-6).at(x, y), m.WHITE, 5, 1.2)


def swirl(c, material=m.WHITE):
    c.solid(stroke(arc(4, 0, 215, 41), 8, 15, 1).around(3), material, 6)


def burst(c, material=m.GOLD):
    c.solid(star(9, 46, 27), material, 6, shadow=0)
    c.fill(star(9, 30, 18), "#fffbdc")


def crescent(c):
    """The trail of a blade, bulging to the right."""
    c.fill(stroke(arc(38, -85, 85), 4, 26, 4), "#ffffff", 0.5, 6)
    c.solid(stroke(arc(38, -85, 85), 0.5, 13, 17, 13, 0.5), m.WHITE, 6, 1.2, 0)


def speed_lines(c):
    """Trail to the left of the origin."""
    for y, start, end in ((-18, -6, -36), (0, -12, -48), (18, -4, -34)):
        c.solid(stroke([(start, y), (end, y)], 7, 2), m.WHITE, 3, 1.2, 0)


def skull(c, material=m.CREAM):
    c.solid(ellipse(0, -6, 29, 26) | box(0, 18, 32, 22, 7), material, 9)
    c.fill(ellipse(12, -2, 8, 9).mirrored() | polygon("M0 7 L4 15 L-4 15"), m.INK)
    c.fill(stroke([(5.5, 22), (5.5, 29)], 2.2).mirrored(), m.INK)


def star_piece(c, material=m.GOLD):
    c.solid(star(5, 38, 19).grow(5).at(0, 3), material, 16)


def coin(c):
    c.solid(circle(0, 0, 40), m.GOLD, 7)
    c.solid(circle(0, 0, 29), m.BRASS, 4, 0, sunken=True)
    c.solid(star(5, 19, 9).grow(2.5).at(0, 1), m.GOLD, 6, 0, 2)


def sparkle(c):
    c.fill(circle(0, 0, 6), "#ffffff", 0.6, 6)
    c.fill(star(4, 12, 2.6), "#ffffff")


def anchor(c, material=m.STEEL):
    flukes = stroke("M-31 12 C-24 42 24 42 31 12", 7, 11, 7)
    tips = polygon("M36 0 L39 21 L21 15").mirrored()
    stock = stroke([(0, -24), (0, 33)], 10) | stroke([(-17, -13), (17, -13)], 8)
    c.solid(flukes | tips | stock | circle(0, -33, 8).edge(6), material, 5)


def helm(c):
    c.solid(stroke([(0, 0), (0, -33), (0, -41)], 5, 5, 9).around(8), m.WOOD, 4)
    c.solid(circle(0, 0, 26).edge(10), m.WOOD, 5)
    c.fill(circle(*polar(26, 0), 2).around(8), m.BRASS.light)
    c.solid(circle(0, 0, 9), m.BRASS, 8)


def chest(c):
    c.solid(box(0, -12, 76, 44, 17), m.WOOD, 7)
    c.solid(box(0, 17, 76, 38, 4), m.WOOD, 5)
    c.solid(box(25, 1, 11, 72, 4).mirrored(), m.GOLD, 4)
    c.solid(box(0, 0, 82, 9, 3), m.GOLD, 4)
    c.solid(box(0, 5, 19, 23, 6), m.GOLD, 5)
    c.fill(circle(0, 2, 3.5) | box(0, 7, 3, 9), m.INK)


def hoard(c):
    """A chest behind a heap of coins."""
    c.put(chest, 0, -9, 0.92)
    for x, y, turn in ((-31, 19, 10), (31, 20, -20), (-16, 29, -14), (17, 29, 20), (0, 27, 0)):
        c.put(coin, x, y, 0.31, turn)
    c.put(sparkle, 27, -28)


def gem(c, material=m.PINK):
    c.solid(polygon("M-23 -30 L23 -30 L41 -8 L0 39 L-41 -8"), material, 4)
    c.fill(polygon("M-23 -30 L0 -30 L-16 -8 L-41 -8") | polygon("M0 -30 L16 -8 L-16 -8"), "#ffffff",
           0.4)
    c.fill(polygon("M16 -8 L41 -8 L0 39") | polygon("M0 -30 L23 -30 L16 -8"), material.shade, 0.45)
    c.fill(polygon("M-16 -8 L16 -8 L0 39"), "#ffffff", 0.18)
    c.put(sparkle, -19, -20)


def tricorn(c):
    c.solid(ellipse(0, -6, 27, 24), m.NAVY, 12)
    brim = polygon("M-44 8 Q-30 -2 -20 -16 Q0 -30 20 -16 Q30 -2 44 8 "
                   "Q42 22 24 22 Q0 16 -24 22 Q-42 22 -44 8")
    c.solid(brim, m.GOLD, 3)
    c.solid(brim.grow(-4.5), m.NAVY, 6, 0.8, 0)
    c.put(skull, 0, -1, 0.36)


def ship(c):
    """Seen from the side, bow to the right, waterline at y = 36."""
    c.solid(stroke([(26, 17), (48, 7)], 3) | stroke([(-2, -47), (-2, 20)], 3.5), m.DARK_WOOD, 2, 1)
    c.solid(polygon("M-3 -48 Q-12 -52 -23 -44 Q-12 -42 -3 -39"), m.RED, 2, 1)
    c.solid(polygon("M5 -36 Q34 -18 44 6 Q32 4 22 11 Q22 -14 5 -36"), m.RED, 5, 1)
    c.solid(polygon("M-22 -33 L15 -36 Q28 -12 17 9 Q-4 2 -26 9 Q-13 -12 -22 -33"), m.CREAM, 9, 1)
    c.solid(stroke([(-25, -33), (18, -36)], 3), m.WOOD, 2, 1)
    c.put(lambda c: anchor(c, m.NAVY), 1, -14, 0.3)
    hull = polygon("M-42 7 L-24 9 L-21 17 Q8 21 38 12 Q34 32 20 39 L-27 39 Q-40 28 -42 7")
    c.solid(hull, m.WOOD, 5, 1)
    c.solid(stroke("M-42 7 L-24 9 L-21 17 Q8 21 38 12", 3.6), m.GOLD, 2, 1, 1.5)
    for x in (-17, -1, 15):
        c.solid(circle(x, 28, 3), m.NAVY, 2, 1, 0)
