"""Writes node trees, meshes, skins and clips as a .glb file, the same bytes every time.

Everything is given in the engine's space: metres, y up, +z forward, +x right. A triangle (a, b, c)
faces along cross(b - a, c - a). Quaternions are (x, y, z, w). The writer mirrors x into glTF's
right-handed space, and the game's loader mirrors it back.
"""

import json
import struct
from dataclasses import dataclass, field
from pathlib import Path
from typing import Optional, Sequence

import numpy as np
from scipy.spatial.transform import Rotation

ASSETS = Path(__file__).resolve().parents[2] / "assets"

_MIRROR = np.array([-1.0, 1.0, 1.0])
_MIRROR_ROTATION = np.array([1.0, -1.0, -1.0, 1.0])
_MIRROR_MATRIX = np.diag([-1.0, 1.0, 1.0, 1.0])
_COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "uint32": 5125, "float32": 5126}
_ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
_VERTEX_DATA, _INDEX_DATA = 34962, 34963


@dataclass(eq=False)
class Material:
    """Multiplies the vertex colours, as does `picture`, a JPEG file. An alpha below 1 blends."""

    name: str
    color: Sequence[float] = (1.0, 1.0, 1.0, 1.0)
    emissive: Optional[Sequence[float]] = None
    double_sided: bool = False
    extras: Optional[dict] = None
    picture: Optional[bytes] = None


@dataclass(eq=False)
class Primitive:
    """Triangles of one material. Colours are linear RGB or RGBA; joints and weights are (n, 4)."""

    positions: np.ndarray
    triangles: np.ndarray
    normals: Optional[np.ndarray] = None
    colors: Optional[np.ndarray] = None
    material: Optional[Material] = None
    joints: Optional[np.ndarray] = None
    weights: Optional[np.ndarray] = None
    uvs: Optional[np.ndarray] = None  # From the top left of the material's picture.


@dataclass(eq=False)
class Mesh:
    """Stored once, however many nodes show it."""

    name: str
    primitives: Sequence[Primitive]


@dataclass(eq=False)
class Skin:
    """The nodes that a primitive's joint numbers mean, bound where they stand in the tree."""

    joints: Sequence["Node"]


@dataclass(eq=False)
class Node:
    """A named place in the tree. Its extras reach the game as they are, unmirrored."""

    name: str
    mesh: Optional[Mesh] = None
    translation: Sequence[float] = (0.0, 0.0, 0.0)
    rotation: Sequence[float] = (0.0, 0.0, 0.0, 1.0)
    scale: Sequence[float] = (1.0, 1.0, 1.0)
    children: list = field(default_factory=list)
    extras: Optional[dict] = None
    skin: Optional[Skin] = None

    def add(self, child):
        """Appends a child and returns it."""
        self.children.append(child)
        return child

    def matrix(self):
        """The 4 x 4 transform into the parent's space."""
        result = np.eye(4)
        result[:3, :3] = Rotation.from_quat(self.rotation).as_matrix() * np.asarray(self.scale)
        result[:3, 3] = self.translation
        return result

    def walk(self, parent=np.eye(4)):
        """Yields this node and all below it, parents first, each with its matrix in the model."""
        placed = parent @ self.matrix()
        yield self, placed
        for child in self.children:
            yield from child.walk(placed)


@dataclass(eq=False)
class Channel:
    """Linear keys for a node's "translation", "rotation" or "scale"."""

    node: Node
    path: str
    times: Sequence[float]
    values: np.ndarray


@dataclass(eq=False)
class Clip:
    """A named animation."""

    name: str
    channels: Sequence[Channel]
    extras: Optional[dict] = None


def euler(pitch=0.0, yaw=0.0, roll=0.0):
    """The quaternion of the engine's Euler angles in degrees: about z, then x, then y."""
    return Rotation.from_euler("zxy", [roll, pitch, yaw], degrees=True).as_quat()


def write_glb(path, roots, clips=()):
    """Writes the trees under `roots`. A relative path starts at assets/."""
    path = ASSETS / path
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(_Writer(roots, clips).pack())


def _floats(values):
    """Rounds away the last bits, which differ between processors, and the sign of zero."""
    return np.round(np.asarray(values, dtype=np.float64), 6) + 0.0


def _unit(vectors):
    vectors = np.array(vectors, dtype=np.float64)
    vectors[np.linalg.norm(vectors, axis=-1) < 1e-12, 1] = 1.0
    return vectors / np.linalg.norm(vectors, axis=-1, keepdims=True)


def _mirrored(path, values):
    if path == "rotation":
        return _floats(_unit(np.reshape(values, (-1, 4))) * _MIRROR_ROTATION)
    return _floats(np.reshape(values, (-1, 3)) * (_MIRROR if path == "translation" else 1.0))


def _without_empty(**fields):
    return {key: value for key, value in fields.items() if value not in (None, [], {})}


