"""Picture icons, each on 112 units with a thick line and a shadow around it."""

from functools import partial

from . import materials as m
from . import things as t
from .canvas import Canvas
from .shapes import arc, box, circle, ellipse, polygon, star, stroke, union

ARROW = polygon("M0 -34 L30 2 L12 2 L12 32 L-12 32 L-12 2 L-30 2").grow(3)
SHIELD = polygon("M0 -42 Q16 -31 35 -32 C38 8 26 30 0 43 C-26 30 -38 8 -35 -32 Q-16 -31 0 -42")


def _piece(shape, material, bevel=8):
    return lambda c: c.solid(shape, material, bevel)


def _group(*layers):
    """Layers are (drawing, x, y, scale, turn), back to front."""
    def draw(c):
        for layer in layers:
            c.put(*layer)
    return draw


def _boot(c):
    c.solid(polygon("M-20 -28 L10 -28 L9 4 Q36 8 37 28 L-22 28 Q-25 10 -19 0"), m.LEATHER, 9)
    c.solid(box(8, 30, 62, 9, 4), m.DARK_WOOD, 3)
    c.solid(polygon("M-26 -37 L17 -37 L13 -18 L-22 -18").grow(1), m.RED)
    c.solid(box(-5, 3, 31, 8, 2), m.DARK_WOOD, 2)
    c.solid(box(-2, 3, 10, 10, 2).edge(3.5), m.GOLD, 2)


def _wing(c):
    for end in ((-26, 8), (-36, -6), (-40, -24)):
        c.solid(stroke([(0, 4), end], 11, 14, 7), m.WHITE)


def _shield(c):
    c.solid(SHIELD, m.STEEL, 6)
    c.solid(SHIELD.grow(-8), m.BLUE, 12, 1.2, 0)
    c.put(partial(t.anchor, material=m.GOLD), 0, -1, 0.52)


def _pistol(c):
    c.solid(circle(-4, 7, 9).edge(3.5), m.GOLD, 2)
    c.solid(stroke("M-13 -10 Q-14 -22 -24 -24", 6), m.STEEL, 3)
    c.solid(stroke("M22 -4 L-12 -4 Q-29 -2 -32 24", 13, 16, 18), m.WOOD, 7)
    c.solid(polygon("M-10 -18 L30 -18 L43 -23 L43 -1 L30 -6 L-10 -6"), m.STEEL, 5)
    c.solid(circle(-32, 26, 9) | box(18, -8, 6, 23, 2), m.GOLD)


def _fruit(c):
    c.solid(stroke("M0 -20 Q0 -34 -8 -40", 6), m.WOOD, 3)
    c.solid(ellipse(12, 8, 24, 32).turn(6).mirrored() | circle(0, 8, 28), m.PINK, 24)
    c.solid(polygon("M1 -27 Q10 -48 35 -39 Q26 -18 1 -27"), m.GREEN)
    c.solid(star(4, 17, 6).grow(1).at(3, 11), m.GOLD, 4, 1)


def _bag(c):
    c.solid(circle(0, -30, 11).edge(6), m.DARK_WOOD, 3)
    c.solid(box(33, 18, 17, 32, 7).mirrored(), m.WOOD)
    c.solid(box(0, 7, 64, 68, 17), m.LEATHER, 13)
    c.solid(box(0, -11, 68, 38, 15), m.RED, 9)
    for x in (-16, 16):
        c.solid(box(x, -2, 9, 52, 3), m.DARK_WOOD, 3)
        c.solid(box(x, 9, 11, 11, 2).edge(4), m.GOLD, 2)


def _map(c):
    c.solid(polygon("M-41 -27 L-14 -35 L14 -27 L41 -35 L41 29 L14 37 L-14 29 L-41 37"), m.PARCHMENT,
            4)
    c.fill(polygon("M-35 -22 L-14 -28 L14 -20 L35 -27 L35 24 L14 30 L-14 22 L-35 29"), "#52c5d8")
    c.solid(ellipse(-19, 10, 12, 10).rough(2, 17) | ellipse(17, -5, 14, 13).rough(2, 17), m.SAND, 3,
            1, 0)
    c.fill(polygon("M-14 -35 L14 -27 L14 37 L-14 29"), m.INK, 0.16)
    c.fill(union(circle(x, y, 2.3) for x, y in ((-20, 10), (-13, 5), (-6, 6), (1, 6), (7, 2))),
           m.INK)
    c.solid(stroke([(-8, -8), (8, 8)], 6).mirrored().at(18, -6), m.RED, 3, 1.2)


def _gear(c):
    c.solid((circle(0, 0, 30) | box(0, -32, 17, 18, 4).around(8)) - circle(0, 0, 11), m.STEEL, 6)
    c.solid(circle(0, 0, 15).edge(8), m.BRASS, 4)


