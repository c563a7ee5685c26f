"""The moves of enemies and townsfolk. Every enemy blow has a long wind-up, to be dodged."""

from cast.clip import blow, cycle, keyed
from cast.moves import fists, swords
from cast.moves.travel import (RELAXED, breathing, feet, hands, looking_about, nudged, reactions,
                               run)
from cast.pose import REST, mirrored

_STRIKE, _LENGTH = 0.5, 1.0


def _combo(prefix, stance, blows):
    return {f"{prefix}{number}": blow(stance, poses, _STRIKE, _LENGTH)
            for number, poses in enumerate(blows, 1)}


def _reactions(stance):
    """An enemy's, who also flails when thrown off its feet."""
    flail = dict(whole=(-24, 0, 5), hips=(0, 0, 0), body=(-6, 10, 0), chest=(-8, 0, 0),
                 head=(-14, -12, 0), hand_l=(60, 45, 1), hand_r=(115, 0, 1),
                 foot_l=(0.08, 0.26, 0.26, 10, 10), foot_r=(0.08, 0.06, -0.14, 50, 10))
    return {**reactions(stance), "flung": cycle(stance, 0.4, flail, mirrored(flail))}


def _greeting(stance):
    """Stands about, and now and then waves."""
    def wave(outward, up):
        return nudged({**stance, "hand_r": (outward, up, 0.82)}, chest=(0, 0, 7), head=(-4, 0, 8))

    breath = nudged(stance, hips=(0, -0.018, 0), chest=(4, 0, 0), head=(3, 0, 0))
    glance = nudged(stance, head=(0, -24, 3), chest=(0, -6, 0))
    return keyed(stance, (0.9, breath), (1.8, stance), (2.15, wave(68, 30)), (2.4, wave(80, 4)),
                 (2.65, wave(68, 30)), (2.9, wave(80, 4)), (3.15, wave(68, 30)), (3.7, breath),
                 (4.5, glance), (5.4, nudged(glance, hips=(0, -0.018, 0))), (6.2, stance))


def folk():
    """For everyone human but the player. Their arms stand wider, to clear the stouter bellies."""
    slouch = {**RELAXED, **hands(76, -50, 0.95)}
    armed = {**slouch, "blade_r": (24, 22, 0)}
    guard = {**fists.GUARD, "hand_l": (24, -6, 0.8), "hand_r": (34, -12, 0.72)}
    en_garde = {**swords.EN_GARDE, "hand_r": (62, -20, 0.9), "hand_l": (66, -30, 0.85)}
    return {
        "idle": looking_about(slouch), "armed_idle": looking_about(armed),
        "greet": _greeting({**slouch, "hand_l": (48, -42, 0.85), "blade_l": (0, 90, 0)}),
        "guard": breathing(guard, 0.9, 0.035), "armed_guard": breathing(en_garde, 1.2, 0.03),
        "run": run(0.62), "armed_run": run(0.62, hand_r=(72, -20, 0.85), blade_r=(30, 58, 0)),
        **_combo("punch", guard, fists.BRAWL), **_combo("swing", en_garde, swords.SLASHES),
        "hurl": blow(en_garde, swords.RISING_CUT, 0.3, 1.0), **_reactions(slouch),
    }


def _gallop(stance, length):
    """On all fours: the knuckles land together, then the feet swing through."""
    def beat(height, lean, arms, foot):
        return dict(hips=(0, height, 0), body=(lean, 0, 0), head=(lean * 0.3 - 12, 0, 0),
                    hand_l=(arms[0], arms[1] + 5, arms[2]), hand_r=arms,
                    tail=(-lean - height * 150, 0, 0),
                    foot_l=(0.04, *foot, 10), foot_r=(0.04, foot[0], foot[1] - 0.08, foot[2], 10))

    return cycle(stance, length, beat(0.07, 36, (14, -30, 1), (0.08, -0.36, 60)),
                 beat(0.04, 50, (16, -66, 1), (0.22, -0.22, 60)),
                 beat(0.05, 44, (150, -74, 1), (0.18, 0.26, -10)),
                 beat(-0.1, 30, (115, -52, 0.8), (0, 0.2, 0)),
                 beat(-0.06, 26, (35, -38, 0.8), (0, -0.12, 15)))


def _ape(stance, stride):
    swipe = (dict(hips=(0.03, 0, -0.08), body=(0, 32, 0), chest=(-10, 22, 8), head=(-6, 8, 0),
                  hand_r=(118, 42, 0.95), hand_l=(20, -35, 0.8), fists=(1, 1.25)),
             dict(hips=(0, -0.1, 0.2), body=(30, -18, 0), chest=(8, -20, 0), head=(4, 0, 0),
                  hand_r=(-8, -10, 1), hand_l=(110, -50, 0.8), foot_l=(0.06, 0, 0.3, 0, 15),
                  fists=(1, 1.5)),
             dict(body=(38, -30, 0), chest=(10, -28, 0), hand_r=(-52, -36, 0.95), fists=(1, 1.2)))
    backhand = tuple(map(mirrored, swipe))
    return {"idle": breathing(stance, 1.8, 0.035), "guard": _display(stance),
            "run": _gallop(stance, stride), **_reactions(stance),
            **_combo("punch", stance, (backhand, swipe, backhand, fists.HAMMER))}


def _display(stance):
    """Rocks from side to side, spoiling for a fight."""
    sway = nudged(stance, hips=(0.05, -0.05, 0), body=(0, 6, -5), head=(0, 0, 8), tail=(0, 25, 0))
    return cycle(stance, 0.9, sway, {}, mirrored(sway), {})


def monkey():
    return _ape({**REST, "hips": (0, -0.12, -0.03), "body": (22, 0, 0), "chest": (8, 0, 0),
                 "tail": (-18, 0, 0), **hands(48, -58, 0.9), **feet(0.09, 0, 0.02, 0, 28)}, 0.45)


def gorilla():
    """With the king's special: he rears, slams the ground and goes on pounding it."""
    stance = {**REST, "hips": (0, -0.06, -0.1), "body": (30, 0, 0), "chest": (8, 0, 0),
              **hands(38, -70, 0.98), **feet(0.06, 0, -0.08, 0, 24)}
    rear, _, _ = fists.HAMMER
    slam = dict(hips=(0, -0.16, 0.05), body=(44, 0, 0), chest=(12, 0, 0), head=(10, 0, 0),
                shift=(0, 0, 0), fists=(1.4, 1.4), **hands(8, -50, 1))
    pound = dict(body=(36, -10, 0), chest=(8, -14, -10), head=(-10, 0, 0), hand_r=(8, -54, 1),
                 hand_l=(55, 48, 0.85))
    pounds = [(0.85 + 0.2 * k, mirrored(pound) if k % 2 else pound) for k in range(6)]
    return {**_ape(stance, 0.62), "Slamp": keyed(
        stance, (0.25, rear), (0.5, dict(shift=(0, 0.3, 0), chest=(-24, 0, 0))), (0.6, slam),
        (0.68, dict(head=(20, 0, 0))), *pounds, (2.05, slam), (2.4, stance), strike=0.6)}
