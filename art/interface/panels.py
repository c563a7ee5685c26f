"""What screens are built on: windows, boards, scrolls, ribbons, item frames and soft lights."""

from . import materials as m
from . import things as t
from .canvas import Canvas, radial, vertical
from .shapes import box, circle, polygon, star, stroke

RARITIES = {"common": m.STONE, "uncommon": m.GREEN, "rare": m.BLUE, "legendary": m.ORANGE}
TIERS = {"common": m.GREEN, "rare": m.BLUE, "epic": m.PURPLE}
CORNERS = ((0, False), (0, True), (180, False), (180, True))


def _in_corners(c, draw):
    """Repeats a drawing of the upper left corner in the other three."""
    for turn, flip in CORNERS:
        c.put(draw, turn=turn, flip=flip)


def _bracket(c, x, y, size):
    """A riveted brass plate whose outer corner is at (x, y)."""
    with c.placed(x, y, size / 80):
        plate = (box(40, 40, 80, 80, 22) - box(90, 90, 104, 104, 16)
                 - circle(88, 19, 13) - circle(19, 88, 13))
        c.solid(plate, m.BRASS, 7, 3, 4)
        for place in ((21, 21, 1.5), (56, 19), (19, 56)):
            c.put(t.rivet, *place)


def _window():
    c = Canvas(1000, 720)
    frame = box(0, -4, 968, 684, 30)
    opening = box(0, -4, 904, 620, 12)
    c.solid(opening.grow(4), m.DARK_WOOD, line=0)
    sheet = opening.grow(-5).rough(2.2, 70)
    c.solid(sheet, m.PARCHMENT, 3, 1)
    c.fill(sheet.edge(14) & sheet, m.PARCHMENT.shade, 0.5, 32, atop=True)
    c.clip(frame)
    c.solid(frame - opening, m.WOOD, 9, 4, 7)
    with c.placed(0, -4):
        _in_corners(c, lambda c: _bracket(c, -490, -348, 88))
    c.drop_shadow(7)
    return c.sprite(104, 108)


def _board(material):
    c = Canvas(420, 200)
    c.solid(box(0, -3, 404, 180, 20), material, 8, 4)
    with c.placed(0, -3):
        _in_corners(c, lambda c: c.put(t.rivet, -184, -72))
    c.drop_shadow(4)
    return c.sprite(38, 40)


def _sheet(material, sunken=False):
    c = Canvas(240, 120)
    if sunken:
        c.fill(box(0, 1, 238, 118, 21), material.light, 0.7)
        c.solid(box(0, -1, 234, 114, 19), material, 9, 0, sunken=True)
    else:
        c.solid(box(0, -2, 228, 106, 16), material, 5, 3)
        c.drop_shadow(3)
    return c.sprite(28, 28)


def _plate():
    """Dark glass in a brass rim: white text reads on it over any scenery."""
    c = Canvas(160, 64, 1.5)
    pill = box(0, 0, 150, 54, 25)
    c.fill(pill, vertical(-27, 27, "#170c08", "#3a2213"), 0.86)
    c.solid(pill.edge(4), m.BRASS, 2, 2, 0)
    return c.sprite(31, 31)


def _shade():
    c = Canvas(64, 64)
    c.fill(box(0, 0, 62, 62, 16), m.INK, 0.68)
    return c.sprite(18, 18)


def _selection():
    c = Canvas(120, 120)
    band = box(0, 0, 100, 100, 19)
    c.fill(band.edge(14), "#ff9d1c", 0.9, 3)
    c.solid(band.edge(8), m.GOLD, 4, 2, 0)
    return c.sprite(36, 36)


def _scroll_paper():
    c = Canvas(600, 400)
    sheet = box(0, -3, 700, 376).rough(3, 85)
    c.solid(sheet, m.PARCHMENT, 4, 3)
    c.fill(sheet.edge(10) | box(300, 0, 30, 400).mirrored(), m.PARCHMENT.shade, 0.5, 26, atop=True)
    c.drop_shadow(4)
    return c.sprite(48, 44)


def _scroll_rod():
    c = Canvas(80, 400)
    for turn in (0, 180):
        with c.placed(turn=turn):
            c.solid(box(0, -166, 20, 30), m.DARK_WOOD, 9, 3)
            c.solid(circle(0, -180, 15), m.BRASS, 14, 3)
            c.solid(box(0, -157, 68, 16, 7), m.WOOD, 7, 3)
    c.solid(box(0, 0, 56, 300, 7), m.PARCHMENT, 26, 3)
    return c.sprite(0, 84)