def _coat(c):
    c.solid(stroke("M20 -25 Q34 -14 36 16", 17).mirrored(), m.RED, 7)
    c.solid(box(36, 20, 18, 10, 3).mirrored(), m.GOLD, 4)
    c.solid(polygon("M-22 -33 L22 -33 L20 6 L28 39 L-28 39 L-20 6"), m.RED, 9)
    c.solid(polygon("M-11 -34 L11 -34 L5 39 L-5 39"), m.CREAM, 4)
    c.solid(polygon("M9 -39 L23 -31 L16 -17 L5 -4").mirrored(), m.GOLD, 4)
    c.solid((circle(13, 8, 3) | circle(14, 21, 3)).mirrored(), m.GOLD, 3, 1)


def _shirt(c):
    body = polygon("M-12 -33 Q0 -20 12 -33 L28 -29 L43 -6 L29 4 L23 -5 L24 36 "
                   "L-24 36 L-23 -5 L-29 4 L-43 -6 L-28 -29")
    c.solid(body, m.WHITE, 8)
    c.fill(union(box(0, y, 100, 7) for y in (-14, 0, 14)) & body, m.BLUE.body, 0.85)
    c.solid(box(0, 31, 52, 11, 3), m.RED, 4)


def _hair(c):
    c.solid(ellipse(0, 10, 30, 30), m.SKIN, 14)
    c.fill(ellipse(11, 16, 3.5, 5).mirrored() | stroke("M-6 27 Q0 32 6 27", 2.4), m.INK)
    c.solid(polygon("M-32 18 Q-46 -12 -30 -26 L-36 -36 L-16 -34 L-8 -44 L4 -35 L24 -41 L24 -30 "
                    "Q46 -16 32 18 L24 -4 L14 4 L6 -8 L-8 4 L-12 -7 L-24 2"), m.ORANGE, 9)


def _advert(c):
    c.solid(box(0, 0, 84, 66, 13), m.PURPLE, 8)
    c.fill(union(box(x, y, 8, 6, 2) for x in range(-28, 29, 14) for y in (-24, 24)), m.CREAM.body)
    c.solid(polygon("M-8 -11 L13 0 L-8 11").grow(3), m.WHITE, 4)


def _padlock(c):
    c.solid(box(0, -8, 38, 58, 19).edge(10), m.STEEL)
    c.solid(box(0, 16, 64, 50, 11), m.GOLD, 8)
    c.fill(circle(0, 11, 7) | box(0, 21, 6, 17, 2), m.INK)


def _reticle(c, material):
    c.solid(circle(0, 0, 29).edge(8), material, 4)
    c.solid(polygon("M-8 -42 L8 -42 L0 -18").grow(1).around(4), m.CREAM, 4)
    c.solid(circle(0, 0, 6), material)


def _hand(c, reach=-40):
    """The fingertip is at (-11, reach)."""
    c.solid(box(6, 37, 40, 14, 4), m.RED, 4)
    for x, top in ((29, 2), (17, -4), (4, -8)):
        c.solid(stroke([(x, top), (x - 1, 14)], 13), m.WHITE, 6)
    palm = box(6, 18, 52, 28, 14) | stroke("M-33 2 Q-24 10 -14 22", 13, 16)
    c.solid(palm | stroke([(-11, reach + 3), (-11, 14)], 14, 16), m.WHITE, 7, shadow=0)


def _pressing_hand(c):
    c.solid(stroke([(0, -13), (0, -17)], 3, 5).around(8).at(-11, -27), m.GOLD, 2, 0, 0)
    _hand(c, -27)


def _pin(c, material=m.RED):
    c.solid(circle(0, -12, 29) | polygon("M-24 4 L24 4 L0 42"), material, 12)


def _fan(c):
    c.solid(polygon("M0 0 C-26 -22 -12 -46 8 -42 C24 -36 14 -14 0 0").around(4), m.BRASS, 8)
    c.solid(circle(0, 0, 10), m.STEEL, 9)


def _speaker(c):
    c.solid(polygon("M-38 -13 L-22 -13 L0 -32 L0 32 L-22 13 L-38 13").grow(2), m.GOLD, 8)
    c.solid(stroke(arc(19, -42, 42), 7) | stroke(arc(36, -46, 46), 7), m.WHITE, 4)


def _scroll(c):
    c.solid(box(0, 0, 58, 68), m.PARCHMENT, 6)
    c.fill(union(box(x, y, width, 4, 2) for x, y,
                 width in ((0, -15, 38), (0, -4, 38), (-8, 7, 22))), m.WOOD.body)
    c.solid(box(0, -33, 72, 15, 7) | box(0, 33, 72, 15, 7), m.OLD_PARCHMENT, 7)
    c.solid(circle(18, 18, 11).rough(1, 9), m.RED, 6)


