"""The large pictures: loading screen, logo, sea chart, island views, ad cards and app icon."""

from . import controls
from . import materials as m
from . import things as t
from .canvas import Canvas, radial
from .isles import ISLES, bush, jungle, palm, sea_and_sky, starter, village, wavelet
from .panels import ribbon
from .shapes import box, circle, ellipse, glyphs, polygon, star, stroke, union

# Where each island's middle lies on the chart; north (up) is the world's +z.
CHART_PLACES = {"starter": (0, 190), "jungle": (-235, -120), "village": (245, -110)}


def _sailing_ship(c):
    c.fill(ellipse(-8, 38, 62, 7), "#063f86", 0.4, 3)
    t.ship(c)
    foam = union(circle(x, 39 + x % 3, 4 + x % 2) for x in range(-34, 32, 5))
    c.solid(foam | stroke("M-30 40 Q-50 43 -78 39", 7, 0.5), m.CLOUD, 3, 0, 0)


def loading():
    """Wider than any screen; the middle 1440 units hold all that matters."""
    c = Canvas(2400, 1080, 0.84)
    sea_and_sky(c, 2400, 1080, 70)
    c.put(jungle, -500, 100, 1.3)
    c.put(village, 560, 104, 1.25)
    c.put(starter, 90, 112, 0.8)
    c.put(_sailing_ship, -210, 205, 3.3, -3)
    for flip in (False, True):
        with c.placed(flip=flip):
            beach = ellipse(1120, 580, 620, 200).rough(7, 260)
            c.fill(beach.grow(50), "#7df0dc", 0.8, 40)
            c.fill(beach.grow(16).rough(6, 110), "#ffffff", 0.9)
            c.solid(beach, m.SAND, 40, 0, 0)
            c.put(palm, 1150, 470, 4.2, 4, flip=True)
            c.put(palm, 940, 480, 2.9, -2, flip=True)
            c.put(bush, 1040, 540, 3.4)
    c.put(t.hoard, 770, 425, 2.1, -5)
    c.put(t.anchor, -790, 420, 1.8, -18)
    return c.sprite()


def _word(c, text, size, advance, material):
    """Fat capitals that rock a little along an arch."""
    letters = []
    for index, letter in enumerate(text):
        x = sum(advance[:index]) - sum(advance) / 2
        letters.append(glyphs(letter, size).grow(size * 0.036).turn(x / 42).at(x, x * x / 3600))
    whole = union(letters)
    c.fill(whole.grow(12) | whole.grow(12).at(0, 14) | box(0, 16, sum(advance), size * 0.7), m.INK)
    c.fill(whole.grow(3).at(0, 11) | whole.grow(3), material.shade)
    for letter in letters:
        c.solid(letter, material, 10, 0, 0)


def _emblem(c):
    c.put(t.helm, 0, -130, 4.1)
    c.put(t.cutlass, -250, 10, 3.3, -62, flip=True)
    c.put(t.cutlass, 250, 10, 3.3, 62)
    c.put(lambda c: ribbon(c, m.RED, 230), 0, 204, 1.15)
    with c.placed(0, -138):
        _word(c, "THREE", 160, (130, 136, 124, 118), m.CREAM)
    with c.placed(0, 34):
        _word(c, "ISLES", 205, (108, 132, 142, 138), m.GOLD)
    for index, letter in enumerate("三岛奇航"):
        c.solid(glyphs(letter, 58, "Noto Sans CJK SC").at(index * 84 - 126, 194), m.CREAM, 2, 4)
    c.put(t.sparkle, 215, -10, 2.4)


def logo():
    c = Canvas(900, 630)
    c.put(_emblem, 0, 26)
    c.outline(5)
    c.drop_shadow(9)
    return c.sprite()


def _compass(c):
    c.fill(circle(0, 0, 44).edge(3) | circle(0, 0, 36).edge(1.5), m.DARK_WOOD.body)
    c.solid(star(4, 44, 11).turn(45), m.CREAM, 6)
    c.solid(star(4, 66, 14), m.BRASS, 9)
    c.solid(polygon("M0 -66 L10 -10 L0 0 L-10 -10"), m.RED, 5, 1, 0)


def chart():
    c = Canvas(1000, 720)
    sheet = box(0, -3, 976, 692, 14).rough(4, 90)
    sea = box(0, -3, 916, 632, 40).rough(3, 150)
    c.solid(sheet, m.OLD_PARCHMENT, 5, 3)
    c.fill(sea, radial(620, "#6fd3d6", "#4bb7d0", "#3389b8"))
    grid = union([box(x, 0, 2, 720) for x in range(-375, 376, 125)]
                 + [box(0, y, 1000, 2) for y in range(-250, 251, 125)])
    c.fill(grid & sea, "#ffffff", 0.16)
    c.fill(sea.edge(4), m.DARK_WOOD.body)
    for x, y in ((-380, 60), (-300, 130), (10, -240), (40, -60), (390, 70), (300, 270), (-190, 285),
                 (400, -260), (-400, -250)):
        c.put(wavelet, x, y)
    with c.placed(0, 20):
        c.fill(circle(0, 0, 190).edge(7) & polygon("M0 0 L-11 -220 L11 -220").around(36),
               m.RED.body)
    for name, (x, y) in CHART_PLACES.items():
        c.put(ISLES[name], x, y + 55, 0.8)
    c.put(_compass, -350, 215, 1.1)
    c.put(_sailing_ship, 350, 160, 1.1, flip=True)
    c.drop_shadow(6)
    return c.sprite()


def _view(width, height, *layers):
    """A framed look out to sea; layers are (drawing, x, y, scale, turn)."""
    c = Canvas(width, height)
    sea_and_sky(c, width, height, height * 0.16)
    for layer in layers:
        c.put(*layer)
    frame = box(0, 0, width - 16, height - 16, 22)
    c.clip(frame)
    c.solid(frame.edge(9), m.BRASS, 4, 3, 4)
    return c.sprite()


def loading_page():
    """All that the loading screen shows, so that the game can let the page go once it is on."""
    return {"loading": loading(), "logo": logo(),
            "loading_bar_back": controls.bar_back(), "loading_bar_gold": controls.bar_fill("gold")}


def pictures():
    return {
        "chart": chart(),
        **{f"island_{name}": _view(520, 330, (draw, 0, 102, 1.04)) for name, draw in ISLES.items()},
        "ad_voyage": _view(660, 400, (village, 190, 76, 0.6), (_sailing_ship, -70, 36, 3, -4)),
        "ad_treasure": _view(660, 400, (starter, -40, 120, 1.4), (t.hoard, 170, 90, 2.2, 6)),
    }


def app_icon():
    c = Canvas(128, 128, 2)
    sea_and_sky(c, 128, 128, 26)
    c.put(_sailing_ship, -2, 6, 1.02, -4)
    frame = box(0, 0, 120, 120, 26)
    c.clip(frame)
    c.solid(frame.edge(5), m.BRASS, 2.5, 1.4)
    return c.image()
