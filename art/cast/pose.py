"""Turns a pose, told the way an animator thinks of it, into the rotations of the bones.

A pose is a dict of number tuples; `REST` lists the keys. Angles are (pitch, yaw, roll) in degrees,
pitch bowing forward and yaw turning right. Sideways values of limbs count outward on both sides.
"""

import numpy as np
from scipy.spatial.transform import Rotation

from cast.skeleton import ANKLE_HEIGHT, SIDES, Build, make_skeleton
from kit.mesh import rotation, unit

REST = {
    "hips": (0, -0.015, 0),  # offset in metres
    "body": (0, 0, 0),  # the pelvis
    "chest": (0, 0, 0),  # added to the pelvis
    "head": (0, 0, 0),  # where it looks, whatever the trunk does
    "whole": (0, 0, 0),  # turns the finished pose about the hips: flips, spins, falls
    "shift": (0, 0, 0),  # moves the finished pose, feet and all
    "hand_l": (80, -66, 0.95),  # from the shoulder: degrees outward, degrees up, share of reach
    "hand_r": (80, -66, 0.95),
    "foot_l": (0.02, 0, 0, 0, 8),  # outward, up, forward, degrees toe down, degrees toe out
    "foot_r": (0.02, 0, 0, 0, 8),
    "fists": (1, 1),  # a punching fist swells
    "cape": (4,),  # degrees blown back
    "tail": (0, 0, 0),
}
# A pose may add "blade_l" and "blade_r": where the held thing points, as (outward, up, roll).

_TOE, _HEEL = 0.17, 0.08
_HEAD_RADIUS = 0.33
_ELBOW_REFERENCE = unit([0.6, -0.45, 0.66])  # with the arm this way...
_ELBOW_POINTS = unit([0.35, -0.6, -0.73])  # ...its elbow points this way


def mirrored(pose):
    """The same pose on the other side. It may be a part of a pose."""
    result = {}
    for key, value in pose.items():
        if key[-2:] in ("_l", "_r"):
            key = key[:-1] + ("r" if key[-1] == "l" else "l")
        elif key in ("hips", "shift"):
            value = (-value[0], value[1], value[2])
        elif key == "fists":
            value = value[::-1]
        elif len(value) == 3:
            value = (value[0], -value[1], -value[2])
        result[key] = value
    return result


def _direction(outward, up, side):
    return rotation(x=-up, y=side * outward)[:, 2]


def _swing(start, end):
    """The shortest rotation between two directions."""
    axis = np.cross(start, end)
    angle = np.arctan2(np.linalg.norm(axis), np.dot(start, end))
    return Rotation.from_rotvec(unit(axis) * angle).as_matrix()


def _bend(reach, length, joint_points, facing):
    """The frames of a limb's two equal bones, whose end is at `reach` from its root.

    The joint moves toward `joint_points`; `facing` is 1 for a knee and -1 for an elbow.
    """
    along = unit(reach)
    out = unit(joint_points - along * np.dot(joint_points, along))
    cosine = np.clip(np.linalg.norm(reach) / length, 0.15, 0.9995)
    hinge = np.cross(out, along) * facing
    frames = []
    for sign in (1, -1):
        up = -(along * cosine + sign * out * np.sqrt(1 - cosine ** 2))
        frames.append(np.stack([hinge, up, np.cross(hinge, up)], axis=1))
    return frames


