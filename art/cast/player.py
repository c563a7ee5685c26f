"""The player's wardrobe: six bodies, six hair styles, three hats and two accessories."""

from functools import cache

from cast import body, hair, hats
from cast.body import Torso
from cast.figure import Figure
from cast.head import Head
from cast.shade import shaded
from cast.shapes import oval
from cast.skeleton import Build
from kit.mesh import polygon
from kit.palette import (BLACK, BLUE, CANVAS, GOLD, IRON, NAVY, ORANGE, PURPLE, RED, SKIN,
                         SKIN_DARK, SKIN_TAN, TEAL, WHITE, WOOD, WOOD_DARK, YELLOW, rgb)

BUILD = Build()
_BROWN, _GINGER, _SILVER = rgb("#7d4526"), rgb("#e0702a"), rgb("#c9cfe6")
_ROSE, _SOOT, _BLOND = rgb("#ee5f86"), rgb("#3a2c33"), rgb("#ffcf4a")


def _start(skin, face):
    figure, head = Figure(BUILD), Head(skin)
    figure.add("head", head.skull(), head.ears(), head.nose(), *face(head))
    return figure, Torso(figure)


def _deckhand():
    figure, torso = _start(SKIN, lambda head: [
        head.eyes(rgb("#2f9fd8")), head.brows(_BROWN * 0.6, 1.5), head.grin(smirk=1.5),
        head.cheeks()])
    torso.dress((-1, NAVY), (0.15, WHITE))
    torso.coat(TEAL, GOLD)
    torso.anchor(WHITE)
    torso.sash(RED)
    torso.kerchief(ORANGE)
    body.arms(figure, SKIN, WHITE, trim=WHITE)
    body.hands(figure, SKIN)
    body.legs(figure, NAVY, WOOD_DARK, 0.62, trim=WOOD)
    body.feet(figure, WOOD_DARK)
    return figure


def _northerner():
    figure, torso = _start(SKIN, lambda head: [
        head.eyes(rgb("#49b070"), lid=0.75, slant=0.2), head.brows(_GINGER * 0.7, 4, 17, 1.4),
        head.grin(18, 15), head.stroke([(34, -20), (58, -15)], [0.012, 0.004], BLUE, 0.004, 3),
        head.stroke([(-34, -20), (-58, -15)], [0.012, 0.004], BLUE, 0.004, 3)])
    moss = rgb("#4f8a4a")
    torso.dress((-1, WOOD_DARK), (0.15, moss))
    torso.belt(BLACK)
    torso.strap(WOOD_DARK, 0.012)
    torso.band(0.82, 1.0, CANVAS, 0.06)
    body.shoulder_pads(figure, CANVAS, 0.12)
    body.arms(figure, SKIN, None, 0.86, (0.078, 0.066), trim=IRON)
    body.hands(figure, SKIN)
    body.legs(figure, WOOD_DARK, WOOD, 0.62, trim=CANVAS)
    body.feet(figure, WOOD)
    return figure


def _duellist():
    pale = rgb("#f8d9c0")
    figure, torso = _start(pale, lambda head: [
        head.eyes(rgb("#b060e8"), lid=0.5, slant=0.15), head.brows(_SILVER * 0.4, 3, 15),
        head.smile(11, 3, -33, smirk=2.5), head.scar(-40, -22)])
    plum = PURPLE * 0.45
    torso.dress((-1, BLACK), (0.15, CANVAS))
    torso.coat(plum, _SILVER, hem=-0.4, gap=(48, 16, 36))
    torso.collar(RED * 0.7)
    torso.belt(BLACK)
    body.arms(figure, pale, plum, 0.86, trim=_SILVER)
    body.hands(figure, WHITE)
    body.legs(figure, BLACK * 1.6, BLACK, 0.62)
    body.feet(figure, BLACK, sole=IRON)
    return figure


