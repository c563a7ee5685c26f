"""Hand combat. Each blow is (wind-up, contact, follow-through)."""

from cast.clip import between, blow, keyed
from cast.moves.travel import CROUCH, RELAXED, breathing, feet, hands, landing, nudged
from cast.pose import REST, mirrored

GUARD = {**REST, "hips": (0, -0.06, 0), "body": (5, 22, 0), "chest": (5, 0, 0), "head": (4, 4, 0),
         "hand_l": (8, -4, 0.72), "hand_r": (8, -14, 0.6), "fists": (1.12, 1.12),
         "foot_l": (0.04, 0, 0.14, 0, 0), "foot_r": (0.06, 0, -0.14, 0, 38)}
LUNGE = dict(hips=(0, -0.11, 0.16), foot_l=(0.04, 0, 0.32, 0, 0), foot_r=(0.06, 0, -0.14, 35, 20),
             cape=(38,))

_JAB = (dict(hips=(0, -0.08, -0.04), body=(2, 4, 0), chest=(0, -14, 0), hand_l=(45, -20, 0.45)),
        dict(LUNGE, body=(12, 38, 0), chest=(6, 22, 0), hand_l=(-10, 6, 1), hand_r=(40, -25, 0.5),
             fists=(1.8, 1)),
        dict(chest=(9, 28, 0), hand_l=(-13, 4, 1), fists=(1.4, 1)))
_CROSS = (dict(hips=(0, -0.08, -0.05), body=(0, 36, 0), chest=(0, 20, 0), hand_r=(105, -12, 0.55)),
          dict(LUNGE, body=(14, -24, 0), chest=(6, -30, 0), hand_r=(-10, 6, 1),
               hand_l=(95, -35, 0.55), fists=(1, 1.85)),
          dict(chest=(10, -38, 0), hand_r=(-16, 3, 1), fists=(1, 1.4)))
_UPPERCUT = (dict(hips=(-0.03, -0.19, 0.02), body=(20, -14, 0), chest=(10, -24, 8), head=(10, 0, 0),
                  hand_l=(105, -55, 0.8)),
             dict(LUNGE, hips=(0, -0.04, 0.16), body=(2, 30, 0), chest=(-6, 18, -6),
                  head=(-6, 0, 0), hand_l=(-2, 18, 0.95), hand_r=(100, -40, 0.6), fists=(1.85, 1)),
             dict(shift=(0, 0.13, 0), chest=(-14, 30, -10), head=(-16, 10, -12), hand_l=(14, 55, 1),
                  fists=(1.5, 1)))
HAYMAKER = (dict(hips=(0.02, -0.05, -0.1), body=(-8, 48, 0), chest=(-8, 30, 0), head=(0, 12, 0),
                 hand_r=(140, 18, 0.95), hand_l=(-15, 4, 0.9), foot_l=(0.02, 0.15, 0.16, 10, 0),
                 fists=(1, 1.5)),
            dict(hips=(0, -0.15, 0.26), body=(24, -30, 0), chest=(8, -32, 0), head=(8, -6, 0),
                 cape=(65,),
                 hand_r=(-6, 2, 1), hand_l=(140, -20, 0.85), foot_l=(0.04, 0, 0.44, 0, 0),
                 foot_r=(0.05, 0, -0.14, 50, 10), fists=(1, 2.3)),
            dict(body=(30, -38, 0), chest=(10, -42, 0), hand_r=(-30, -12, 1), fists=(1, 1.6)))
HAMMER = (dict(hips=(0, 0, -0.07), body=(-10, 0, 0), chest=(-16, 0, 0), head=(-14, 0, 0),
               fists=(1.3, 1.3), **hands(70, 66, 1)),
          dict(LUNGE, body=(24, 0, 0), chest=(16, 0, 0), head=(14, 0, 0), fists=(1.7, 1.7),
               **hands(-12, -8, 1)),
          dict(hips=(0, -0.19, 0.17), body=(34, 0, 0), fists=(1.3, 1.3), **hands(-12, -50, 1)))
# A brawler's big swings, which differ from the player's in being easy to see coming.
BRAWL = (tuple(map(mirrored, HAYMAKER)), HAYMAKER, tuple(map(mirrored, HAYMAKER)), HAMMER)


