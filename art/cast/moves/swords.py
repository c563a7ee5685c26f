"""The cutlass and the two katanas. Each blow is (wind-up, contact, follow-through)."""

from cast.clip import blow, cycle, keyed
from cast.moves.fists import GUARD, LUNGE
from cast.moves.travel import RELAXED, breathing, feet, hands, landing, run
from cast.pose import REST, mirrored


def _blades(outward, up, roll):
    return dict(blade_l=(outward, up, roll), blade_r=(outward, up, roll))


EN_GARDE = {**GUARD, "body": (4, 10, 0), "hand_r": (48, -32, 0.85), "blade_r": (22, 36, 0),
            "hand_l": (55, -38, 0.75), "fists": (1, 1)}
TWIN_GUARD = {**EN_GARDE, "hips": (0, -0.08, 0), "hand_l": (35, -28, 0.85), "blade_l": (14, 22, 0),
              "hand_r": (85, -25, 0.85), "blade_r": (38, 44, 0)}

_FOREHAND = (dict(hips=(0.02, -0.07, -0.05), body=(-2, 36, 0), chest=(-4, 26, 0),
                  hand_r=(118, 26, 0.9), blade_r=(150, 42, -70), hand_l=(0, -12, 0.8)),
             dict(LUNGE, body=(12, -10, 0), chest=(6, -14, 0), hand_r=(8, -4, 1),
                  blade_r=(12, 4, -70), hand_l=(95, -35, 0.75)),
             dict(body=(18, -34, 0), chest=(8, -32, 0), head=(6, -12, 0), hand_r=(-58, -24, 1),
                  blade_r=(-92, -16, -70), hand_l=(140, -25, 0.85)))
_BACKHAND = (dict(hips=(-0.02, -0.11, -0.02), body=(12, -32, 0), chest=(4, -32, 0),
                  hand_r=(-66, -16, 0.9), blade_r=(-128, -6, 80), hand_l=(130, -35, 0.8)),
             dict(LUNGE, body=(10, 2, 0), chest=(2, 4, 0), hand_r=(12, 0, 1), blade_r=(-2, 6, 80)),
             dict(body=(4, 32, 0), chest=(-6, 26, 0), head=(0, 12, 0), hand_r=(98, 16, 1),
                  blade_r=(116, 22, 80), hand_l=(20, -25, 0.7)))
_THRUST = (dict(hips=(0, -0.09, -0.1), body=(0, 44, 0), chest=(-2, 22, 0), hand_r=(130, -16, 0.7),
                blade_r=(-2, 6, 0), hand_l=(-10, 0, 0.9)),
           dict(LUNGE, hips=(0, -0.14, 0.24), foot_l=(0.04, 0, 0.42, 0, 0), body=(18, -34, 0),
                chest=(4, -32, 0), hand_r=(-6, 2, 1), blade_r=(-4, 3, 0), hand_l=(155, 0, 0.95)),
           dict(body=(23, -38, 0), hand_r=(-8, 0, 1)))
CHOP = (dict(hips=(0, 0, -0.06), body=(-10, 20, 0), chest=(-16, 14, 6), head=(-10, 0, 8),
             hand_r=(88, 62, 1), blade_r=(5, 142, 0), hand_l=(25, 4, 0.85),
             foot_l=(0.03, 0.18, 0.18, 15, 0)),
        dict(LUNGE, body=(22, -14, 0), chest=(12, -14, 0), head=(10, 0, 0), shift=(0, 0, 0),
             hand_r=(-4, -8, 1), blade_r=(-5, 12, 0), hand_l=(125, -20, 0.85), cape=(65,)),
        dict(hips=(0, -0.2, 0.2), body=(32, -16, 0), hand_r=(-8, -42, 1), blade_r=(-6, -16, 0)))
