"""The quest givers and the sellers."""

import numpy as np

from cast import body, hair, hats, weapons
from cast.body import Torso, stripes
from cast.figure import Figure
from cast.head import Head
from cast.shapes import banded, bead, both, horn
from cast.skeleton import Build
from kit.mesh import cylinder, rounded_box, torus
from kit.palette import (BLACK, BLUE, CANVAS, GOLD, LEAF_DARK, NAVY, ORANGE, PURPLE, RED, SKIN,
                         SKIN_DARK, SKIN_TAN, TEAL, WHITE, WOOD, WOOD_DARK, YELLOW, rgb)

_STOUT = Build(shoulders=0.28, torso=0.54, stance=0.13)


def _limbs(figure, skin, sleeve, trousers, shoes):
    """Each of `sleeve` and `trousers` is the arguments of `body.arms` or `body.legs`."""
    body.arms(figure, skin, **sleeve)
    figure.add("hand_l", body.fist(figure.build.fist, skin).mirrored())
    figure.add("hand_r", body.open_hand(figure.build.fist, skin))
    body.legs(figure, **trousers)
    body.feet(figure, shoes)
    return figure


def _pack(torso, size, color):
    """A rucksack with a rolled blanket on top."""
    roll = banded([(0, -0.27), (0.085, -0.26), (0.085, 0.26), (0, 0.27)],
                  [(-1, color), (-0.16, WOOD_DARK), (-0.12, color)], 7).turned(z=90)
    pack = rounded_box((0.38, 0.36, 0.22), 0.06, WOOD) + roll.moved(0, 0.25, -0.04)
    torso.wear(pack.scaled(size).moved(*torso.at(180, 0.45, 0.1 * size)))


def harbour_master():
    """An old salt with a white beard and a pipe."""
    figure, head = Figure(_STOUT), Head(SKIN, jaw=0.12)
    pipe = (horn(head.at([10, 20, 28], [-36, -40, -36], [0.02, 0.12, 0.2]), [0.012], WOOD_DARK, 4,
                 3)
            + cylinder(0.03, 0.08, WOOD_DARK, 6, 0.042).moved(*head.at(28, -38, 0.21)))
    figure.add("head", head.skull(50), head.nose((0.06, 0.05, 0.05), -14, 0.6), head.smiling_eyes(),
               head.brows(WHITE, -3, 15, 2.0), head.cheeks(), head.beard(WHITE), pipe,
               head.moustache(WHITE, 1.3, 2, 0.03), head.smile(9, 3, -37),
               hair.side_tufts(head, WHITE), hats.peaked_cap(head))
    torso = Torso(figure, 0.26, 0.29, 0.265)
    torso.dress((-1, CANVAS), *stripes(0.1, 1, 6, WHITE, BLUE))
    torso.coat(NAVY, GOLD, hem=-0.22, gap=(34, 24, 34))
    return _limbs(figure, SKIN, dict(sleeve=NAVY, length=0.86, girth=(0.085, 0.07), trim=GOLD),
                  dict(cloth=CANVAS, lower=BLACK, hem=0.7, girth=(0.12, 0.075)), BLACK)


def explorer():
    """She maps the jungle, behind round spectacles."""
    figure, head, auburn = Figure(Build()), Head(SKIN_TAN), rgb("#a8452a")
    lens = torus(0.098, 0.008, WOOD_DARK, 10, 3).turned(x=90)
    figure.add("head", head.skull(50), head.nose(), head.eyes(LEAF_DARK * 2, lashes=True),
               both(head.pinned(lens, 23, -3, 0.02)), head.grin(11, 12, -32), head.cheeks(),
               hair.bob(head, auburn), hats.sun_helmet(head))
    torso, khaki = Torso(figure, 0.21, 0.19, 0.21), rgb("#dcc48a")
    torso.dress((-1, LEAF_DARK), (0.15, khaki))
    torso.belt()
    torso.kerchief(RED)
    torso.buttons(0, (0.36, 0.48), color=WOOD_DARK)
    _pack(torso, 0.9, TEAL)
    return _limbs(figure, SKIN_TAN, dict(sleeve=khaki, length=0.35, trim=khaki),
                  dict(cloth=LEAF_DARK, lower=SKIN_TAN, hem=0.4, girth=(0.11, 0.06),
                       trim=LEAF_DARK),
                  WOOD_DARK)