EXCLAMATION = _piece(stroke([(0, -30), (0, 8)], 24, 13) | circle(0, 33, 9.5), m.GOLD, 10)
CHEVRON = _piece(stroke("M-12 -27 L15 0 L-12 27", 19), m.CREAM)
GREEN_ARROW = _piece(ARROW, m.GREEN)
NOTES = (ellipse(-22, 26, 15, 12) | ellipse(21, 18, 15, 12)
         | stroke("M-11 24 L-11 -27 L32 -36 L32 16", 8) | stroke("M-8 -20 L29 -28", 12))
HEART = polygon("M0 -18 C14 -48 52 -28 38 2 Q28 22 0 39 Q-28 22 -38 2 C-52 -28 -14 -48 0 -18")
DROP = polygon("M0 -43 C10 -22 30 -8 30 13 C30 50 -30 50 -30 13 C-30 -8 -10 -22 0 -43")
TURN_BACK = stroke(arc(29, -50, 215), 13) | polygon("M-42 -26 L-9 -38 L-12 -4").grow(1)

ICONS = {
    "icon_melee": _group((t.fist, 0, -2, 1.05, 12)),
    "icon_defense": _shield,
    "icon_sword": _group((t.cutlass, 0, 2, 1.02, 42)),
    "icon_gun": _pistol,
    "icon_fruit": _fruit,
    "icon_attack": _group((t.cutlass, 0, 2, 0.95, -42, True), (t.cutlass, 0, 2, 0.95, 42)),
    "icon_dash": _group((t.speed_lines, -6, 14, 0.8, 0), (_boot, 10, 2, 0.92, 14),
                        (_wing, 0, -10, 0.9, 8)),
    "icon_jump": _group((_piece(ellipse(0, 35, 30, 7), m.TEAL),),
                        (_piece(ARROW, m.CREAM), 0, -8, 0.95)),
    "icon_lock_on": partial(_reticle, material=m.RED),
    "icon_bag": _bag,
    "icon_map": _map,
    "icon_shop": t.gem,
    "icon_settings": _gear,
    "icon_hat": t.tricorn,
    "icon_coat": _coat,
    "icon_body": _shirt,
    "icon_hair": _hair,
    "icon_helm": t.helm,
    "icon_fan": _fan,
    "icon_boat": _group((t.ship, 0, 3, 0.92)),
    "icon_boat_in": _group((t.ship, 4, 2, 0.88), (GREEN_ARROW, -27, -20, 0.5, 150)),
    "icon_boat_out": _group((t.anchor, -4, 0, 0.95), (_piece(ARROW, m.ORANGE), 28, -22, 0.5, 40)),
    "icon_coin": t.coin,
    "icon_chest": t.hoard,
    "icon_ad": _advert,
    "icon_star": t.star_piece,
    "icon_star_grey": partial(t.star_piece, material=m.STONE),
    "icon_exp": partial(t.star_piece, material=m.GREEN),
    "icon_heart": _piece(HEART, m.RED, 22),
    "icon_mana": _piece(DROP, m.BLUE, 22),
    "icon_skull": _group((t.skull, 0, 0, 1.3)),
    "icon_padlock": _padlock,
    "icon_music": _piece(NOTES, m.GOLD, 6),
    "icon_sound": _speaker,
    "icon_scroll": _scroll,
    "icon_check": _piece(stroke("M-30 2 L-9 25 L31 -25", 19), m.GREEN),
    "icon_plus": _piece(box(0, 0, 70, 22, 8).around(4), m.CREAM),
    "icon_cross": _piece(box(0, 0, 80, 21, 9).turn(45).mirrored(), m.CREAM),
    "icon_reset": _piece(TURN_BACK, m.CREAM, 6),
    "icon_right": CHEVRON,
    "icon_left": _group((CHEVRON, 0, 0, 1, 180)),
    "icon_up": _group((CHEVRON, 0, 0, 1, -90)),
    "icon_down": _group((CHEVRON, 0, 0, 1, 90)),
    "icon_notice": _group((_piece(circle(0, 0, 38), m.RED, 20),), (EXCLAMATION, 0, 0, 0.6)),
    "quest_mark": EXCLAMATION,
    "quest_marker": _group((partial(_pin, material=m.BLUE),), (EXCLAMATION, 0, -9, 0.52)),
    "map_marker": _group((_pin,), (t.skull, 0, -11, 0.62)),
    "lock_hard": partial(_reticle, material=m.RED),
    "lock_soft": _piece(stroke("M-14 -34 L-34 -34 L-34 -14", 9).around(4), m.GOLD, 4),
    "hand_point": _hand,
    "hand_press": _pressing_hand,
}


def _icon(draw):
    c = Canvas(112, 112, 1.25)
    c.put(draw, 0, -2, 1.06)
    c.outline(2.2)
    c.drop_shadow(3)
    return c.sprite()


def sprites():
    return {name: _icon(draw) for name, draw in ICONS.items()}
