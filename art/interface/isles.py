"""The three islands as illustrations, about 400 units wide with the waterline at y = 0."""

from . import materials as m
from .canvas import vertical
from .shapes import box, circle, ellipse, polar, polygon, stroke, union

LINE = 1.1


def palm(c):
    """Rooted at the origin, 130 units tall, leaning right."""
    trunk = [(26 * (step / 8)**2, -13 * step) for step in range(9)]
    for step in range(8):
        c.solid(stroke(trunk[step:step + 2], 10 - step * 0.5, 12.5 - step * 0.5), m.WOOD, 5, 0.7, 1)
    frond = polygon("M0 0 Q26 -30 62 8 L50 2 L48 8 L39 -2 L35 5 L27 -4 L22 3 L16 -3 Q8 0 0 3")
    for material, turns in ((m.DEEP_LEAF, (-52, 34)), (m.LEAF, (-24, 6))):
        for turn in turns:
            for flip in (False, True):
                with c.placed(26, -106, turn=12 + (-turn if flip else turn), flip=flip):
                    c.solid(frond, material, 5, 0.7, 1.5)
    for x, y in ((21, -101), (31, -99), (26, -95)):
        c.solid(circle(x, y, 5), m.LEATHER, 5, 0.7, 1)


def bush(c, material=m.LEAF):
    for x, y, radius in ((0, -20, 17), (-18, -10, 14), (18, -9, 14), (0, -6, 14)):
        c.solid(circle(x, y, radius).rough(1.2, 11), material, 12, LINE)


def _dark_bush(c):
    bush(c, m.DEEP_LEAF)


def _house(c, roof=m.RED, wall=m.CREAM):
    c.solid(box(0, -17, 44, 36, 2), wall, 3, LINE)
    c.solid(polygon("M-28 -30 L-15 -55 L15 -55 L28 -30").grow(1), roof, 4, LINE)
    c.solid(box(-8, -9, 11, 19, 4), m.DARK_WOOD, 2, 0, 0)
    c.solid(box(11, -17, 9, 9, 2), m.BLUE, 2, LINE, 0)


def _shore(c, hill):
    """A beach in its shallows, under the green hill `hill`."""
    c.fill(ellipse(0, 8, 232, 36), "#7df0dc", 0.8, 14)
    c.fill(ellipse(0, 3, 204, 26).rough(2.5, 46), "#ffffff", 0.9)
    c.solid(ellipse(0, -3, 192, 26).rough(2, 80), m.SAND, 12, 0, 0)
    c.solid(polygon(hill), m.LEAF, 16, LINE)


def _dock(c):
    for x in (-32, 0, 32):
        c.solid(box(x, 4, 6, 28, 2), m.DARK_WOOD, 2, LINE)
    c.solid(box(0, 0, 80, 9, 2), m.WOOD, 3, LINE)


def starter(c):
    c.solid(polygon("M40 -20 L52 -84 L80 -104 L112 -78 L134 -16").grow(4), m.ROCK, 12, LINE)
    _shore(c, "M-150 -12 Q-120 -50 -50 -52 Q30 -70 90 -44 Q140 -36 150 -12 "
              "Q60 -2 0 -10 Q-70 0 -150 -12")
    c.put(palm, -74, -30, 1.05, flip=True)
    c.put(palm, -50, -34, 1.25)
    for x, y, scale in ((18, -18, 1.1), (78, -14, 0.8)):
        c.put(lambda c: _house(c, m.ROPE, m.WOOD), x, y, scale)
    c.put(palm, 128, -10, 0.8)
    c.put(bush, -112, -8, 0.8)
    c.put(bush, -34, -8, 0.6)
    c.put(_dock, 172, 8)


