"""The powers of the rocket fruit and of the spin fruit."""

from cast.clip import blow, cycle, keyed
from cast.moves.fists import LUNGE, ground_punch
from cast.moves.travel import CROUCH, RELAXED, feet, hands
from cast.pose import REST, mirrored

_LAUNCH = (dict(hips=(0, -0.07, -0.04), body=(0, 30, 0), chest=(0, 18, 0), hand_r=(105, -10, 0.5),
                hand_l=(10, -10, 0.8)),
           dict(LUNGE, body=(10, -32, 0), chest=(2, -30, 0), hand_r=(-6, 10, 1),
                hand_l=(110, -40, 0.6), fists=(1, 1.9)),
           # The recoil throws the arm up and the shoulders back.
           dict(hips=(0, -0.08, 0.02), body=(-6, -22, 0), chest=(-8, -20, 0), head=(-6, 0, 0),
                hand_r=(8, 36, 0.8), fists=(1, 1)))
_CALL_DOWN = (dict(hips=(0, 0.02, -0.04), body=(-8, 12, 4), chest=(-12, 8, 10), head=(-24, 8, 10),
                   hand_r=(75, 62, 1), hand_l=(100, -50, 0.65), fists=(1, 1.5)),
              dict(LUNGE, body=(18, -26, 0), chest=(8, -24, 0), head=(4, 0, 0), hand_r=(-4, 4, 1),
                   hand_l=(145, -20, 0.9), fists=(1, 1.8), cape=(70,)),
              dict(body=(22, -30, 0), hand_r=(-6, -8, 1), fists=(1, 1.3)))


def _rocket_crash():
    """Four clips that the skill plays one after another: crouch, climb, dive, crash."""
    ready = {**RELAXED, **CROUCH, **hands(140, -40, 0.95), "hips": (0, -0.22, -0.03)}
    climb = {**REST, "whole": (22, 0, 0), "head": (-28, 0, 8), "chest": (-6, 0, 10),
             "fists": (1, 1.6),
             "hand_r": (62, 66, 1), "hand_l": (110, -70, 1), "foot_l": (-0.03, 0.01, -0.04, 60, 0),
             "foot_r": (-0.02, 0.14, 0, 60, 0), "cape": (10,)}
    dive = {**climb, "whole": (128, 0, 0), "head": (-42, 0, 8), "fists": (1, 2.2),
            "shift": (0, 0.3, 0)}
    tuck = dict(whole=(60, 0, 0), hand_r=(110, 0, 0.6), **feet(0, 0.26, 0.05, 45))
    crash = {**REST, **mirrored(ground_punch())}
    return {
        "RocketCrash": keyed(RELAXED, (0.1, ready)),
        "RocketCrash 0": keyed(ready, (0.1, climb), (0.45, dict(whole=(30, 0, 0), cape=(22,))),
                               (0.6, tuck)),
        "RocketCrash 1": keyed({**climb, **tuck}, (0.16, dive),
                               (0.6, dict(whole=(136, 0, 0), cape=(24,)))),
        "RocketCrash 2": keyed(crash, (0.08, dict(hips=(0, -0.33, 0.06), head=(32, 0, 0))),
                               (0.34, dict(hips=(0, -0.27, 0.05), head=(2, 0, 0), cape=(20,))),
                               (0.6, RELAXED), strike=0.0),
    }


def moves():
    """The player's. The spins loop for as long as their skill lasts."""
    top = {**REST, **hands(90, 2, 1), "fists": (1.5, 1.5), "cape": (88,), "head": (-6, 0, 0),
           "foot_l": (-0.08, 0, 0, 45, 0), "foot_r": (0.02, 0.2, -0.05, 50, 40)}
    drill = {**top, **hands(85, 32, 1), **feet(-0.05, 0.02, 0, 60, 0), "body": (14, 0, 0),
             "shift": (0, 0.25, 0)}
    scythe = {**top, "hips": (0, -0.2, 0), "body": (8, 0, 20), "head": (0, 0, 10),
              "fists": (1.8, 1.8),
              "foot_l": (-0.08, 0, 0, 20, 10), "foot_r": (0.45, 0.26, 0, 30, 80),
              "hand_l": (90, -14, 1), "hand_r": (90, 24, 1)}
    return {
        "MissileFist": blow(RELAXED, _LAUNCH, 0.1, 0.5),
        "AirStrike": blow(RELAXED, _CALL_DOWN, 0.33, 1.0),
        **_rocket_crash(),
        "RazorWind": cycle(top, 0.6, {}, dict(shift=(0, 0.06, 0), **hands(90, 12, 1)), spins=2),
        "TornadoAssault": cycle(drill, 0.5, {}, dict(shift=(0, 0.38, 0)), spins=2),
        "AirSlasher": cycle(scythe, 0.5, {}, dict(hips=(0, -0.1, 0)), spins=2),
    }
