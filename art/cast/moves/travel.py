"""Standing, running, jumping, dashing, swimming, flinching and falling."""

from cast.clip import between, both_sides, cycle, keyed
from cast.pose import REST, mirrored


def hands(outward, up, share):
    """Both hands alike."""
    return dict(hand_l=(outward, up, share), hand_r=(outward, up, share))


def feet(outward, up, forward, pitch, splay=8):
    """Both feet alike."""
    foot = (outward, up, forward, pitch, splay)
    return dict(foot_l=foot, foot_r=foot)


def nudged(pose, **offsets):
    """The pose with some of its numbers raised."""
    return {**pose, **{key: tuple(a + b for a, b in zip(pose[key], offset))
                       for key, offset in offsets.items()}}


RELAXED = {**REST, **hands(72, -62, 0.93), **feet(0.035, 0, 0, 0, 12), "chest": (-3, 0, 0)}
CROUCH = dict(hips=(0, -0.17, -0.03), body=(16, 0, 0), chest=(12, 0, 0), head=(8, 0, 0))
_FALLING = dict(hand_l=(88, 8, 0.9), hand_r=(95, 16, 0.9), foot_l=(0.04, 0.16, 0.12, 15, 10),
                foot_r=(0.04, 0.05, -0.1, 35, 10), body=(4, 0, 0), head=(8, 0, 0), cape=(70,))


def breathing(stance, length=2.4, bounce=0.018):
    """The trunk sinks and rises, and the arms and head follow a beat later."""
    def beat(trunk, limbs, sway):
        return nudged(stance, hips=(0.008 * sway, -bounce * trunk, 0), chest=(3.5 * trunk, 0, sway),
                      head=(3 * limbs, 0, -1.5 * sway), hand_l=(0, -4 * limbs, 0),
                      hand_r=(0, -4 * limbs, 0), cape=(4 * limbs,), tail=(6 * limbs, 16 * sway, 0))

    return cycle(stance, length, beat(0, 0.4, 0), beat(0.6, 0, 1), beat(1, 0.6, 0),
                 beat(0.4, 1, -1))


def looking_about(stance):
    """An idle with a glance to either side."""
    glances = [(0, 0), (0, 0), (-3, 26), (-2, 28), (0, 0), (0, 0), (2, -22), (0, -24)]
    return cycle(stance, 7.2, *(
        nudged(stance, hips=(yaw / 1500, -0.016 * (k % 2), 0), chest=(3.5 * (k % 2), yaw / 4, 0),
               head=(pitch + 2 * (k % 2), yaw, -yaw / 8), hand_l=(0, -3 * (k % 2), 0),
               hand_r=(0, -3 * (k % 2), 0), cape=(4 * (k % 2),))
        for k, (pitch, yaw) in enumerate(glances)))


def run(length=0.5, **held):
    """A bounding run. `held` fixes parts of the pose, such as a sword arm."""
    def beat(height, twist, left, right, swing, cape):
        fore, aft = (22, -22, 0.68), (148, -42, 0.85)
        return dict(hips=(0, height, 0.02), body=(11, twist * -0.6, 0), chest=(5, twist * 1.6, 0),
                    head=(3 - height * 60, 0, twist * 0.15), foot_l=left, foot_r=right,
                    cape=(cape,), hand_r=[a + (f - a) * swing for f, a in zip(fore, aft)],
                    hand_l=[f + (a - f) * swing for f, a in zip(fore, aft)])

    beats = both_sides(
        beat(-0.035, -14, (-0.02, 0, 0.25, -14, 3), (0, 0.27, -0.36, 85, 3), 0.95, 62),
        beat(-0.075, -5, (-0.02, 0, -0.03, 0, 3), (0, 0.25, -0.1, 65, 3), 0.62, 50),
        beat(-0.02, 9, (-0.02, 0, -0.31, 42, 3), (0, 0.21, 0.2, 20, 3), 0.18, 46),
        beat(0.035, 16, (0, 0.17, -0.42, 72, 3), (0, 0.14, 0.35, -16, 3), 0.0, 58))
    return cycle({**REST, **held}, length, *({**pose, **held} for pose in beats))


def _jump():
    rising = dict(hips=(0, 0.02, 0), body=(-4, 0, 0), chest=(-6, -10, 0), head=(-10, 0, 0),
                  hand_r=(62, 48, 0.98), hand_l=(125, -38, 0.9), cape=(8,),
                  foot_l=(0, 0.27, 0.17, 25, 5), foot_r=(0, 0.01, -0.1, 55, 5))
    return keyed({**RELAXED, **between(RELAXED, CROUCH, 0.7), **hands(140, -45, 0.9)},
                 (0.1, rising), (0.3, between({**RELAXED, **rising}, _FALLING, 0.15)),
                 (0.5, {**REST, **_FALLING}))


def _somersault():
    tuck = dict(body=(22, 0, 0), chest=(24, 0, 0), head=(42, 0, 0), shift=(0, 0.3, 0), cape=(50,),
                **hands(28, -45, 0.8), **feet(0, 0.3, 0.1, 45))
    falling = {**REST, **_FALLING}
    return keyed(falling, (0.1, {**tuck, "whole": (65, 0, 0)}), (0.32, dict(whole=(290, 0, 0))),
                 (0.48, {**falling, "whole": (360, 0, 0)}))


def landing(stance):
    squash = {**CROUCH, **hands(70, -28, 0.9), "cape": (30,)}
    return keyed(between(stance, squash, 0.4), (0.06, squash),
                 (0.2, nudged(stance, hips=(0, 0.012, 0), chest=(-4, 0, 0))), (0.3, stance))


