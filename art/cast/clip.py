"""Moves, made of key poses, and their sampling into clips."""

from dataclasses import dataclass
from typing import Callable, Optional

import numpy as np
from scipy.interpolate import PchipInterpolator

from cast.pose import Poser, mirrored
from cast.skeleton import BONES
from kit import gltf

_SAMPLES_A_SECOND = 40
_CAPE_LAG = 0.05
_STEP_HEIGHT = 0.07


@dataclass(frozen=True)
class Move:
    """A pose for every moment. `strike` is when an attack lands."""

    length: float
    pose_at: Callable[[float], dict]
    loops: bool = False
    strike: Optional[float] = None


def _curves(times, poses):
    """Eases into every turning point and flows through the other keys."""
    return {key: PchipInterpolator(times, [pose[key] for pose in poses]) for key in poses[0]}


def keyed(start, *keys, strike=None):
    """A move from the pose `start` through keys of (seconds, what changes by then)."""
    poses = [start]
    for _, changes in keys:
        poses.append({**poses[-1], **changes})
    curves = _curves([0] + [time for time, _ in keys], poses)

    def pose_at(time):
        pose = {key: curve(time) for key, curve in curves.items()}
        pose["cape"] = curves["cape"](max(time - _CAPE_LAG, 0))
        for foot in ("foot_l", "foot_r"):  # a foot that travels steps rather than slides
            speed = np.hypot(*curves[foot](time, 1)[[0, 2]])
            pose[foot][1] = max(pose[foot][1], _STEP_HEIGHT * np.tanh(speed / 3))
        return pose

    return Move(keys[-1][0], pose_at, strike=strike)


def cycle(base, length, *beats, spins=0):
    """A loop through evenly spaced changes to `base`, turning `spins` times to the left."""
    poses = [{**base, **beat} for beat in beats] * 3
    curves = _curves(np.arange(len(poses)) * length / len(beats) - length, poses)

    def pose_at(time):
        pose = {key: curve(time) for key, curve in curves.items()}
        pose["whole"][1] -= 360 * spins * time / length
        return pose

    return Move(length, pose_at, loops=True)


def both_sides(*beats):
    """The beats of one stride, followed by the other leg's."""
    return [*beats, *map(mirrored, beats)]


def between(start, end, share):
    """A blend of two poses; a share above 1 exaggerates `end`, which may be a part of a pose."""
    return {key: np.add(value, np.subtract(end.get(key, value), value) * share)
            for key, value in start.items()}


def blow(stance, poses, strike, length):
    """An attack through poses of (wind-up, contact, follow-through).

    The wind-up is held and strained for as long as `strike` allows, so that a slow blow can be
    seen coming; the swing itself is always quick.
    """
    wind_up, contact, through = poses
    wound = {**stance, **wind_up}
    spent = {**wound, **contact, **through}
    settled = {**stance, "whole": np.round(np.divide(spent["whole"], 360)) * 360}
    release, rest = strike - min(0.09, strike * 0.5), length - strike
    strain = [(release * 0.5, wound), (release, between(stance, wound, 1.14))]
    return keyed(stance, *(strain if strike > 0.25 else [(release, wound)]),
                 (strike, {**wound, **contact}), (strike + rest * 0.18, spent),
                 (strike + rest * 0.48, between(settled, spent, 0.88)), (length, settled),
                 strike=strike)


def sample(moves, build):
    """Gives a skeleton's root and the moves as clips for it."""
    poser = Poser(build)
    tracks = [(bone, "rotation") for bone in BONES]
    tracks += [("hips", "translation"), ("hand_l", "scale"), ("hand_r", "scale")]
    skeleton = Poser(build).nodes
    clips = []
    for name, move in moves.items():
        rate = _SAMPLES_A_SECOND if move.length < 2.5 else _SAMPLES_A_SECOND / 2
        times = np.linspace(0, move.length, round(move.length * rate) + 1)
        frames = []
        for time in times:
            nodes = poser.apply(move.pose_at(time))
            frames.append([getattr(nodes[bone], path) for bone, path in tracks])
        clips.append(gltf.Clip(name, [_channel(skeleton[bone], path, times, np.array(values))
                                      for (bone, path), values in zip(tracks, zip(*frames))]))
    return skeleton["hips"], clips


def _channel(node, path, times, values):
    if path == "rotation":  # q and -q are one rotation: keep each key near the one before
        turns = np.where((values[1:] * values[:-1]).sum(axis=1) < 0, -1, 1)
        values[1:] *= np.cumprod(turns)[:, None]
    if np.ptp(values, axis=0).max() < 1e-5:
        times, values = times[[0, -1]], values[[0, -1]]
    return gltf.Channel(node, path, times, values)