def mayor():
    """Portly and worried, with a monocle and a top hat."""
    figure, head, grey = Figure(_STOUT), Head(SKIN, jaw=0.18), rgb("#b8b4c0")
    monocle = head.pinned(torus(0.09, 0.01, GOLD, 10, 3).turned(x=90), 24, -3, 0.015)
    figure.add("head", head.skull(), head.ears(), head.nose((0.05, 0.05, 0.055), -15, 0.45),
               monocle,
               head.eyes(BLUE * 0.7, size=0.85), head.brows(grey, -5, 21, 1.6), head.cheeks(),
               head.moustache(grey, 1.4, 14), head.grin(7, 9, -39), hair.side_tufts(head, grey),
               hats.top_hat(head))
    torso, plum = Torso(figure, 0.27, 0.31, 0.26), PURPLE * 0.6
    torso.dress((-1, BLACK * 2), (0.1, YELLOW), (0.7, WHITE))
    torso.coat(plum, plum * 0.5, hem=-0.36, gap=(56, 28, 36))
    torso.buttons(0, (0.22, 0.38, 0.54), color=WOOD_DARK)
    torso.wear(both(torso.pinned(bead((0.055, 0.04, 0.025), RED), 14, 0.8, 0.02)))
    figure.hold("_l", weapons.walking_stick())
    return _limbs(figure, WHITE, dict(sleeve=plum, length=0.86, girth=(0.08, 0.066), trim=WHITE),
                  dict(cloth=BLACK * 2, lower=WHITE, hem=0.6, girth=(0.12, 0.062)), BLACK)


def merchant():
    """He carries his whole shop on his back."""
    skin, soot = SKIN_DARK * 1.5, rgb("#33282e")
    figure, head = Figure(_STOUT), Head(skin, jaw=0.14)
    figure.add("head", head.skull(50), head.ears(), head.nose((0.052, 0.045, 0.05), -14),
               head.earring(),
               head.eyes(WOOD_DARK * 1.5, size=0.9, lid=0.8), head.brows(soot, -2, 17, 1.3),
               head.moustache(soot, 1.1, 16), head.grin(15, 14, -35), hats.turban(head))
    torso = Torso(figure, 0.27, 0.3, 0.26)
    torso.dress((-1, ORANGE), (0.15, CANVAS))
    torso.coat(TEAL, GOLD, gap=(44, 28, 38))
    torso.sash(RED)
    _pack(torso, 1.45, RED)
    torso.wear(weapons.cutlass().turned(x=80, y=90).moved(-0.42, 0.95, -0.42))
    return _limbs(figure, skin, dict(sleeve=CANVAS, length=0.8, girth=(0.085, 0.075), trim=GOLD),
                  dict(cloth=ORANGE, lower=skin, hem=0.85, girth=(0.14, 0.085)), RED * 0.7)


def shipwright():
    """She sells boats, and wears a life ring just in case."""
    figure, head, blond = Figure(Build()), Head(SKIN), rgb("#f8c050")
    figure.add("head", head.skull(50), head.nose(), head.eyes(BLUE * 1.3, size=1.05, lashes=True),
               head.brows(blond * 0.4, v=22, weight=0.7), head.grin(13, 15), head.cheeks(),
               hair.pigtails(head, blond), hats.sailor_cap(head))
    torso = Torso(figure, 0.21, 0.19, 0.21)
    torso.dress((-1, BLUE), *stripes(0.3, 1, 6, WHITE, NAVY))
    torso.kerchief(RED)
    ring = torus(0.27, 0.075, WHITE, 12, 6).turned(y=15)
    quarter = np.arctan2(*ring.face_centres()[:, ::2].T) % (np.pi / 2) < np.pi / 6
    torso.wear((ring.subset(~quarter) + ring.subset(quarter).painted(RED))
               .scaled(1, 1, 0.9).turned(z=6).moved(y=0.04))
    return _limbs(figure, SKIN, dict(sleeve=WHITE, length=0.35, trim=NAVY),
                  dict(cloth=BLUE, lower=YELLOW, hem=0.62, trim=YELLOW), YELLOW)
