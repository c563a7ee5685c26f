"""The jungle's enemies."""

import numpy as np

from cast import body, hats
from cast.body import Torso
from cast.figure import Figure
from cast.hair import lock
from cast.head import INK, Head
from cast.shapes import bead, both, cuff, horn, leaf, oval
from cast.skeleton import Build
from kit.mesh import merge, sphere
from kit.palette import GOLD, LEAF, RED, WHITE, YELLOW, rgb

MONKEY = Build(leg=0.38, arm=0.56, fist=0.085, torso=0.44, shoulders=0.19, stance=0.1,
               neck_forward=0.04)
GORILLA = Build(leg=0.38, arm=0.88, fist=0.17, torso=0.76, shoulders=0.44, stance=0.19,
                neck_forward=0.2, head=0.9)
_MASK_TOP = (0, 8, 11, 8, -2, 8, 11, 8, 0)  # two arches over the eyes


def _face(head, hide, iris, fangs):
    """A bare mask round the eyes, and a muzzle with an open mouth."""
    mask = head.shell(np.linspace(-1, 1, 9) * np.array([[46], [50], [48], [38]]),
                      np.array([[-32], [-12], [6], [20]]) + np.outer([0, 0, 0.4, 1], _MASK_TOP),
                      0.001, hide)
    muzzle = Head(hide, 0.215, 0.145, 0.19, jaw=0)
    teeth = horn(muzzle.at([34, 36, 38], [-24, -4, 16], [0.0, 0.03, 0.03]), [0.026, 0.02, 0], WHITE,
                 4, 3)
    snout = merge([muzzle.shell(np.linspace(-110, 110, 11), np.linspace(-89, 89, 8)[:, None], 0,
                                hide),
                   muzzle.grin(46, 38, -4, lift=0.004),
                   both(muzzle.decal(oval(13, 36, 7, 7, 6), INK, 0.004)),
                   *([both(teeth)] if fangs else [])])
    return merge([mask, snout.moved(0, 0, 0.185), head.eyes(iris, lid=0.5, slant=0.5, pupil=0.75)])


def _sunken_face(points):
    """Makes room for the mask."""
    return points - np.outer(points[:, 2] > 0.16, (0, 0, 0.007))


def _paws(figure, hide, size):
    body.hands(figure, hide)
    body.feet(figure, hide, size, hide * 0.6)
    figure.add_pair("foot", bead(np.array([0.06, 0.04, 0.045]) * size, hide)
                    .moved(-0.1 * size, -0.07, 0.08 * size))


def monkey():
    """Small and quick, all ears and tail."""
    fur, hide = rgb("#b06a30"), rgb("#f8d2a0")
    figure, head = Figure(MONKEY, 0.95), Head(fur, 0.31, 0.28, 0.28, 0.04)
    ear = (sphere((0.125, 0.125, 0.04), fur, 8, 4)
           + sphere((0.085, 0.085, 0.03), hide * (1, 0.75, 0.7), 8, 3).moved(z=0.02))
    crest = [lock(head, fur * 0.7, 0.06, (u, 52, 0), (u, 70, 0.08), (u * 3, 82, 0.17))
             for u in (-30, 0, 30)]
    figure.add("head", head.skull().warped(_sunken_face), _face(head, hide, rgb("#7a3c14"), False),
               *crest, head.brows(fur * 0.3, 7, 15, 1.2),
               both(ear.turned(y=12).moved(*head.at(88, 4, 0.08))))
    torso = Torso(figure, 0.18, 0.19, 0.175)
    torso.dress((-1, fur))
    torso.bib(hide, (18, 42, 44, 36, 20), 0.0, 0.86)
    torso.kerchief(LEAF)
    curl = [(0, 0, 0.04), (0, -0.04, -0.2), (0, 0.1, -0.42), (0, 0.42, -0.44), (0, 0.62, -0.56),
            (0, 0.54, -0.74), (0, 0.4, -0.68), (0, 0.45, -0.6)]
    figure.add("tail", horn(curl, [0.045, 0.04, 0.04, 0.05, 0.0], fur, steps=16))
    body.arms(figure, fur, girth=(0.058, 0.056))
    body.legs(figure, fur, fur, girth=(0.085, 0.055))
    _paws(figure, hide, 0.95)
    return figure


def _great_ape(size, fur, saddle, hide, iris):
    figure, head = Figure(GORILLA, size), Head(fur, 0.31, 0.31, 0.29, 0.16)
    crest = sphere((0.19, 0.2, 0.23), fur, 8, 4).moved(*head.at(180, 68, -0.1))
    figure.add("head", head.skull().warped(_sunken_face), head.ears(0.9), crest,
               _face(head, hide, iris, True), head.brows(hide * 0.55, 8, 17, 2.8))
    torso = Torso(figure, 0.3, 0.37, 0.47)
    torso.dress((-1, fur))
    torso.bib(hide, (16, 34, 36), 0.02, 0.55)
    torso.wear(both(torso.pinned(sphere((0.19, 0.15, 0.07), hide, 8, 4), 25, 0.66, -0.015)),
               torso.shell(180 + np.linspace(-1, 1, 7) * np.array([[35], [60], [64], [40]]),
                           np.array([[0.04], [0.34], [0.68], [0.9]]), 0.008, saddle))
    body.arms(figure, fur, girth=(0.165, 0.165))
    figure.add_pair("arm", sphere((0.215, 0.25, 0.215), fur, 8, 5).moved(y=-0.04))
    figure.add_pair("forearm", *(leaf([(x, -0.2, z), (x * 1.35, -0.05, z * 1.35),
                                       (x * 1.7, 0.1, z * 1.7)],
                                      0.08, fur, (x, 0, z)) for x, z in ((0.13, 0), (0.05, -0.12))))
    body.legs(figure, fur, fur, girth=(0.18, 0.125))
    _paws(figure, hide, 1.4)
    return figure, head, torso


def gorilla():
    """A silverback on his knuckles."""
    return _great_ape(1.3, rgb("#57526c"), rgb("#9a9cb0"), rgb("#c4aca4"), rgb("#d07020"))[0]


def kinger():
    """The white king of the jungle, with a crown, a mane and golden cuffs."""
    fur, mane = rgb("#ece6e0"), rgb("#e8622c")
    figure, head, torso = _great_ape(2.0, fur, rgb("#c4c0d4"), rgb("#7f8fbf"), RED)
    ruff = [leaf([(0, 0.2, 0.03), (0, 0.38, 0.0), (0, reach, -0.14)], 0.17, mane * 0.7, (0, 0, 1),
                 tip=mane)
            .turned(z=turn).moved(*head.centre)
            for turn, reach in zip(np.linspace(30, 330, 11), [0.6, 0.68] * 6)]
    figure.add("head", hats.kings_crown(head).moved(y=0.09, z=0.03), *ruff)
    figure.add_pair("forearm", cuff(0.19, -0.42, -0.26, GOLD, 7, 1.08))
    figure.add_pair("arm", cuff(0.18, -0.34, -0.27, RED, 7))
    torso.band(0.02, 0.15, RED * 0.7, 0.025)
    torso.wear(torso.pinned(bead((0.1, 0.09, 0.04), YELLOW), 0, 0.09, 0.03))
    return figure