def _dashes():
    """A drawn blade trails behind, clear of the head."""
    upright = {**RELAXED, "blade_l": (30, 15, 0), "blade_r": (30, 15, 0)}
    low = dict(hips=(0, -0.13, 0.1), body=(34, 18, 0), chest=(12, 12, 0), head=(6, 0, 0),
               cape=(92,), blade_l=(95, 0, -90), blade_r=(165, 10, 0),
               hand_l=(20, -14, 0.8), hand_r=(152, -8, 1), foot_l=(0, 0.12, 0.24, 20, 0),
               foot_r=(0, 0.16, -0.42, 75, 0))
    skid = dict(hips=(0, -0.13, -0.03), body=(4, 22, 0), chest=(6, 0, 0), cape=(25,),
                hand_l=(50, -25, 0.8), hand_r=(115, -35, 0.9), foot_l=(0.02, 0, 0.26, -14, 0),
                foot_r=(0.05, 0, -0.16, 10, 35))
    flying = {**upright, **low}
    finish = [(0.27, between(upright, low, 0.92)), (0.38, skid), (0.56, upright)]
    from_rest = [{**upright, **CROUCH}, (0.06, between(upright, low, 1.1)), *finish]
    chained = [between(flying, mirrored(flying), 0.6), (0.06, between(upright, low, 1.1)), *finish]
    plain = [flying, *finish]
    moves = {}
    for left, right, (start, *keys) in (("idle2dash1", "idle2dash2", from_rest),
                                        ("dash2dash1", "dash2dash2", chained),
                                        ("left_dash", "right_dash", plain)):
        moves[left] = keyed(start, *keys)
        moves[right] = keyed(mirrored(start), *((time, mirrored(pose)) for time, pose in keys))
    return moves


def _swim():
    """A crawl with the head held up, for a surface one metre above the feet's place."""
    def beat(left, right, roll, kick):
        return dict(hand_l=left, hand_r=right, chest=(-10, roll, 0), body=(0, roll * 0.5, 0),
                    foot_l=(0, 0.05, 0.16 * kick, 60, 0), foot_r=(0, 0.05, -0.16 * kick, 60, 0))

    afloat = {**REST, "whole": (66, 0, 0), "head": (-56, 0, 0), "shift": (0, 0.33, -0.2),
              "cape": (14,)}
    return cycle(afloat, 1.0, *both_sides(
        beat((48, 58, 1), (110, -62, 0.95), 16, 1), beat((18, 12, 0.95), (135, -15, 0.8), 22, -1),
        beat((35, -40, 0.85), (108, 38, 0.85), 2, 1)))


def _tread():
    def beat(sweep, bob, left, right):
        return dict(shift=(0, bob, 0), foot_l=(0.04, *left, 30, 10),
                    foot_r=(0.04, *right, 30, 10), **hands(sweep, -4, 0.92))

    return cycle({**REST, "body": (8, 0, 0), "head": (-6, 0, 0), "cape": (50,)}, 1.4,
                 beat(38, 0.02, (0.22, 0.1), (0.03, -0.08)),
                 beat(70, 0.05, (0.1, 0.14), (0.14, -0.12)),
                 beat(102, 0.08, (0.03, -0.08), (0.22, 0.1)),
                 beat(72, 0.05, (0.14, -0.12), (0.1, 0.14)))


def reactions(stance):
    """Flinching to either side, and being knocked flat within the 0.8 s that a body stays."""
    struck = dict(hips=(0.03, -0.05, -0.08), body=(-10, 14, 0), chest=(-14, 12, -6),
                  head=(-16, 28, -12), hand_l=(55, -5, 0.85), hand_r=(105, -20, 0.9))
    flinches = {name: keyed(stance, (0.06, pose), (0.18, between(stance, pose, 0.7)), (0.4, stance))
                for name, pose in (("L_Hit", struck), ("R_Hit", mirrored(struck)))}
    thrown = dict(whole=(-38, 0, 0), shift=(0, 0.33, -0.2), hips=(0, 0, 0), body=(-8, 0, 0),
                  chest=(-12, 0, 0), head=(-22, 0, 8), **hands(45, 15, 1),
                  **feet(0.06, 0.1, 0.12, 25))
    flat = dict(whole=(-84, 0, 0), shift=(0, -0.4, -0.45), body=(0, 0, 0), chest=(4, 0, 0),
                head=(14, 0, 0), tail=(-70, 0, 0), **hands(80, 25, 1),
                **feet(0.1, 0.12, 0.3, -10, 20))
    die = keyed(stance, (0.18, thrown), (0.4, flat),
                (0.51, dict(shift=(0, -0.31, -0.52), whole=(-92, 0, 0), head=(24, 10, 0))),
                (0.63, dict(shift=(0, -0.42, -0.55), whole=(-82, 0, 0), head=(8, 30, 0),
                            **hands(100, 12, 1), **feet(0.14, 0.01, -0.1, 10, 35))),
                (0.8, dict(head=(8, 36, 0))))
    return {**flinches, "Die": die}


def moves():
    """What the player does with no weapon drawn."""
    falling = {**REST, **_FALLING}
    flutter = nudged(falling, hand_l=(8, 12, 0), hand_r=(-8, -10, 0),
                     foot_l=(0, -0.06, -0.1, 10, 0), foot_r=(0, 0.08, 0.12, -10, 0), cape=(22,))
    return {"idle": looking_about(RELAXED), "run": run(), "jump_start": _jump(),
            "double_jump": _somersault(), "fall": cycle(falling, 0.5, falling, flutter),
            "land": landing(RELAXED), "swim": _swim(), "tread_water": _tread(), **_dashes(),
            **reactions(RELAXED)}
