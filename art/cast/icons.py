"""Item icons and portraits, drawn from the models."""

import numpy as np

from cast import body, player, roster, weapons
from cast.figure import placed
from cast.head import Head
from cast.moves import travel
from cast.picture import draw, facing_viewer
from cast.pose import Poser
from cast.shade import shaded
from cast.skeleton import placements
from kit.atlas import Sprite, write_page
from kit.mesh import cylinder, merge, rounded_box
from kit.palette import RED, SKIN, WHITE, rgb
from world import boats

_ICON, _PORTRAIT, _BUNDLE, _BUST = 192, 192, 256, 420
# The player's weapons, whose icons the HUD's weapon slots show.
_WEAPONS = ("item_fighting_", "item_sword_", "item_fruit_")
_MANNEQUIN = rgb("#e8dccb")
_AKIMBO = {**travel.RELAXED, **travel.hands(88, -62, 0.72), **travel.feet(0.07, 0, 0, 0, 18)}
_CHEER = {**_AKIMBO, "hand_r": (66, 4, 0.66), "chest": (-4, 0, 5), "head": (-3, -6, 7),
          "fists": (1, 1.2)}


def _posed(figure, pose):
    """The figure's mesh in a pose, and the matrix of its head."""
    matrices = placements(Poser(figure.build).apply(pose))
    return figure.posed(matrices), matrices["head"]


def _player(look, pose, hat=None):
    mesh, head = _posed(player.bodies()[look], pose)
    worn = [player.headwear()[name] for name in ("hair_" + look, hat) if name]
    return mesh + placed(merge(worn), head), head


def _diagonal(blade):
    """A weapon seen from its side, pointing up to the right."""
    return blade.turned(y=90).turned(x=12).turned(z=42)


def _raised_fist():
    fingers = [rounded_box((0.44, 0.95, 0.7), 0.21, SKIN).moved(x, 0.5 - abs(x) * 0.12, 0.3)
               for x in (-0.66, -0.22, 0.22, 0.66)]
    thumb = rounded_box((1.2, 0.46, 0.5), 0.22, SKIN).turned(z=-10).moved(0.42, -0.12, 0.62)
    wraps = [cylinder(0.68, 0.3, color, 12).moved(y=y)
             for y, color in ((-0.98, WHITE), (-1.3, RED))]
    return merge([rounded_box((1.7, 1.5, 0.9), 0.42, SKIN), *fingers, thumb, *wraps])


def _outfit(figure):
    """A body with no head: the hair is sold apart."""
    return _posed(figure, _AKIMBO)[0].subset(~figure.moves_with("head"))


def _things():
    wear = player.headwear()
    dummy = Head(_MANNEQUIN)
    bust = shaded(dummy.skull() + dummy.ears()) + dummy.smiling_eyes() + dummy.smile()
    return {
        "item_fighting_0001": facing_viewer(shaded(_raised_fist()), 14).turned(z=-18),
        "item_sword_0001": _diagonal(weapons.cutlass().scaled(1.5, 1.35, 1)),
        "item_sword_0002": _crossed(weapons.katana().scaled(1.5, 1.5, 1).moved(z=-0.36)),
        "item_fruit_0001": facing_viewer(shaded(weapons.rocket_fruit())).turned(z=-22),
        "item_fruit_0002": facing_viewer(shaded(weapons.spin_fruit()), pitch=22).turned(z=-12),
        "item_bandanna": facing_viewer(wear["item_hat_bandanna"].scaled(1, 1.5, 1), 105, 20),
        "item_black_cape": facing_viewer(body.cape().tinted(1.6).turned(x=-14), 155),
        "item_dinghy": facing_viewer(boats.dinghy(), -48, 16),
        "item_sloop": facing_viewer(boats.sloop(), -42, 12),
        **{name: facing_viewer(bust + mesh, 28 if name.startswith("hair") else 16)
           for name, mesh in wear.items() if not name.startswith("item")},
        **{"body_" + look: facing_viewer(_outfit(figure), 16)
           for look, figure in player.bodies().items()},
    }


def _crossed(blade):
    return _diagonal(blade) + _diagonal(blade).mirrored().moved(z=0.1)


def _close_up(mesh, head, size, side, below=0.0, outline=0.016):
    """A square of `side` heads about the face, or `below` it."""
    scale = np.linalg.norm(head[:3, 0])
    face = head[:3, 3] + (0, (0.3 - below) * scale, 0)
    return draw(facing_viewer(mesh.moved(*-face), -18, 3), size, (0, 0, side * scale), outline)


def _people():
    pictures = {"portrait_player": _close_up(*_player("default", _AKIMBO), _PORTRAIT, 1.0)}
    for name, (_, clip_file, clip) in roster.CHARACTERS.items():
        pose = roster.clip_files()[clip_file][1][clip].pose_at
        figure = roster.figure(name)
        pictures["portrait_" + name] = _close_up(*_posed(figure, pose(0)), _PORTRAIT, 1.2, -0.08)
        if clip == "greet":
            waving = _posed(figure, pose(2.15))
            pictures["bust_" + name] = _close_up(*waving, _BUST, 1.62, 0.06, 0.009)
    bundles = {look: _player(look, _CHEER) for look in player.SETS if look != "default"}
    bundles.update({hat: _player("default", _CHEER, "hat_" + hat) for hat in player.HATS})
    for name, (mesh, _) in bundles.items():
        pictures["bundle_" + name] = draw(facing_viewer(mesh, -12, 4), _BUNDLE, outline=0.013)
    return pictures


def write():
    """Pages by where they show, so that a fight holds only the small one that its HUD needs: the
    weapons and the player's face, apart from the shops' and dialogues' pictures."""
    things = {name: draw(mesh, _ICON) for name, mesh in _things().items()}
    weapons = {name: things.pop(name) for name in list(things) if name.startswith(_WEAPONS)}
    people = _people()
    weapons["portrait_player"] = people.pop("portrait_player")
    faces = {name: people.pop(name) for name in list(people) if name.startswith("portrait_")}
    # A sprite is listed on one page only, so a page goes before those that take some of its own.
    pages = (("items", things), ("portraits", faces), ("weapons", weapons), ("busts", people))
    for page, pictures in pages:
        write_page(page, {name: Sprite(picture) for name, picture in pictures.items()})
