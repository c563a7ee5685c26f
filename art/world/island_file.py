"""Bakes a furnished island and writes it. docs/content.md describes the nodes."""

from dataclasses import replace

import numpy as np

from kit import gltf
from kit.mesh import merge, unit
from world import breakables, export, fields, ground_picture, light
from world.prop import Role

# The sides of the squares in which the ground, the rock and the likeness are cut, so that the
# squares out of view can be left out.
_GROUND_CHUNK = 22.0
_ROCK_CHUNK = 16.0
_FAR_CHUNK = 32.0
# For each kind of merged prop: the side of a chunk, its material, and how far away it is drawn.
_STREAMED = {Role.SMALL: (24.0, "scenery", 62.0), Role.COVER: (20.0, "scenery_cover", 40.0)}
_LAND = (Role.ROCK, Role.LANDMARK)
_SHADOW_GRAIN = 0.08
_STEEPEST_PICTURED = 0.55  # The y of a face's normal; the picture would smear on anything steeper.
_SMALLEST_FAR_FACE = 0.7  # Square metres.


def write(island):
    trees = breakables.trees()
    casters = [prop.mesh for _, _, prop in island.props if prop.role != Role.COVER]
    casters += [breakables.whole(*trees[model]).moved(*at) for model, at in island.breakable_trees]
    lighting = light.Lighting([island.terrain.mesh, merge(casters)], _SHADOW_GRAIN)
    props = [(name, at, _baked(prop, island.terrain, lighting)) for name, at, prop in island.props]
    picture, far_picture = ground_picture.paint(island.terrain, island.colors, lighting)
    ground = gltf.Material("ground", picture=picture)
    far_ground = gltf.Material("ground_far", picture=far_picture)
    groups = {"land": _land(island, props, ground, lighting),
              "props": [export.baked_node(name, prop.mesh, prop.material, at)
                        for name, at, prop in props if prop.role == Role.TALL],
              "details": _details(props),
              "moving": island.moving,
              "distant": _distant(island, props, far_ground),
              "colliders": _colliders(island),
              "places": island.places}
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
    far = prop.far and prop.far.tinted(light.shade(prop.far.normals, 0.9, np.array(0.9)))
    return replace(prop, mesh=mesh + prop.glow if prop.glow else mesh, far=far)


def _chunks(mesh, size):
    """The mesh in squares, so that what is out of view can be left out."""
    squares = np.unique(np.floor(mesh.face_centres()[:, ::2] / size + 0.5), axis=0,
                        return_inverse=True)[1].ravel()
    return [mesh.subset(squares == square) for square in range(squares.max() + 1)]


def _merged(props, *roles):
    return merge(prop.mesh for _, _, prop in props if prop.role in roles)


def _ground(mesh, material):
    uvs = mesh.positions[:, ::2] * (1, -1) / fields.SPAN + 0.5
    return export.pictured_node("ground", mesh, uvs, material)


def _land(island, props, material, lighting):
    mesh = island.terrain.mesh
    steep = unit(mesh.face_normals())[:, 1] < _STEEPEST_PICTURED
    cliffs = lighting.baked(mesh.subset(steep).flat().painted(island.colors.rock * 0.85))
    return ([_ground(chunk, material) for chunk in _chunks(mesh.subset(~steep), _GROUND_CHUNK)]
            + [export.baked_node("rock", chunk)
               for chunk in _chunks(cliffs + _merged(props, *_LAND), _ROCK_CHUNK)])


def _foot(mesh):
    """Under the middle of a mesh: the game sinks it to there as it nears its draw distance."""
    x, _, z = mesh.positions.mean(axis=0)
    return x, mesh.positions[:, 1].min() - 0.2, z


def _details(props):
    return [export.baked_node(role.name.lower(), chunk, material, _foot(chunk),
                              draw_distance=distance)
            for role, (size, material, distance) in _STREAMED.items()
            for chunk in _chunks(_merged(props, role), size)]


def _largest_faces(mesh):
    normals = mesh.face_normals()
    large = np.linalg.norm(normals, axis=1) > 2 * _SMALLEST_FAR_FACE
    return mesh.subset(large & (unit(normals)[:, 1] > -0.6))


def _distant(island, props, material):
    likenesses = merge(prop.far or _largest_faces(prop.mesh)
                       for _, _, prop in props if prop.role in (Role.TALL, Role.LANDMARK))
    return ([_ground(chunk, material) for chunk in _chunks(island.terrain.far_mesh, _FAR_CHUNK)]
            + [export.baked_node("skyline", chunk, "scenery_cover")
               for chunk in _chunks(likenesses, _FAR_CHUNK)])


def _colliders(island):
    terrain, props = island.terrain, [prop for _, _, prop in island.props]
    green = np.minimum(terrain.grass, -np.max([terrain.dirt, terrain.paving, terrain.crops], 0))
    grassy = fields.sample(green, *terrain.mesh.face_centres()[:, ::2].T) > 0
    rock = [prop.solid for prop in props if prop.solid and prop.role in _LAND]
    surfaces = {"Grass": [terrain.mesh.subset(grassy)],
                "Dirt": [terrain.mesh.subset(~grassy)] + rock,
                "Wood": [prop.deck for prop in props if prop.deck]}
    obstacles = merge(prop.solid for prop in props if prop.solid and prop.role not in _LAND)
    return [export.collider_node(name.lower(), merge(meshes), surface=name)
            for name, meshes in surfaces.items()] + [export.collider_node("obstacles", obstacles)]
