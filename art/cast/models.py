"""Writes the characters, the weapons and the clip files."""

from cast import body, clip, player, roster, weapons
from cast.figure import gltf_mesh
from cast.shade import shaded
from cast.skeleton import BONES, make_skeleton
from kit.gltf import Node, Skin, write_glb


def _rigid(name, mesh):
    return Node(name, gltf_mesh(name, mesh))


def _write_character(name, bones, size, figures):
    """`figures` are the skinned meshes, by node name."""
    rig = Node("rig", scale=(size,) * 3, children=[bones["hips"]])
    skin = Skin([bones[bone] for bone in BONES])
    write_glb(f"models/cast/{name}.glb",
              [rig, *(figure.node(node, skin) for node, figure in figures.items())])


def _write_player():
    bones = make_skeleton(player.BUILD)
    accessory = bones["head"].add(Node("item_hat"))
    for name, mesh in player.headwear().items():
        (accessory if name.startswith("item_") else bones["head"]).add(_rigid(name, mesh))
    bones["cape"].add(Node("item_coat")).add(_rigid("item_coat_black_cape", body.cape()))
    _write_character("player", bones, 1.0,
                     {"body_" + name: figure for name, figure in player.bodies().items()})


def write_models():
    _write_player()
    for name in roster.CHARACTERS:
        figure = roster.figure(name)
        _write_character(name, make_skeleton(figure.build), figure.size, {"body": figure})
    for name, make in weapons.MODELS.items():
        write_glb(f"models/weapons/{name}.glb", [_rigid(name, shaded(make()))])


def write_clips():
    for name, (build, moves) in roster.clip_files().items():
        root, clips = clip.sample(moves, build)
        write_glb(f"animation/{name}.glb", [root], clips)
