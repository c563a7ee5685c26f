"""The human enemies."""

from cast import body, hair, hats, weapons
from cast.body import Torso, stripes
from cast.figure import Figure
from cast.head import INK, Head
from cast.shapes import banded, horn
from cast.skeleton import ANKLE_HEIGHT, Build
from kit.palette import (BLACK, BLUE, CANVAS, GOLD, IRON, NAVY, PURPLE, RED, SKIN, SKIN_TAN, STEEL,
                         WHITE, WOOD, WOOD_DARK, YELLOW, rgb)

_GLARE = {"lid": 0.42, "slant": 0.5, "pupil": 0.62}
_RUST, _COAL = rgb("#b5502a"), rgb("#33282e")


def swabbie():
    """Lanky and long-nosed, in a striped shirt."""
    figure, head = Figure(Build(shoulders=0.205, torso=0.54, head=1.05)), Head(SKIN, 0.29, 0.31,
                                                                               0.29, 0)
    figure.add("head", head.skull(50, _COAL), head.ears(1.35),
               head.nose((0.045, 0.045, 0.095), -15, 0.5),
               head.eyes(INK, **_GLARE), head.brows(_RUST * 0.6, 7, 14, 1.4),
               head.snarl(17), head.earring(), hats.headscarf(head, RED))
    torso = Torso(figure, 0.185, 0.175, 0.19)
    torso.dress((-1, WOOD), *stripes(0.15, 1, 7, RED, WHITE))
    torso.belt(BLACK)
    body.arms(figure, SKIN, WHITE, 0.3, (0.06, 0.052), trim=RED)
    body.hands(figure, SKIN)
    body.legs(figure, WOOD, SKIN, 0.6, (0.095, 0.05), trim=WOOD)
    body.feet(figure, BLACK * 1.5, 1.05, WOOD_DARK)
    return figure


def bruiser():
    """Round as a barrel, with an eye patch and a belaying pin."""
    figure = Figure(Build(shoulders=0.32, torso=0.6, stance=0.15, fist=0.12, head=1.0), 1.1)
    head = Head(SKIN_TAN, 0.32, 0.29, 0.3, 0.2)
    figure.add("head", head.skull(), head.ears(), head.nose((0.065, 0.05, 0.05), red=0.6),
               head.eye(INK, **_GLARE), head.eyepatch(), head.brows(_COAL, 7, 16, 1.7),
               head.beard(_COAL, 0.07), head.snarl(16, -34, 0.004), head.earring(),
               head.scar(22, 46))
    torso = Torso(figure, 0.31, 0.37, 0.31)
    torso.dress((-1, NAVY), (0.12, SKIN_TAN))
    torso.coat(BLUE, CANVAS, gap=(58, 40, 44))
    torso.sash(YELLOW)
    torso.anchor(CANVAS)
    body.arms(figure, SKIN_TAN, None, 0.86, (0.105, 0.088), trim=BLACK)
    body.hands(figure, SKIN_TAN)
    body.legs(figure, NAVY, BLACK, 0.66, (0.14, 0.085), trim=BLACK * 1.8)
    body.feet(figure, BLACK, 1.15)
    figure.hold("_r", weapons.club())
    return figure


def cutthroat():
    """Hooded and masked, with a dagger."""
    figure, head = Figure(Build(shoulders=0.22, head=1.05)), Head(SKIN, 0.3, 0.29, 0.29, 0.02)
    cloak = PURPLE * 0.42
    figure.add("head", head.skull(50), head.eyes(rgb("#f0b020"), lid=0.35, slant=0.5, pupil=0.8),
               head.brows(_COAL, 7, 12, 1.3), hats.hood(head, cloak), hats.mask(head, RED * 0.8))
    torso = Torso(figure, 0.195, 0.185, 0.21)
    torso.dress((-1, BLACK * 1.5), (0.15, IRON))
    torso.coat(cloak, PURPLE, hem=-0.42, gap=(52, 22, 20))
    torso.strap(WOOD_DARK)
    torso.sash(RED * 0.8)
    body.shoulder_pads(figure, cloak)
    body.arms(figure, CANVAS, cloak, 0.55, (0.066, 0.056), trim=PURPLE)
    body.hands(figure, BLACK * 1.8)
    body.legs(figure, BLACK * 1.5, CANVAS, 0.66, (0.11, 0.058))
    body.feet(figure, BLACK, 0.92)
    figure.hold("_r", weapons.dagger())
    return figure


