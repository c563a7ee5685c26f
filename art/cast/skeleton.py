"""The one skeleton that every character shares, in several builds.

In its own frame every limb hangs down -y and faces +z. Left bones end in "_l", right ones in "_r".
"""

from dataclasses import dataclass

import numpy as np

from kit.gltf import Node, euler

SIDES = (("_l", -1), ("_r", 1))
BONES = ("hips", "chest", "head", "cape", "tail") + tuple(
    bone + suffix for suffix, _ in SIDES
    for bone in ("arm", "forearm", "hand", "thigh", "shin", "foot"))

ANKLE_HEIGHT = 0.11
GRIP = 0.7  # from the wrist to the middle of the fist, in fist radii
WAIST_HEIGHT = 0.16  # from the hips up to the chest bone
_BIND_ARM_DEGREES = 50  # clear of the body, so that the baked shade suits any pose


@dataclass(frozen=True)
class Build:
    """Proportions in metres. Builds with equal legs can share their clips."""

    leg: float = 0.48
    arm: float = 0.45
    fist: float = 0.095
    torso: float = 0.5  # hips to neck
    shoulders: float = 0.235  # from the middle
    stance: float = 0.115  # from the middle to a hip joint
    neck_forward: float = 0.0
    head: float = 1.1  # scales the head and all that it wears

    @property
    def hip_height(self):
        return ANKLE_HEIGHT + self.leg + 0.03


def make_skeleton(build):
    """The bones and sockets in the bind pose, by name. "hips" is their root."""
    nodes = {"hips": Node("hips", translation=(0, build.hip_height, 0))}

    def attach(parent, name, position, **angles):
        nodes[name] = nodes[parent].add(Node(name, translation=position, rotation=euler(**angles)))

    neck = build.torso - WAIST_HEIGHT
    attach("hips", "chest", (0, WAIST_HEIGHT, 0))
    attach("hips", "tail", (0, 0, -0.15))
    attach("chest", "head", (0, neck, build.neck_forward))
    nodes["head"].scale = (build.head,) * 3
    attach("chest", "cape", (0, neck - 0.02, -0.08))
    for suffix, side in SIDES:
        attach("chest", "arm" + suffix, (side * build.shoulders, neck - 0.11, 0),
               roll=side * _BIND_ARM_DEGREES)
        attach("arm" + suffix, "forearm" + suffix, (0, -build.arm / 2, 0))
        attach("forearm" + suffix, "hand" + suffix, (0, -build.arm / 2, 0))
        attach("hand" + suffix, "socket_hand" + suffix, (0, -build.fist * GRIP, 0))
        attach("hips", "thigh" + suffix, (side * build.stance, -0.03, 0))
        attach("thigh" + suffix, "shin" + suffix, (0, -build.leg / 2, 0))
        attach("shin" + suffix, "foot" + suffix, (0, -build.leg / 2, 0))
    attach("head", "socket_head", (0, 0.28, 0))
    attach("chest", "socket_chest", (0, neck / 2, 0))
    attach("chest", "socket_back", (0, neck / 2 - 0.1, -0.235))
    attach("hips", "socket_hip", (-0.27, 0.14, 0.2), pitch=28, yaw=190)
    return nodes


def placements(nodes):
    """Each node's 4 x 4 matrix in the model, by name."""
    return {node.name: matrix for node, matrix in nodes["hips"].walk(np.eye(4))}
