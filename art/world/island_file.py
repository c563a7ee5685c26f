"""Bakes a furnished island and writes it. docs/content.md describes the nodes."""

from dataclasses import replace

import numpy as np

from kit import gltf
from kit.mesh import Mesh, merge, unit
from world import breakables, export, fields, ground_picture
from world.light import Lighting
from world.prop import Role

_CHUNK = 36.0
_COVER_CHUNK = 22.0
_DRAW_DISTANCES = {Role.SMALL: 95.0, Role.COVER: 48.0}
_SHADOW_GRAIN = 0.08
_STEEPEST_PICTURED = 0.55  # The y of a face's normal; the picture would smear on anything steeper.


def write(island):
    trees = breakables.trees()
    casters = [prop.mesh for _, _, prop in island.props if prop.role != Role.COVER]
    casters += [breakables.whole(*trees[model]).moved(*at) for model, at in island.breakable_trees]
    lighting = Lighting([island.terrain.mesh, merge(casters)], _SHADOW_GRAIN)
    props = [(name, at, _baked(prop, island.terrain, lighting)) for name, at, prop in island.props]
    groups = {"land": _land(island, props, lighting), "scenery": _scenery(props),
              "distant": [_distant(props)], "colliders": _colliders(island), "places": island.places}
    root = gltf.Node(island.name, translation=(island.centre[0], 0, island.centre[1]),
                     children=[gltf.Node(name, children=nodes) for name, nodes in groups.items()])
    gltf.write_glb(f"models/islands/{island.name}.glb", [root])


def _baked(prop, terrain, lighting):
    mesh = prop.mesh
    if prop.role == Role.COVER:
        # Lit as the ground is, so that it melts into it.
        mesh = replace(mesh, normals=unit(0.3 * mesh.normals + (0, 1, 0)))
    buried = mesh.positions[:, 1] < terrain.height_at(*mesh.positions[:, ::2].T) - 0.02
    hidden = buried[mesh.faces].all(axis=1)
    mesh = mesh if hidden.all() else mesh.subset(~hidden)
    mesh = lighting.baked(mesh, leafy=prop.material.startswith("foliage"))
    return replace(prop, mesh=mesh + prop.glow if prop.glow else mesh)


def _chunks(mesh, size=_CHUNK):
    """The mesh in squares, so that what is out of view can be left out."""
    squares = np.unique(np.floor(mesh.face_centres()[:, ::2] / size + 0.5), axis=0,
                        return_inverse=True)[1].ravel()
    return [mesh.subset(squares == square) for square in range(squares.max() + 1)]


def _merged(props, role):
    return merge(prop.mesh for _, _, prop in props if prop.role == role)


def _land(island, props, lighting):
    mesh = island.terrain.mesh
    steep = unit(mesh.face_normals())[:, 1] < _STEEPEST_PICTURED
    material = gltf.Material("ground", picture=ground_picture.paint(island.terrain, island.colors, lighting))
    ground = [export.pictured_node("ground", chunk, chunk.positions[:, ::2] * (1, -1) / fields.SPAN + 0.5, material)
              for chunk in _chunks(mesh.subset(~steep), 1.6 * _CHUNK)]
    cliffs = lighting.baked(mesh.subset(steep).flat().painted(island.colors.rock * 0.85))
    rock = [export.baked_node("rock", chunk)
            for chunk in _chunks(cliffs + _merged(props, Role.LAND), 1.6 * _CHUNK)]
    return ground + rock + island.moving


def _scenery(props):
    nodes = [export.baked_node(name, prop.mesh, prop.material, at, see_through=True)
             for name, at, prop in props if prop.role == Role.TALL]
    for role, size, material in ((Role.SMALL, _CHUNK, "scenery"), (Role.COVER, _COVER_CHUNK, "scenery_cover")):
        nodes += [export.baked_node(role.name.lower(), chunk, material, chunk.positions.mean(axis=0),
                                    draw_distance=_DRAW_DISTANCES[role])
                  for chunk in _chunks(_merged(props, role), size)]
    return nodes


def _simplified(mesh):
    """A rough likeness: the vertices in each cell of a coarse grid become one."""
    low, extent = mesh.positions.min(axis=0), np.ptp(mesh.positions, axis=0)
    cells = np.floor((mesh.positions - low) / (extent + 1e-6) * np.clip(extent // 2.4, 3, 7))
    group = np.unique(cells, axis=0, return_inverse=True)[1].ravel()
    sums = np.zeros((group.max() + 1, 6))
    np.add.at(sums, group, np.hstack([mesh.positions, mesh.colors]))
    means = sums / np.bincount(group)[:, None]
    faces = np.unique(np.sort(group[mesh.faces], axis=1), axis=0)
    faces = faces[(np.diff(faces, axis=1) > 0).all(axis=1)]
    return Mesh(means[:, :3], np.zeros_like(means[:, :3]), means[:, 3:], faces)


def _distant(props):
    tall = merge(_simplified(prop.mesh) for _, _, prop in props if prop.role == Role.TALL)
    return export.baked_node("skyline", tall, "scenery_cover")


def _colliders(island):
    terrain, props = island.terrain, [prop for _, _, prop in island.props]
    green = np.minimum(terrain.grass, -np.max([terrain.dirt, terrain.paving, terrain.crops], axis=0))
    grassy = fields.sample(green, *terrain.mesh.face_centres()[:, ::2].T) > 0
    rock = [prop.solid for prop in props if prop.solid and prop.role == Role.LAND]
    obstacles = [prop.solid for prop in props if prop.solid and prop.role != Role.LAND]
    return [export.collider_node("grass", terrain.mesh.subset(grassy), surface="Grass"),
            export.collider_node("dirt", merge([terrain.mesh.subset(~grassy)] + rock), surface="Dirt"),
            export.collider_node("wood", merge(prop.deck for prop in props if prop.deck), surface="Wood"),
            export.collider_node("obstacles", merge(obstacles))]