def jungle(c):
    for peak, cap in (("M-130 -20 L-104 -126 L-52 -140 L-20 -20", (-78, -130, 1.15)),
                      ("M-56 -20 L-26 -184 L52 -196 L96 -20", (14, -182, 1.5)),
                      ("M60 -20 L82 -104 L122 -98 L146 -20", (102, -94, 0.9))):
        c.solid(polygon(peak).grow(4).rough(3, 44), m.ROCK, 16, LINE, 6)
        c.put(bush, *cap)
    c.fill(stroke("M16 -164 Q22 -110 20 -30", 16, 28), vertical(-170, -30, "#4fc9f0", "#e8fdff"))
    c.fill(union(stroke([(x, y), (x + 1, y + 34)], 1, 3, 1) for x,
                 y in ((15, -150), (25, -120), (16, -98))), "#ffffff")
    _shore(c, "M-168 -12 Q-120 -56 0 -44 Q120 -56 168 -12 Q0 6 -168 -12")
    c.put(palm, -140, -20, 0.8, flip=True)
    c.put(palm, 140, -20, 0.7)
    for x, scale in ((-112, 1.3), (-48, 1.5), (76, 1.4)):
        c.put(_dark_bush, x, -30, scale)
    c.solid(box(18, -30, 54, 52, 3) - box(18, -14, 24, 52, 11) | box(18, -58, 66, 12, 3), m.STONE,
            4, LINE)
    for x, scale in ((-138, 0.8), (-78, 1.0), (-26, 0.7), (64, 0.7), (120, 1.0)):
        c.put(bush, x, -6, scale)


def _windmill(c):
    c.solid(polygon("M-22 0 L-14 -72 L14 -72 L22 0"), m.CREAM, 9, LINE)
    c.solid(polygon("M-19 -70 Q0 -108 19 -70"), m.RED, 6, LINE)
    c.solid(box(0, -10, 12, 20, 5), m.DARK_WOOD, 2, 0, 0)
    with c.placed(0, -70, turn=28):
        c.solid(box(7, -36, 14, 40, 1).around(4), m.WHITE, 2, LINE)
        c.solid(box(0, 0, 4, 116).around(4) | circle(0, 0, 5), m.WOOD, 2, LINE, 1)


def village(c):
    _shore(c, "M-170 -12 Q-140 -62 -60 -66 Q10 -112 80 -96 Q150 -76 172 -12 Q0 8 -170 -12")
    c.put(_windmill, 66, -84, 1.05)
    c.put(_dark_bush, 126, -50)
    for x, y, scale, roof in ((-22, -64, 0.95, m.BLUE), (-84, -42, 0.9, m.RED),
                              (26, -30, 1, m.ORANGE), (-122, -8, 0.85, m.TEAL),
                              (-40, -6, 1.1, m.RED), (94, -8, 1.05, m.RED)):
        c.put(lambda c, roof=roof: _house(c, roof), x, y, scale)
    c.put(bush, 146, -6, 0.7)
    c.put(_dock, -176, 8)


ISLES = {"starter": starter, "jungle": jungle, "village": village}


def cloud(c):
    puffs = union(circle(*puff)
                  for puff in ((-70, 8, 30), (-30, -14, 42), (24, -24, 50), (72, 4, 34)))
    c.solid((puffs | box(0, 16, 230, 40, 20)) & box(0, -40, 300, 152), m.CLOUD, 26, 0, 0)


def wavelet(c, colour="#ffffff", opacity=0.7):
    c.fill(stroke("M-30 0 Q-12 6 0 -5 Q12 6 30 0", 0.5, 4.5, 0.5), colour, opacity)


def sea_and_sky(c, width, height, horizon):
    """Fills a picture of that size with a sunny day at sea."""
    c.fill(box(0, 0, width + 4, height + 4),
           vertical(-height / 2, horizon, "#1f86e0", "#5cc4f5", "#dcf6f4"))
    with c.placed(width * 0.06, horizon - height * 0.06):
        c.fill(circle(0, 0, height * 0.25), "#fff6c4", 0.8, height * 0.25)
        c.fill(polygon([(0, 0), polar(width, -4), polar(width, 4)]).around(18), "#ffffff", 0.07, 3)
    for x, y, scale in ((-0.42, -0.36, 1.5), (0.4, -0.33, 1.8), (-0.27, -0.08, 0.9),
                        (0.22, -0.04, 0.8), (0.47, -0.06, 0.7)):
        c.put(cloud, x * width, y * height, scale * height / 1080, flip=x > 0)
    depth = height / 2 - horizon
    c.fill(box(0, horizon + depth, width + 4, 2 * depth),
           vertical(horizon, height / 2, "#63d9e2", "#17a3d6", "#0c5fb4"))
    for index in range(70):
        near = (index / 70)**1.6
        c.put(wavelet, (index * 0.618 % 1 - 0.5) * width, horizon + (0.03 + near) * depth,
              (0.4 + 1.5 * near) * height / 1080)
