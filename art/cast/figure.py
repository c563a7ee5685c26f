"""A character under construction: meshes bound to the bones of one skeleton."""

from dataclasses import replace

import numpy as np

from cast.shade import shaded
from cast.skeleton import BONES, GRIP, SIDES, make_skeleton, placements
from kit import gltf
from kit.mesh import merge, unit

_DRAPE = 0.7  # how closely a coat's hem follows the thigh under it
_MATERIAL = gltf.Material("character")


def placed(mesh, matrix):
    """The mesh under a 4 x 4 matrix."""
    return mesh.transformed(matrix[:3, :3]).moved(*matrix[:3, 3])


def gltf_mesh(name, mesh, **skinning):
    """The mesh as the writer wants it."""
    return gltf.Mesh(name, [gltf.Primitive(mesh.positions, mesh.faces, mesh.normals, mesh.colors,
                                           _MATERIAL, **skinning)])


class Figure:
    """Collects the pieces of one skinned mesh. `size` scales the finished character."""

    def __init__(self, build, size=1.0):
        self.build = build
        self.size = size
        self._bind = placements(make_skeleton(build))
        self._pieces = []
        self._weights = []

    def add(self, bone, *meshes, blend=None):
        """Adds meshes given in a bone's frame.

        `blend` is (other bone, y0, y1): the other bone takes over between those two heights.
        """
        mesh = merge(meshes)
        weights = np.zeros((len(mesh.positions), len(BONES)))
        weights[:, BONES.index(bone)] = 1
        if blend:
            other, start, end = blend
            share = np.clip((mesh.positions[:, 1] - start) / (end - start), 0, 1)
            weights[:, BONES.index(other)] = share
            weights[:, BONES.index(bone)] = 1 - share
        self._pieces.append(placed(mesh, self._bind[bone]))
        self._weights.append(weights)

    def drape_over_legs(self):
        """Lets the legs carry what hangs below the hips of the piece that was added last."""
        x, y, _ = self._pieces[-1].positions.T
        hanging = _DRAPE * np.clip((self.build.hip_height - y) / 0.15, 0, 1)
        for suffix, side in SIDES:
            share = hanging * np.clip(side * x / 0.1, 0, 1)
            self._weights[-1][:, BONES.index("thigh" + suffix)] += share
            self._weights[-1][:, BONES.index("hips")] -= share

    def hold(self, suffix, mesh):
        """Puts something in a fist for good."""
        self.add("hand" + suffix, mesh.moved(y=-self.build.fist * GRIP))

    def add_pair(self, bone, *meshes, blend=None):
        """Adds meshes made for a right limb to both limbs."""
        mesh = merge(meshes)
        for suffix, side in SIDES:
            self.add(bone + suffix, mesh if side > 0 else mesh.mirrored(),
                     blend=blend and (blend[0] + suffix, *blend[1:]))

    def finish(self):
        """Joins the pieces and bakes their shade. Gives the figure itself."""
        self._pieces = [shaded(merge(self._pieces))]
        self._weights = [np.vstack(self._weights)]
        return self

    @property
    def mesh(self):
        """The finished figure in the bind pose."""
        return self._pieces[0]

    def moves_with(self, bone):
        """For each face of the finished figure, whether that bone alone carries it."""
        return self._weights[0][self.mesh.faces[:, 0], BONES.index(bone)] == 1

    def posed(self, matrices):
        """The finished figure with its bones at the given matrices."""
        moves = np.array([matrices[bone] @ np.linalg.inv(self._bind[bone]) for bone in BONES])
        skin = np.einsum("vb,bij->vij", self._weights[0], moves)
        positions, normals = (np.einsum("vij,vj->vi", skin[:, :3, :3], vectors)
                              for vectors in (self.mesh.positions, self.mesh.normals))
        return replace(self.mesh, positions=positions + skin[:, :3, 3], normals=unit(normals))

    def node(self, name, skin):
        """The finished figure as a skinned node."""
        joints = np.argsort(-self._weights[0], axis=1, kind="stable")[:, :4]
        weights = np.take_along_axis(self._weights[0], joints, axis=1)
        mesh = gltf_mesh(name, self.mesh.scaled(self.size), joints=joints, weights=weights)
        return gltf.Node(name, mesh, skin=skin)
