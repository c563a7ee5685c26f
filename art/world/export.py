"""Turns meshes and props into glTF nodes."""

import numpy as np

from kit import gltf
from world.light import Lighting

MATERIALS = {material.name: material for material in (
    gltf.Material("scenery"), gltf.Material("scenery_cover", double_sided=True),
    gltf.Material("foliage"), gltf.Material("foliage_fronds", double_sided=True))}


def baked_node(name, mesh, material="scenery", origin=(0, 0, 0), **extras):
    """Shows a mesh whose light is in its colours: it has no normals, so the game adds none."""
    rows = np.hstack([(mesh.positions - origin).round(3), mesh.colors.round(3)]) + 0.0
    rows, index = np.unique(rows, axis=0, return_inverse=True)
    primitive = gltf.Primitive(rows[:, :3], index.ravel()[mesh.faces], colors=rows[:, 3:],
                               material=MATERIALS[material])
    return gltf.Node(name, gltf.Mesh(name, [primitive]), origin, extras=extras or None)


def lit_node(name, mesh):
    """Shows a mesh that moves, and that the game lights."""
    mesh = Lighting([mesh], np.ptp(mesh.positions) / 300).occluded(mesh)
    primitive = gltf.Primitive(mesh.positions, mesh.faces, mesh.normals, mesh.colors,
                               MATERIALS["scenery"])
    return gltf.Node(name, gltf.Mesh(name, [primitive]))


def pictured_node(name, mesh, uvs, material):
    primitive = gltf.Primitive(mesh.positions, mesh.faces, material=material, uvs=uvs)
    return gltf.Node(name, gltf.Mesh(name, [primitive]))


def collider_node(name, mesh, **extras):
    """A shape for the physics, never drawn."""
    positions, index = np.unique(mesh.positions.round(3) + 0.0, axis=0, return_inverse=True)
    primitive = gltf.Primitive(positions, index.ravel()[mesh.faces])
    return gltf.Node(name, gltf.Mesh(name, [primitive]), extras={"collider": True, **extras})


def windmill(sails, position, yaw, hub):
    """The sails on a node that turns about its own z."""
    mount = gltf.Node("windmill", None, position, gltf.euler(yaw=yaw))
    mount.add(lit_node("windmill_blade", sails)).translation = hub
    return mount


def waterfall(ribbon, picture, spray):
    return [pictured_node("waterfall", *ribbon, gltf.Material("flow", picture=picture)),
            baked_node("spray", spray)]