SLASHES = (_FOREHAND, _BACKHAND, _THRUST, CHOP)
RISING_CUT = (dict(hips=(0, -0.18, -0.05), body=(20, 40, 0), chest=(6, 24, 0), hand_r=(135, -42, 1),
                   blade_r=(155, -14, -120), hand_l=(-10, -10, 0.8)),
              dict(LUNGE, body=(6, -10, 0), chest=(0, -12, 0), hand_r=(10, -4, 1),
                   blade_r=(10, 8, -130), hand_l=(110, -35, 0.8), cape=(60,)),
              dict(shift=(0, 0.1, 0), body=(-6, -34, 0), chest=(-10, -28, 0), head=(-10, -8, 0),
                   hand_r=(-38, 32, 1), blade_r=(-75, 58, -130)))

_SCISSORS = (dict(hips=(0, -0.02, -0.07), body=(-8, 0, 0), chest=(-14, 0, 0), head=(-6, 0, 0),
                  **hands(105, 35, 1), **_blades(135, 52, -55)),
             dict(LUNGE, body=(16, 0, 0), chest=(10, 0, 0), shift=(0, 0, 0), **hands(6, -4, 1),
                  **_blades(-8, 10, -55)),
             dict(hips=(0, -0.17, 0.18), body=(26, 0, 0), head=(12, 0, 0), **hands(-36, -30, 1),
                  **_blades(-66, -18, -55)))
_FLING = (dict(hips=(0, -0.16, -0.08), body=(18, 0, 0), chest=(14, 0, 0), head=(14, 0, 0),
               **hands(-48, -12, 0.9), **_blades(-112, 24, 80)),
          dict(LUNGE, body=(10, 0, 0), chest=(0, 0, 0), head=(0, 0, 0), **hands(18, 0, 1),
               **_blades(10, 6, 80), cape=(60,)),
          dict(chest=(-14, 0, 0), head=(-6, 0, 0), **hands(104, 8, 1), **_blades(118, 12, 80)))
_ARMS_WIDE = dict(hands(88, 0, 1), **_blades(92, 4, 0), body=(6, 0, 0), cape=(85,))
_PIROUETTE = (dict(hips=(0, -0.17, 0), body=(14, 44, 0), chest=(4, 26, 0), hand_r=(140, -10, 1),
                   blade_r=(165, 5, -80), hand_l=(-45, -10, 0.9), blade_l=(-100, 8, 80)),
              dict(_ARMS_WIDE, whole=(0, -110, 0), shift=(0, 0.22, 0.12), hips=(0, 0, 0),
                   chest=(0, 0, 0), blade_r=(92, 4, -85), blade_l=(92, 4, 85),
                   **feet(0, 0.12, 0, 40)),
              dict(whole=(0, -350, 0), shift=(0, 0, 0.14), hips=(0, -0.16, 0), body=(16, 0, 0),
                   **feet(0.14, 0, 0, 0, 25), **hands(110, -14, 1)))


def _leaping(poses, height=0.32):
    return ({**poses[0], "shift": (0, height, 0)}, *poses[1:])


def _with_idle_blade(poses):
    """A one-handed blow, with the other katana trailing."""
    return ({**poses[0], "hand_l": (50, -30, 0.85), "blade_l": (45, 30, 0)},
            {**poses[1], "hand_l": (115, -35, 0.9), "blade_l": (125, 8, 0)}, poses[2])


def _rush():
    drawn = dict(LUNGE, hips=(0, -0.19, 0.1), body=(36, -30, 0), chest=(8, -28, 0), cape=(90,),
                 hand_r=(-70, -25, 0.9), blade_r=(-145, -4, 85), hand_l=(130, -30, 0.8))
    cut = dict(hips=(0, -0.2, 0.24), body=(32, 4, 0), chest=(4, 4, 0), hand_r=(14, -4, 1),
               blade_r=(0, 0, 85), foot_l=(0.04, 0, 0.44, 0, 0), foot_r=(0.04, 0, -0.2, 55, 10))
    past = dict(body=(32, 26, 0), chest=(4, 22, 0), head=(14, 0, 0), hand_r=(118, 8, 1),
                blade_r=(132, 12, 85), hand_l=(-5, -35, 0.7))
    return keyed(EN_GARDE, (0.08, drawn), (0.15, cut), (0.23, past),
                 (0.56, dict(blade_r=(138, 4, 85), hand_r=(122, 2, 1), cape=(45,))),
                 (0.8, EN_GARDE), strike=0.15)