class Poser:
    """Poses the skeleton of one build."""

    def __init__(self, build):
        self.build = build
        self.nodes = make_skeleton(build)
        self._stride = build.leg / Build().leg

    def apply(self, pose):
        """Sets the nodes' local transforms. Gives the nodes."""
        frames = {"hips": rotation(*pose["body"])}
        frames["chest"] = frames["hips"] @ rotation(*pose["chest"])
        frames["head"] = rotation(*pose["head"])
        frames["tail"] = frames["hips"] @ rotation(*pose["tail"])
        lean = pose["body"][0] + pose["chest"][0]
        frames["cape"] = frames["chest"] @ rotation(x=max(pose["cape"][0] * 0.75 - lean * 0.8, 0))
        hips = self._hips(pose, frames["hips"])
        for (suffix, side), swell in zip(SIDES, pose["fists"]):
            frames.update(self._leg(pose, suffix, side, hips, frames["hips"]))
            frames.update(self._arm(pose, suffix, side, hips, frames))
            self.nodes["hand" + suffix].scale = (swell,) * 3
        for name, frame in frames.items():
            for child in self.nodes[name].children:
                if child.name in frames:
                    child.rotation = Rotation.from_matrix(frame.T @ frames[child.name]).as_quat()
        whole = rotation(*pose["whole"])
        self.nodes["hips"].rotation = Rotation.from_matrix(whole @ frames["hips"]).as_quat()
        self.nodes["hips"].translation = hips + np.multiply(pose["shift"], self._stride)
        return self.nodes

    def _ankle(self, pose, suffix, side):
        outward, up, forward, pitch, _ = pose["foot" + suffix]
        rocked = np.sin(np.radians(min(abs(pitch), 60))) * (_TOE if pitch > 0 else _HEEL)
        return (np.array([side * outward, up, forward]) * self._stride
                + (side * self.build.stance, ANKLE_HEIGHT + rocked * 0.8, 0))

    def _hips(self, pose, pelvis):
        """Where the pose wants the hips, or lower if a planted foot could not reach the ground."""
        hips = np.array(pose["hips"], float) * self._stride + (0, self.build.hip_height, 0)
        for suffix, side in SIDES:
            gap = hips + pelvis @ self.nodes["thigh" + suffix].translation
            gap -= self._ankle(pose, suffix, side)
            allowed = np.sqrt(max(self.build.leg ** 2 - gap[0] ** 2 - gap[2] ** 2, 0.04))
            hips[1] -= max(gap[1] - allowed - 4 * pose["foot" + suffix][1], 0)
        return hips

    def _leg(self, pose, suffix, side, hips, pelvis):
        _, _, _, pitch, splay = pose["foot" + suffix]
        hip_joint = hips + pelvis @ self.nodes["thigh" + suffix].translation
        reach = self._ankle(pose, suffix, side) - hip_joint
        knee = _swing((0, -1, 0), unit(reach)) @ _direction(splay, 0, side)
        thigh, shin = _bend(reach, self.build.leg, knee, 1)
        return {"thigh" + suffix: thigh, "shin" + suffix: shin,
                "foot" + suffix: rotation(x=pitch, y=side * splay)}

    def _clear_of_obstacles(self, wrist, hips, frames):
        """Keeps a fist out of the head and out of the ground."""
        head = (hips + frames["hips"] @ self.nodes["chest"].translation
                + frames["chest"] @ self.nodes["head"].translation
                + frames["head"] @ self.nodes["socket_head"].translation * self.build.head)
        depth = _HEAD_RADIUS * self.build.head + self.build.fist - np.linalg.norm(wrist - head)
        wrist = wrist + unit(wrist - head) * max(depth, 0) * 1.5
        return np.maximum(wrist, (-np.inf, self.build.fist * 1.6, -np.inf))

    def _arm(self, pose, suffix, side, hips, frames):
        outward, up, share = pose["hand" + suffix]
        shoulder = (hips + frames["hips"] @ self.nodes["chest"].translation
                    + frames["chest"] @ self.nodes["arm" + suffix].translation)
        reach = _direction(outward, up, side) * share * self.build.arm
        reach = self._clear_of_obstacles(shoulder + reach, hips, frames) - shoulder
        reference, points = (frames["chest"] @ (v * (side, 1, 1))
                             for v in (_ELBOW_REFERENCE, _ELBOW_POINTS))
        arm, forearm = _bend(reach, self.build.arm, _swing(reference, unit(reach)) @ points, -1)
        hand = forearm
        if "blade" + suffix in pose:
            outward, up, roll = pose["blade" + suffix]
            hand = rotation(x=-up, y=side * outward, z=side * roll)
        return {"arm" + suffix: arm, "forearm" + suffix: forearm, "hand" + suffix: hand}
