"""A round picture for every skill; each fighting style has its own colour."""

from . import materials as m
from . import things as t
from .canvas import Canvas, radial
from .shapes import circle, ellipse, polygon, stroke

RADIUS = 48


def _ground(c):
    c.solid(ellipse(0, 52, 62, 24), m.ROCK, 6)
    c.fill(stroke("M0 28 L-6 35 L2 40 L-3 50", 4, 1)
           | stroke("M8 28 L20 35 L24 44", 3, 1).mirrored(), m.INK)


def _rocket_fist(c):
    c.put(t.flame, 0, 24, 0.9)
    c.put(lambda c: t.fist(c, m.STEEL), 0, -6, 0.78)


# Each picture is a list of (drawing, x, y, scale, turn), back to front.
STYLES = {
    "hand": (m.ORANGE, [
        [(t.burst, 10, -12, 0.8, 0), (t.fist, -3, 4, 0.85, 25)],
        [(t.crescent, 4, 0, 0.95, 0), (t.speed_lines, -10, 0, 0.8, 0), (t.fist, 7, 0, 0.68, 90)],
        [(t.burst, 0, 24, 0.95, 0), (_ground, 0, 0, 1, 0), (t.fist, 0, -5, 0.78, 180)]]),
    "cutlass": (m.BLUE, [
        [(t.burst, 14, -16, 0.62, 0), (t.cutlass, 0, 1, 0.9, 38)],
        [(t.speed_lines, 4, -16, 0.85, 0), (t.speed_lines, 12, 26, 0.6, 0),
         (t.cutlass, -1, 3, 0.86, 86)],
        [(t.crescent, -44, 16, 0.55, -20), (t.crescent, -26, 9, 0.8, -20),
         (t.crescent, -6, 2, 1.08, -20)]]),
    "katana": (m.PURPLE, [
        [(t.burst, 0, -6, 0.6, 0), (t.katana, 2, 0, 0.86, -36), (t.katana, 0, 0, 0.86, 44)],
        [(t.crescent, 4, -2, 0.95, -20), (t.katana, -4, -10, 0.74, 74),
         (t.katana, 0, 17, 0.74, 74)],
        [(t.twister, 0, 2, 0.95, 0), (t.katana, 0, 2, 0.74, -52), (t.katana, 0, 2, 0.74, 60)]]),
    "rocket": (m.RED, [
        [(_rocket_fist, 4, -4, 0.92, 48)],
        [(t.burst, 22, -20, 0.5, 0), (t.rocket, -1, 1, 0.86, 55)],
        [(t.burst, 0, 26, 1, 0), (_ground, 0, 0, 1, 0), (t.rocket, 2, -6, 0.74, 190)]]),
    "spin": (m.TEAL, [
        [(t.swirl, 0, 0, 0.98, 0)],
        [(t.speed_lines, -6, 6, 0.85, 0), (t.twister, 9, 2, 0.85, 20)],
        [(t.burst, 0, 0, 1.05, 0), (lambda c: t.swirl(c, m.BLUE), 0, 0, 0.66, 40)]]),
}


def _disc(material, layers):
    c = Canvas(100, 100, 1.6)
    disc = circle(0, 0, RADIUS)
    c.fill(disc, radial(RADIUS + 4, material.light, material.body, material.shade))
    c.fill(polygon("M0 0 L-8 -60 L8 -60").around(12), "#ffffff", 0.13)
    for layer in layers:
        c.put(*layer)
    c.clip(disc)
    c.fill(disc.edge(3), m.INK)
    return c.sprite()


def sprites():
    return {f"skill_{style}_{slot}": _disc(material, layers)
            for style, (material, pictures) in STYLES.items()
            for slot, layers in zip(("attack", "first", "second"), pictures)}