def _tackle():
    coil = dict(hips=(0, -0.18, -0.14), body=(22, 40, 0), chest=(10, 20, 0), head=(10, 8, 0),
                hand_l=(-40, -25, 0.65), hand_r=(140, -25, 0.8), foot_r=(0.06, 0, -0.3, 20, 30))
    charge = dict(hips=(0, -0.1, 0.2), body=(36, -34, 0), chest=(8, -26, 0), head=(16, -14, 0),
                  hand_r=(-14, 2, 0.85), hand_l=(150, -15, 0.95), fists=(1, 1.9), cape=(95,),
                  foot_l=(0, 0.16, -0.36, 70, 0), foot_r=(0, 0.13, 0.36, 10, 0))
    brake = dict(hips=(0, -0.15, 0.02), body=(2, 10, 0), chest=(4, 0, 0), head=(4, 0, 0),
                 cape=(20,),
                 foot_l=(0.04, 0, 0.3, -15, 0), foot_r=GUARD["foot_r"], fists=(1.1, 1.2),
                 **hands(70, -22, 0.85))
    return keyed(GUARD, (0.2, coil), (0.37, between(GUARD, coil, 1.18)), (0.46, charge),
                 (0.76, dict(body=(30, -40, 0), cape=(80,))), (0.9, brake), (1.1, GUARD),
                 strike=0.44)


def ground_punch():
    """Down on one knee, with the left fist in the ground."""
    return dict(hips=(0, -0.29, 0.06), body=(42, 20, 0), chest=(20, 18, 0), head=(22, 0, 0),
                shift=(0, 0, 0), hand_l=(-4, -64, 1), hand_r=(135, 12, 0.9), fists=(2.1, 1),
                foot_l=(0.1, 0, -0.24, 50, 15), foot_r=(0.12, 0, 0.2, 0, 22), cape=(75,))


def _smash():
    aloft = dict(shift=(0, 0.7, 0), hips=(0, 0, 0), body=(-12, -22, 0), chest=(-14, -18, 0),
                 head=(6, 0, 0), hand_l=(112, 52, 1), hand_r=(15, -10, 0.8), fists=(1.8, 1),
                 cape=(15,), foot_l=(0.03, 0.2, -0.2, 60, 8), foot_r=(0.03, 0.27, 0.16, 20, 8))
    return keyed(GUARD, (0.11, {**CROUCH, **hands(130, -45, 0.9)}), (0.29, aloft),
                 (0.41, dict(shift=(0, 0.76, 0.03), chest=(-20, -26, 0), fists=(2.1, 1))),
                 (0.5, ground_punch()), (0.57, dict(hips=(0, -0.32, 0.06), head=(30, 0, 0))),
                 (0.8, dict(hips=(0, -0.27, 0.05), head=(4, 0, 0), fists=(1.5, 1), cape=(20,))),
                 (1.05, GUARD), strike=0.5)


def _roll_kick():
    kick = dict(whole=(0, -90, 0), shift=(0, 0.3, 0.1), hips=(0, 0, 0), body=(0, 0, 32),
                chest=(0, 0, 0), head=(0, 60, 14), foot_r=(0.55, 0.62, 0, 40, 70),
                foot_l=(-0.05, 0.2, 0, 40, 0), cape=(70,))
    return keyed(GUARD, (0.12, dict(CROUCH, body=(12, 45, 0), **hands(95, -20, 0.8))), (0.24, kick),
                 (0.4, dict(whole=(0, -250, 0), shift=(0, 0.26, 0.1), head=(0, 0, 14))),
                 (0.56, {**GUARD, **CROUCH, "whole": (0, -360, 0)}),
                 (0.8, {**GUARD, "whole": (0, -360, 0)}), strike=0.24)


def moves():
    """The player's."""
    ready = nudged(GUARD, hips=(0, -0.04, 0), hand_l=(-20, 4, 0), hand_r=(-25, 10, 0.2))
    shake_out = {**RELAXED, **hands(85, -45, 1), **feet(0.035, 0, 0, 0, 12)}
    return {
        "guard": breathing(GUARD, 0.8, 0.035), "guard_land": landing(GUARD),
        "hand_cb_atk1": blow(GUARD, _JAB, 0.12, 0.45),
        "hand_cb_atk2": blow(GUARD, _CROSS, 0.12, 0.45),
        "hand_cb_atk3": blow(GUARD, _UPPERCUT, 0.15, 0.5),
        "hand_cb_atk4": blow(GUARD, HAYMAKER, 0.17, 0.7),
        "QuickTackle": _tackle(), "GroundSmash": _smash(), "roll_kick": _roll_kick(),
        "Normal2HandCB": keyed(RELAXED, (0.16, ready), (0.35, GUARD)),
        "HandCB2Normal": keyed(GUARD, (0.18, shake_out), (0.35, RELAXED)),
    }