def enforcer():
    """Top-heavy, in a breastplate and helmet, with a mallet."""
    figure = Figure(Build(shoulders=0.35, torso=0.62, stance=0.13, fist=0.12, head=0.95), 1.15)
    head = Head(SKIN, 0.31, 0.3, 0.3, 0.2)
    figure.add("head", head.skull(50, _COAL), head.ears(),
               head.nose((0.055, 0.055, 0.06), -14, 0.45),
               head.eyes(BLUE, **_GLARE), head.brows(_RUST, 7, 13, 1.7),
               head.moustache(_RUST, 1.6, -16), head.smile(10, -3, -46), hats.iron_helmet(head))
    torso, steel, green = Torso(figure, 0.23, 0.26, 0.35), STEEL * 0.6, rgb("#3f8f5a")
    torso.dress((-1, green), (0.22, steel), (0.84, GOLD), (0.9, IRON))
    torso.belt()
    torso.wear(torso.pinned(hats.skull_badge(0.07).tinted(GOLD), 0, 0.62, 0.012))
    body.shoulder_pads(figure, steel, 0.17)
    body.arms(figure, WOOD_DARK, green, 0.62, (0.1, 0.085), trim=WOOD_DARK)
    body.hands(figure, WOOD_DARK)
    body.legs(figure, green, IRON, 0.56, (0.125, 0.078), trim=steel)
    body.feet(figure, IRON, 1.15)
    figure.hold("_r", weapons.mallet())
    return figure


def grimbo():
    """The village's tyrant: a great coat, a great beard, a hook and a peg leg.

    His blade is a model of its own, for he throws it.
    """
    figure = Figure(Build(shoulders=0.37, torso=0.68, stance=0.16, fist=0.125, head=1.0), 1.55)
    head, beard = Head(SKIN_TAN, 0.32, 0.3, 0.3, 0.14), rgb("#d8541f")
    figure.add("head", head.skull(50), head.nose((0.06, 0.06, 0.075), -14, 0.55),
               head.eye(YELLOW, **_GLARE), head.eyepatch(), head.brows(beard, 8, 15, 2.0),
               head.beard(beard, 0.26), head.moustache(beard * 1.15, 1.5, 14, 0.04),
               head.snarl(17, -39, 0.012), hair.side_tufts(head, beard), hats.bicorne(head))
    torso, crimson = Torso(figure, 0.3, 0.34, 0.36), RED * 0.6
    torso.dress((-1, BLACK), (0.12, BLACK * 2))
    torso.coat(crimson, GOLD, hem=-0.42, gap=(44, 24, 34))
    torso.collar(BLACK, 0.22)
    torso.belt()
    torso.buttons(42, (0.3, 0.48), 0.034)
    torso.wear(torso.pinned(hats.skull_badge(0.1), 180, 0.55, 0.04))
    body.shoulder_pads(figure, GOLD, 0.16)
    figure.add_pair("arm", *(horn([(0.07, 0.09, z), (0.16, 0.16, z), (0.18, 0.27, z)], [0.04, 0],
                                  WHITE, 4, 3) for z in (-0.06, 0.06)))
    body.arms(figure, SKIN_TAN, crimson, 0.86, (0.11, 0.095), trim=BLACK)
    figure.add("hand_r", body.fist(figure.build.fist, SKIN_TAN))
    figure.add("hand_l", body.hook().scaled(1.25).turned(y=70))
    body.legs(figure, BLACK * 1.6, WOOD_DARK, 0.62, (0.14, 0.062), trim=WOOD_DARK)
    figure.add("foot_r", body.shoe(WOOD_DARK, 1.2))
    figure.add("foot_l", banded([(0, -ANKLE_HEIGHT - 0.001), (0.06, -ANKLE_HEIGHT), (0.05, 0.03)],
                                [(-1, GOLD), (-0.06, WOOD_DARK)], 7))
    return figure
