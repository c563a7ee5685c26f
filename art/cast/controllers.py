"""The animator graphs of assets/animation."""

import json

from cast.roster import clip_files
from kit.gltf import ASSETS

_PARAMETERS = {
    "H": 0.0, "V": 0.0, "Speed": 0.0, "Grounded": True, "Jump": False, "InWater": False,
    "isPressingMove": False, "EndSkillAnimation": False, "IsFullEndDelay": False,
    "IsPlayingInWaterAnimator": False, "isChangeWeaponInWater": False, "isDoneRollKick": True,
}
_DASHES = ("idle2dash1", "idle2dash2", "dash2dash1", "dash2dash2", "left_dash", "right_dash")


def _on(parameter):
    return {"parameter": parameter, "is": True}


def _off(parameter):
    return {"parameter": parameter, "is": False}


_MOVING = {"parameter": "Speed", "above": 0.1}
_STILL = {"parameter": "Speed", "below": 0.1}
_SKILL_OVER = _on("EndSkillAnimation")


def _to(state, seconds, *conditions, after=None):
    transition = {"to": state, "seconds": seconds}
    if after is not None:
        transition["exit_time"] = round(after, 2)
    if conditions:
        transition["when"] = list(conditions)
    return transition


_BACK_TO_IDLE = _to("Idle", 0.1, after=0.95)
_INTO_WATER = _to("tread_water", 0.2, _on("InWater"))
_OFF_THE_GROUND = [_INTO_WATER, _to("jump_start", 0.03, _on("Jump")),
                   _to("fall", 0.3, _off("Grounded"))]


class _Graph:
    """A controller over one clip file."""

    def __init__(self, clip_file, default="Idle"):
        self.moves = clip_files()[clip_file][1]
        self.document = {"clips": f"animation/{clip_file}.glb", "default": default,
                         "smoothing": 0.06, "parameters": _PARAMETERS, "states": {}}

    def add(self, state, *transitions, clip=None, hooks=()):
        """Adds a state, whose clip is by default the one of its own name."""
        clip = clip or state
        fields = {"clip": clip, "loop": self.moves[clip].loops, "hooks": list(hooks),
                  "transitions": list(transitions)}
        self.document["states"][state] = {key: value for key, value in fields.items() if value}

    def add_reactions(self, *interruptions):
        for flinch in ("L_Hit", "R_Hit"):
            self.add(flinch, *interruptions, _BACK_TO_IDLE)
        self.add("Die")

    def add_skill(self, state, hooks=()):
        """A move of the player's. Once it has struck, moving or jumping cuts its recovery short."""
        move = self.moves[state]
        leaving = [_to("fall", 0.15, _SKILL_OVER, _off("Grounded"), _off("InWater"))]
        if move.loops:
            self.add(state, *leaving, _to("Idle", 0.12, _SKILL_OVER), hooks=hooks)
        else:
            self.add(state, *leaving, _to("Run", 0.1, _SKILL_OVER, _on("isPressingMove")),
                     _to("Run", 0.12, _on("isPressingMove"), _MOVING, after=0.8),
                     _to("fall", 0.15, _off("Grounded"), _off("InWater"), after=0.95),
                     _BACK_TO_IDLE, hooks=hooks)


def _player(stance, skills, changes):
    """`stance` is the clips to stand, run and land with. Drawing plays the first of `changes`."""
    idle, run, land = stance
    graph = _Graph("hero", changes[0] if idle != "idle" else "Idle")
    dry, wet = ["InWaterAnimationExit"], ["InWaterAnimationEnter"]
    graph.document["any_state"] = [_to("tread_water", 0.0, _on("isChangeWeaponInWater"))]
    graph.add("Idle", *_OFF_THE_GROUND, _to("Run", 0.1, _MOVING), clip=idle, hooks=dry)
    graph.add("Run", *_OFF_THE_GROUND, _to("Idle", 0.15, _STILL), clip=run, hooks=dry)
    landed = [_on("Grounded"), _off("Jump")]
    for state in ("jump_start", "double_jump"):
        graph.add(state, _INTO_WATER, _to("land", 0.05, *landed, after=0.3),
                  _to("fall", 0.1, after=1), hooks=dry)
    graph.add("fall", _INTO_WATER, _to("Run", 0.08, *landed, _MOVING), _to("land", 0.05, *landed))
    graph.add("land", *_OFF_THE_GROUND, _BACK_TO_IDLE, clip=land, hooks=["JumpToIdle"])
    ashore = [_to("jump_start", 0.05, _off("InWater"), _on("Jump")),
              _to("Idle", 0.2, _off("InWater"))]
    graph.add("tread_water", *ashore, _to("swim", 0.25, _MOVING), hooks=wet)
    graph.add("swim", *ashore, _to("tread_water", 0.3, _STILL), hooks=wet)
    graph.add_reactions(_INTO_WATER, _to("jump_start", 0.03, _on("Jump")),
                        _to("Run", 0.1, _on("isPressingMove")))
    for state in changes:
        graph.add(state, *_OFF_THE_GROUND, _to("Run", 0.1, _MOVING), _BACK_TO_IDLE)
    for state in _DASHES:
        graph.add_skill(state, hooks=["TurnOffRootMotion", "TurnOnRootMotion"])
    for state in skills:
        graph.add_skill(state)
    return graph