def _changes():
    """Drawing and putting away. The cutlass leaves the hip at 0.25 s."""
    at_hip = dict(body=(8, -22, 0), chest=(6, -22, 0), head=(10, -10, 0), hand_r=(-62, -42, 1),
                  blade_r=(-165, -25, 0), hand_l=(95, -50, 0.7))
    flourish = dict(body=(0, 18, 0), chest=(-6, 10, 0), head=(-4, 6, 0), hand_r=(62, 14, 1),
                    blade_r=(50, 62, 0))
    at_back = dict(chest=(-8, 0, 0), head=(8, 0, 0), **hands(100, 48, 0.8), **_blades(20, 165, 0))
    spread = dict(chest=(6, 0, 0), head=(2, 0, 0), **hands(72, -30, 1), **_blades(62, 4, 0))
    one, two = {"blade_r": (25, 10, 0)}, _blades(25, 10, 0)
    return {
        "HandCombat2Cutlass": keyed({**GUARD, **one}, (0.17, at_hip), (0.25, {}), (0.4, flourish),
                                    (0.62, EN_GARDE)),
        "Cutlass2HandCombat": keyed(EN_GARDE, (0.2, at_hip), (0.45, {**GUARD, **one})),
        "Cutlass2Idle": keyed(EN_GARDE, (0.2, at_hip), (0.5, {**RELAXED, **one})),
        "Relax2DualSword": keyed({**RELAXED, **at_back}, (0.08, {}), (0.24, spread),
                                 (0.5, TWIN_GUARD)),
        "HandCombat2DualSword": keyed({**GUARD, **two}, (0.14, at_back), (0.3, spread),
                                      (0.55, TWIN_GUARD)),
        "DualSword2HandCombat": keyed(TWIN_GUARD, (0.2, at_back), (0.45, {**GUARD, **two})),
        "Dual2Idle": keyed(TWIN_GUARD, (0.2, at_back), (0.5, {**RELAXED, **two})),
    }


def moves():
    """The player's."""
    forehand = _with_idle_blade(_FOREHAND)
    on_toes = {**REST, **_ARMS_WIDE, "blade_r": (92, 10, -85), "blade_l": (92, -4, 85),
               "foot_l": (-0.06, 0, 0, 40, 0), "foot_r": (0, 0.2, -0.08, 50, 20)}
    return {
        "cutlass_guard": breathing(EN_GARDE, 1.3, 0.028), "cutlass_land": landing(EN_GARDE),
        "cutlass_run": run(hand_r=(118, -42, 0.92), blade_r=(148, 12, 0)),
        "sword_cutlass_atk1": blow(EN_GARDE, _FOREHAND, 0.15, 0.5),
        "sword_cutlass_atk2": blow(EN_GARDE, _BACKHAND, 0.15, 0.5),
        "sword_cutlass_atk3": blow(EN_GARDE, _THRUST, 0.15, 0.5),
        "sword_cutlass_atk4": blow(EN_GARDE, _leaping(CHOP), 0.2, 0.75),
        "QuietRush": _rush(), "AirSlash": blow(EN_GARDE, RISING_CUT, 0.2, 0.7),
        "katana_guard": breathing(TWIN_GUARD, 1.3, 0.028), "katana_land": landing(TWIN_GUARD),
        "katana_run": run(**hands(132, -36, 0.98), **_blades(158, 6, 0)),
        "sword_dualkatana_atk1": blow(TWIN_GUARD, forehand, 0.15, 0.45),
        "sword_dualkatana_atk2": blow(TWIN_GUARD, tuple(map(mirrored, forehand)), 0.15, 0.45),
        "sword_dualkatana_atk3": blow(TWIN_GUARD, _SCISSORS, 0.15, 0.5),
        "sword_dualkatana_atk4": blow(TWIN_GUARD, _PIROUETTE, 0.19, 0.8),
        "Whirlwind": blow(TWIN_GUARD, _FLING, 0.3, 0.8),
        "Tornado": cycle(on_toes, 0.6, {}, dict(shift=(0, 0.12, 0)), spins=2),
        **_changes(),
    }