def _corsair():
    figure, torso = _start(SKIN, lambda head: [
        head.eyes(rgb("#28c0a8"), size=1.06, lashes=True),
        head.brows(_ROSE * 0.5, v=22, weight=0.7), head.grin(10, 11, -31), head.cheeks()])
    torso.dress((-1, WHITE), (0.15, BLACK), (0.6, WHITE))
    torso.coat(RED, GOLD, hem=-0.28, gap=(42, 30, 46))
    torso.buttons(10, (0.3, 0.42, 0.54))
    body.arms(figure, SKIN, RED, 0.8, (0.068, 0.054), trim=WHITE)
    body.hands(figure, SKIN)
    body.legs(figure, WHITE, WOOD_DARK, 0.42, (0.095, 0.064), trim=WOOD_DARK)
    body.feet(figure, WOOD_DARK, 0.92)
    return figure


def _navigator():
    figure, torso = _start(SKIN_DARK * 1.25, lambda head: [
        head.eyes(rgb("#e8a030"), lid=0.8), head.brows(_SOOT, 1, 18, 1.2), head.grin(18, 13),
        head.earring()])
    torso.dress((-1, CANVAS), (0.15, SKIN_DARK * 1.25))
    torso.coat(ORANGE, NAVY, gap=(40, 32, 44))
    torso.sash(TEAL)
    torso.wear(torso.stroke([(-36, 0.95), (0, 0.68), (36, 0.95)], [0.008], GOLD, 0.008),
               torso.pinned(polygon(oval(0, 0, 0.04), GOLD), 0, 0.62, 0.012))
    body.arms(figure, SKIN_DARK * 1.25, None, 0.88, (0.076, 0.062), trim=GOLD)
    body.hands(figure, SKIN_DARK * 1.25)
    body.legs(figure, CANVAS, SKIN_DARK * 1.25, 0.8, (0.125, 0.08))
    body.feet(figure, RED * 0.7)
    return figure


def _admiral():
    figure, torso = _start(SKIN_TAN, lambda head: [
        head.eyes(rgb("#f06030"), lid=0.8, slant=0.2), head.brows(_BLOND * 0.45, 4, 18, 1.2),
        head.grin(16, 12, smirk=-2)])
    torso.dress((-1, WHITE), (0.15, BLUE))
    torso.coat(WHITE, GOLD, hem=-0.4, gap=(46, 20, 34))
    torso.buttons(0, (0.4, 0.56, 0.72))
    torso.anchor(GOLD)
    torso.band(0.1, 0.25, RED)
    body.shoulder_pads(figure, YELLOW)
    body.arms(figure, SKIN_TAN, WHITE, 0.86, trim=GOLD)
    body.hands(figure, SKIN_TAN)
    body.legs(figure, WHITE, NAVY, 0.58)
    body.feet(figure, NAVY, sole=GOLD)
    return figure


# Each set's body, hair style and hair colour.
SETS = {
    "default": (_deckhand, hair.tousled, _BROWN),
    "torvek": (_northerner, hair.braided, _GINGER),
    "malrik": (_duellist, hair.swept, _SILVER),
    "quessa": (_corsair, hair.pigtails, _ROSE),
    "dravin": (_navigator, hair.dreadlocks, _SOOT),
    "solmar": (_admiral, hair.mane, _BLOND),
}
HATS = {"brimlow": hats.tricorn, "booshi": hats.octopus, "twoface": hats.jester_cap}


@cache
def bodies():
    """The finished figure of each set."""
    return {name: make().finish() for name, (make, _, _) in SETS.items()}


@cache
def headwear():
    """Everything that can sit on the head, by node name, in the head's frame."""
    head = Head(SKIN)
    pieces = {"hair_" + name: style(head, color) for name, (_, style, color) in SETS.items()}
    pieces.update({"hat_" + name: make(head) for name, make in HATS.items()})
    pieces["item_hat_bandanna"] = hats.bandanna(head)
    return {name: shaded(piece, head.skull()) for name, piece in pieces.items()}