def _combo(prefix):
    return [f"{prefix}{number}" for number in range(1, 5)]


def _normal():
    """No weapon drawn, or a fruit's power."""
    graph = _player(("idle", "run", "land"),
                    ["MissileFist", "AirStrike", "RocketCrash 2", "RazorWind", "TornadoAssault",
                     "AirSlasher"], ["HandCB2Normal", "Cutlass2Idle", "Dual2Idle"])
    graph.add("RocketCrash", _to("Idle", 0.1, _SKILL_OVER))
    for state in ("RocketCrash 0", "RocketCrash 1"):
        graph.add(state, _to("RocketCrash 2", 0.04, _SKILL_OVER))
    return graph


def _hand():
    graph = _player(("guard", "run", "guard_land"),
                    [*_combo("hand_cb_atk"), "QuickTackle", "GroundSmash"],
                    ["Normal2HandCB", "Cutlass2HandCombat", "DualSword2HandCombat"])
    graph.add_skill("roll_kick", hooks=["RollKickAnimation"])
    return graph


def _standing(clip_file, clip):
    graph = _Graph(clip_file)
    graph.add("Idle", clip=clip)
    return graph


def _aboard():
    graph = _standing("hero", "idle")
    graph.add_reactions()
    return graph


def _enemy(clip_file, idle, run, attacks):
    """`attacks` gives the clip of each attacking state."""
    graph = _Graph(clip_file)
    flung = _to("flung", 0.1, _off("Grounded"))
    graph.add("Idle", flung, _to("Run", 0.15, _MOVING), clip=idle)
    graph.add("Run", flung, _to("Idle", 0.2, _STILL), clip=run)
    graph.add("flung", _to("Idle", 0.12, _on("Grounded")))
    graph.add_reactions(flung, _to("Run", 0.15, _MOVING, after=0.5))
    for state, clip in attacks.items():
        graph.add(state, _to("Run", 0.15, _MOVING, after=0.75), _BACK_TO_IDLE, clip=clip)
    return graph


def _enemies():
    """Each kind strolls under one controller and fights under another."""
    punches = dict(zip(_combo("hand_cb_atk"), _combo("punch")))
    swings = dict(zip(_combo("hand_cb_atk"), _combo("swing")))
    slashes = dict(zip(_combo("sword_cutlass_atk"), _combo("swing")))
    kinds = {"brawler": ("folk", "", punches), "armed": ("folk", "armed_", swings),
             "captain": ("folk", "armed_", {**slashes, "AirSlash": "hurl"}),
             "monkey": ("monkey", "", punches),
             "gorilla": ("gorilla", "", {**punches, "Slamp": "Slamp"})}
    return {kind + mood: _enemy(clip_file, prefix + idle, prefix + "run", attacks)
            for kind, (clip_file, prefix, attacks) in kinds.items()
            for mood, idle in (("", "idle"), ("_fighting", "guard"))}


_CHEST = {"clips": "models/props/chest.glb", "default": "chest_open_close", "smoothing": 0.1,
          "parameters": {},
          "states": {"chest_open_close": {"clip": "chest_open_close", "loop": True},
                     "chest_open": {"clip": "chest_open"},
                     "chest_close": {"clip": "chest_close",
                                     "transitions": [_to("chest_open_close", 0.1, after=2)]}}}


def _text(document):
    """One line for each state."""
    head = "".join(f"  {json.dumps(key)}: {json.dumps(value)},\n"
                   for key, value in document.items() if key != "states")
    states = ",\n".join(f"    {json.dumps(name)}: {json.dumps(state)}"
                        for name, state in document["states"].items())
    return f'{{\n{head}  "states": {{\n{states}\n  }}\n}}\n'


def write():
    graphs = {
        "normal": _normal(), "hand": _hand(),
        "one_hand_sword": _player(("cutlass_guard", "cutlass_run", "cutlass_land"),
                                  [*_combo("sword_cutlass_atk"), "QuietRush", "AirSlash"],
                                  ["HandCombat2Cutlass"]),
        "two_hand_sword": _player(("katana_guard", "katana_run", "katana_land"),
                                  [*_combo("sword_dualkatana_atk"), "Whirlwind", "Tornado"],
                                  ["Relax2DualSword", "HandCombat2DualSword"]),
        "idle": _aboard(), "townsfolk": _standing("folk", "greet"), **_enemies(),
    }
    documents = {"chest": _CHEST, **{name: graph.document for name, graph in graphs.items()}}
    for name, document in documents.items():
        (ASSETS / "animation" / f"{name}.json").write_text(_text(document))