def ribbon(c, material, half_width):
    tail = polygon("M-56 -24 L46 -24 L24 12 L46 48 L-56 48").at(half_width, 0)
    c.solid(tail.mirrored(), material, 6, 4)
    c.fill(tail.mirrored(), m.INK, 0.22)
    c.fill(polygon("M-56 48 L-56 20 L-14 28").at(half_width, 0).mirrored(), m.INK, 0.8)
    c.solid(box(0, -9, 2 * half_width - 24, 80, 9), material, 9, 4, 4)
    c.fill(box(0, -38, 2 * half_width - 44, 3, 1) | box(0, 20, 2 * half_width - 44, 3, 1),
           m.GOLD.body)


def _ribbon(material):
    c = Canvas(440, 120)
    c.put(lambda c: ribbon(c, material, 164), 0, -2)
    c.drop_shadow(4)
    return c.sprite(120)


def _rays(c, reach, opacity):
    c.fill(polygon([(0, 0), (-reach / 8, -reach), (reach / 8, -reach)]).around(12), "#ffffff",
           opacity, atop=True)


def _frame(material, rim):
    """The tile behind an item."""
    c = Canvas(144, 144, 2)
    face = box(0, 0, 130, 130, 20)
    c.fill(face, radial(92, material.light, material.body, material.shade))
    _rays(c, 100, 0.1)
    c.solid(face.grow(-2).edge(9), rim, 4, 2.5, 4)
    if rim is m.GOLD:
        _in_corners(c, lambda c: c.solid(star(4, 12, 6).at(-57, -57), m.RED, 5, 2))
    return c.sprite()


def _card(material):
    """A bundle's place in the shop's grid."""
    c = Canvas(240, 260)
    face = box(0, -2, 226, 244, 22)
    with c.placed(0, -30):
        c.fill(face.at(0, 30), radial(170, material.light, material.body, material.shade))
        _rays(c, 220, 0.12)
    c.solid(face.grow(-2).edge(8), m.BRASS, 4, 3, 4)
    c.drop_shadow(3)
    return c.sprite()


def _light(size, draw):
    c = Canvas(size, size)
    draw(c)
    return c.sprite()


def _sunburst(c):
    c.fill(circle(0, 0, 76), "#ffffff", 1, 50)
    c.clip(polygon("M0 0 L-20 -130 L20 -130").around(12))
    c.fill(circle(0, 0, 40), "#ffffff", 0.8, 40)


def _divider():
    c = Canvas(400, 20)
    c.fill(stroke([(18, 0), (196, 0)], 5, 1).mirrored() | star(2, 8, 10), m.WOOD.body, 0.8)
    return c.sprite()


def sprites():
    return {
        "window": _window(),
        "panel_wood": _board(m.WOOD),
        "panel_dark_wood": _board(m.DARK_WOOD),
        "panel_parchment": _sheet(m.PARCHMENT),
        "panel_inset": _sheet(m.OLD_PARCHMENT, sunken=True),
        "panel_inset_dark": _sheet(m.DARK_WOOD, sunken=True),
        "plate": _plate(),
        "shade": _shade(),
        "selection": _selection(),
        "scroll_paper": _scroll_paper(),
        "scroll_rod": _scroll_rod(),
        "ribbon_red": _ribbon(m.RED),
        "ribbon_blue": _ribbon(m.BLUE),
        "divider": _divider(),
        **{f"frame_{name}": _frame(material, m.GOLD if name == "legendary" else material)
           for name, material in RARITIES.items()},
        **{f"card_{name}": _card(material) for name, material in TIERS.items()},
        "white": _light(8, lambda c: c.fill(box(0, 0, 16, 16), "#ffffff")),
        "circle": _light(160, lambda c: c.fill(circle(0, 0, 79), "#ffffff")),
        "ring": _light(160, lambda c: c.fill(circle(0, 0, 74).edge(9), "#ffffff")),
        "glow": _light(128, lambda c: c.fill(circle(0, 0, 34), "#ffffff", 1, 30)),
        "rays": _light(256, _sunburst),
        "spotlight": _light(256, lambda c: c.fill(box(0, 0, 300, 300) - circle(0, 0, 112),
                                                  "#ffffff", 1, 12)),
    }