class _Writer:
    """Flattens one model into glTF's tables and one binary buffer."""

    def __init__(self, roots, clips):
        self._data = bytearray()
        self._tables = {}
        self._indices = {}
        self._placed = dict(pair for root in roots for pair in root.walk())
        self._numbers = {node: number for number, node in enumerate(self._placed)}
        self._tables["scenes"] = [{"nodes": [self._numbers[root] for root in roots]}]
        self._tables["nodes"] = [self._node(node) for node in self._placed]
        for clip in clips:
            self._append("animations", self._clip(clip))

    def pack(self):
        """The bytes of the file."""
        document = {"asset": {"version": "2.0", "generator": "Three Isles"}, "scene": 0}
        document.update(self._tables)
        if self._data:
            document["buffers"] = [{"byteLength": len(self._data)}]
        text = json.dumps(document, separators=(",", ":"), default=lambda x: x.tolist()).encode()
        text += b" " * (-len(text) % 4)
        body = struct.pack("<I4s", len(text), b"JSON") + text
        if self._data:
            body += struct.pack("<I4s", len(self._data), b"BIN\0") + self._data
        return struct.pack("<4sII", b"glTF", 2, 12 + len(body)) + body

    def _append(self, table, entry):
        rows = self._tables.setdefault(table, [])
        rows.append(entry)
        return len(rows) - 1

    def _shared(self, table, key, describe):
        """The row of something that is stored only the first time it is met."""
        if key is None:
            return None
        if key not in self._indices:
            self._indices[key] = self._append(table, describe(key))
        return self._indices[key]

    def _view(self, raw, target=None):
        view = _without_empty(
            buffer=0, byteOffset=len(self._data), byteLength=len(raw), target=target)
        self._data += raw + b"\0" * (-len(raw) % 4)
        return self._append("bufferViews", view)

    def _accessor(self, values, dtype, target=None, normalized=None, bounds=False):
        array = np.ascontiguousarray(values, dtype=dtype).reshape(len(values), -1)
        raw = array.tobytes()

        def describe(_):
            return _without_empty(
                bufferView=self._view(raw, target), count=len(array),
                componentType=_COMPONENT_TYPES[dtype], type=_ELEMENT_TYPES[array.shape[1]],
                normalized=normalized,
                min=array.min(axis=0).tolist() if bounds else None,
                max=array.max(axis=0).tolist() if bounds else None)

        return self._shared("accessors", (raw, array.shape, dtype, target, bounds), describe)

    def _node(self, node):
        entry = _without_empty(
            name=node.name, children=[self._numbers[child] for child in node.children],
            mesh=self._shared("meshes", node.mesh, self._mesh),
            skin=self._shared("skins", node.skin, self._skin), extras=node.extras)
        for path in ("translation", "rotation", "scale"):
            value = _mirrored(path, getattr(node, path))[0]
            if not np.array_equal(value, getattr(Node, path)):
                entry[path] = value
        return entry

    def _mesh(self, mesh):
        return {"name": mesh.name, "primitives": [self._primitive(p) for p in mesh.primitives]}

    def _primitive(self, primitive):
        count = len(primitive.positions)
        attributes = {"POSITION": self._accessor(
            _floats(primitive.positions * _MIRROR), "float32", _VERTEX_DATA, bounds=True)}
        if primitive.normals is not None:
            attributes["NORMAL"] = self._accessor(
                _floats(_unit(primitive.normals) * _MIRROR), "float32", _VERTEX_DATA)
        if primitive.colors is not None:
            colors = np.ones((count, 4))
            colors[:, :primitive.colors.shape[1]] = np.clip(primitive.colors, 0.0, 1.0)
            attributes["COLOR_0"] = self._accessor(
                np.round(_floats(colors) * 65535), "uint16", _VERTEX_DATA, normalized=True)
        if primitive.uvs is not None:
            attributes["TEXCOORD_0"] = self._accessor(
                _floats(primitive.uvs), "float32", _VERTEX_DATA)
        if primitive.joints is not None:
            # Weights in 256ths are exact as floats, so each vertex's add up to exactly 1.
            shares = _floats(primitive.weights / primitive.weights.sum(axis=1, keepdims=True))
            weights = np.diff(np.round(np.cumsum(shares, axis=1) * 256), axis=1, prepend=0) / 256
            attributes["JOINTS_0"] = self._accessor(
                np.where(weights > 0, primitive.joints, 0), "uint8", _VERTEX_DATA)
            attributes["WEIGHTS_0"] = self._accessor(weights, "float32", _VERTEX_DATA)
        corners = np.asarray(primitive.triangles)[:, [0, 2, 1]].reshape(-1)
        return _without_empty(
            attributes=attributes,
            indices=self._accessor(corners, "uint16" if count < 65535 else "uint32", _INDEX_DATA),
            material=self._shared("materials", primitive.material, self._material))

    def _texture(self, picture):
        image = {"bufferView": self._view(picture), "mimeType": "image/jpeg"}
        return {"source": self._append("images", image)}

    def _material(self, material):
        surface = {"baseColorFactor": _floats(material.color), "metallicFactor": 0}
        if material.picture:
            texture = self._shared("textures", material.picture, self._texture)
            surface["baseColorTexture"] = {"index": texture}
        return _without_empty(
            name=material.name,
            pbrMetallicRoughness=surface,
            emissiveFactor=None if material.emissive is None else list(_floats(material.emissive)),
            alphaMode="BLEND" if material.color[3] < 1 else None,
            doubleSided=material.double_sided or None, extras=material.extras)

    def _skin(self, skin):
        inverses = [(_MIRROR_MATRIX @ np.linalg.inv(self._placed[joint]) @ _MIRROR_MATRIX).T
                    for joint in skin.joints]
        return {"joints": [self._numbers[joint] for joint in skin.joints],
                "inverseBindMatrices": self._accessor(_floats(inverses), "float32")}

    def _clip(self, clip):
        samplers = [
            {"input": self._accessor(_floats(channel.times), "float32", bounds=True),
             "output": self._accessor(_mirrored(channel.path, channel.values), "float32")}
            for channel in clip.channels]
        channels = [
            {"sampler": number, "target": {"node": self._numbers[channel.node],
                                           "path": channel.path}}
            for number, channel in enumerate(clip.channels)]
        return _without_empty(
            name=clip.name, samplers=samplers, channels=channels, extras=clip.extras)
