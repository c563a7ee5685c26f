"""Writes the things that the game places itself: boats, buoys, the chest and breakable trees."""

import numpy as np

from kit import gltf
from world import boats, breakables, chest, export
from world.light import Lighting


def _write_boat(name, mesh, hull, deck, seat):
    """What is overhead is a node of its own, so that it alone can turn see-through."""
    overhead = mesh.face_centres()[:, 1] > deck + 1.6
    gltf.write_glb(f"models/props/{name}.glb", [gltf.Node(name, children=[
        export.lit_node("model", mesh.subset(~overhead)),
        export.lit_node("rigging", mesh.subset(overhead)),
        export.collider_node("hull", hull.solid(deck)),
        gltf.Node("seat", translation=(0, deck, seat))])])


def _write_tree(name, logs, crown):
    whole = breakables.whole(logs, crown)
    lighting = Lighting([whole], 0.05)

    def loose(label, mesh):
        low, high = mesh.positions.min(axis=0), mesh.positions.max(axis=0)
        return export.baked_node(label, lighting.baked(mesh, leafy=True), "scenery_cover",
                                 (low + high) / 2, size=np.round(high - low, 2))

    intact = export.baked_node("intact", lighting.baked(whole, leafy=True), "foliage_fronds")
    parts = [intact, loose("leaves", crown)] + [loose("piece", log) for log in logs]
    gltf.write_glb(f"models/props/{name}.glb", [gltf.Node(name, children=parts)])


def write():
    _write_boat("dinghy", boats.dinghy(), boats.DINGHY, boats.DINGHY_DECK, -0.9)
    _write_boat("sloop", boats.sloop(), boats.SLOOP, boats.SLOOP_DECK, -2.3)
    gltf.write_glb("models/props/buoy.glb", [export.lit_node("buoy", boats.buoy())])
    for name, (logs, crown) in breakables.trees().items():
        _write_tree(name, logs, crown)
    chest.write()
