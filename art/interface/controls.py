"""What a finger presses or watches: buttons, tabs, switches, sticks and bars."""

from . import materials as m
from . import things as t
from .canvas import Canvas, radial, vertical
from .shapes import box, circle, ellipse, polygon, star, stroke

BUTTONS = {"green": m.GREEN, "red": m.RED, "blue": m.BLUE, "gold": m.ORANGE, "grey": m.STONE,
           "wood": m.WOOD}
BARS = {"red": m.RED, "blue": m.BLUE, "green": m.GREEN, "gold": m.GOLD}


def _button(material):
    c = Canvas(200, 104)
    side = box(0, -2, 188, 90, 24)
    c.fill(side.grow(4), m.INK)
    c.fill(side, material.shade)
    c.solid(box(0, -7, 188, 80, 24), material, 7, 0, 0)
    c.fill(box(0, -26, 170, 30, 14), "#ffffff", 0.3 * material.gloss)
    c.fill(ellipse(0, 0, 8, 4).turn(-32).at(-75, -33), "#ffffff", material.gloss)
    c.drop_shadow(3)
    return c.sprite(36, 36)


def _rim(c):
    c.solid(circle(0, 0, 69).edge(11), m.BRASS, 5, 3, 4)


def _round_button(material):
    c = Canvas(168, 168)
    c.solid(circle(0, 0, 66), material, 26)
    _rim(c)
    c.drop_shadow(4)
    return c.sprite()


def _skill_rim():
    """Goes over a skill's picture, which should be 0.82 of its size."""
    c = Canvas(168, 168, 1.3)
    _rim(c)
    for turn in range(45, 360, 90):
        with c.placed(turn=turn):
            c.put(t.rivet, 0, -69, 1.2)
    return c.sprite()


def _portrait_rim():
    c = Canvas(176, 176, 1.2)
    t.rope_ring(c, 78, 13)
    c.solid(circle(0, 0, 68).edge(8), m.BRASS, 4, 2.5)
    return c.sprite()


def _badge():
    c = Canvas(84, 84, 1.3)
    c.solid(star(10, 36, 30).grow(2), m.GOLD, 5, 2.5)
    c.solid(circle(0, 0, 26), m.NAVY, 6, 1.5, sunken=True)
    return c.sprite()


def _tab(material):
    c = Canvas(200, 96)
    c.solid(box(0, -2, 188, 82, 17), material, 7, 3.5)
    c.drop_shadow(3)
    return c.sprite(28, 28)


def _groove(width, height, material):
    """The hollow that a bar, a slider or a switch runs in."""
    c = Canvas(width, height, 1.5)
    pill = box(0, 0, width - 6, height - 6, height / 2 - 3)
    c.solid(pill, m.BRASS, 3, 2.5)
    c.solid(pill.grow(-4.5), material, 7, 1.2, sunken=True)
    return c.sprite(height / 2)


def bar_back():
    return _groove(120, 42, m.DARK_WOOD)


def bar_fill(name):
    return _bar_fill(BARS[name])


def _bar_fill(material):
    c = Canvas(64, 28, 1.5)
    c.fill(box(0, 0, 64, 28, 13), vertical(-20, 20, material.light, material.body, material.shade))
    c.fill(box(0, -7, 50, 6, 3), "#ffffff", 0.45)
    return c.sprite(14)


def _knob(material):
    c = Canvas(140, 140)
    c.solid(circle(0, -2, 60), m.BRASS, 8, 3.5)
    c.solid(circle(0, -2, 46), material, 34, 2)
    c.drop_shadow(4)
    return c.sprite()


def _stick_base():
    c = Canvas(320, 320)
    c.fill(circle(0, 0, 146), radial(146, "#123a5c", "#0b1f38"), 0.36)
    c.fill(star(4, 92, 20).turn(45) | circle(0, 0, 96).edge(2), "#ffffff", 0.16)
    c.solid(polygon("M0 -129 L15 -110 L-15 -110").grow(2).around(4), m.CREAM, 4, 2, 0)
    t.rope_ring(c, 148, 15)
    return c.sprite()


def _stick_range():
    c = Canvas(320, 320, 0.8)
    c.fill(circle(0, 0, 152), radial(152, "#0b1f38", "#0b1f38", "#5fd8ff"), 0.3)
    c.fill(circle(0, 0, 152).edge(5), "#d9f7ff", 0.9)
    return c.sprite()


def _aim_arrow():
    """Lies on the ground and points up the picture."""
    c = Canvas(128, 384)
    arrow = polygon("M0 -180 L54 -104 L24 -110 L14 184 L-14 184 L-24 -110 L-54 -104")
    c.fill(arrow, vertical(-180, 180, "#ffffff", "#5fd8ff", "#2b93ee"), 0.75)
    c.fill(arrow.edge(5), "#ffffff")
    for y in (-60, 0, 60):
        c.fill(stroke("M-11 10 L0 -3 L11 10", 6).at(0, y), "#ffffff", 0.9)
    return c.sprite()


def sprites():
    return {
        **{f"button_{name}": _button(material) for name, material in BUTTONS.items()},
        **{f"round_{name}": _round_button(material)
           for name, material in {**BUTTONS, "navy": m.NAVY}.items()},
        **{f"bar_{name}": _bar_fill(material) for name, material in BARS.items()},
        "bar_back": bar_back(),
        "switch_off": _groove(150, 72, m.DARK_WOOD),
        "switch_on": _groove(150, 72, m.GREEN),
        "skill_rim": _skill_rim(),
        "portrait_rim": _portrait_rim(),
        "badge": _badge(),
        "tab": _tab(m.DARK_WOOD),
        "tab_selected": _tab(m.BRASS),
        "knob": _knob(m.CREAM),
        "stick_handle": _knob(m.TEAL),
        "stick_handle_held": _knob(m.GOLD),
        "stick_base": _stick_base(),
        "stick_range": _stick_range(),
        "aim_arrow": _aim_arrow(),
    }
