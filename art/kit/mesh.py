"""A small mesh builder in the engine's space: metres, degrees, y up, +z forward, +x right.

Shapes are functions that give a `Mesh`; its methods give changed copies, so they chain:

    hat = lathe([(0.3, 0), (0.2, 0.05), (0, 0.25)], RED).turned(x=10).moved(y=1.7)
    figure = merge([hat, sphere(0.25, SKIN).moved(y=1.5)])

A face (a, b, c) looks toward cross(b - a, c - a).
"""

from dataclasses import dataclass, replace

import numpy as np


def unit(vectors):
    """The vectors scaled to length 1; a zero vector stays zero."""
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def rotation(x=0.0, y=0.0, z=0.0):
    """The engine's Euler rotation as a matrix: about z, then x, then y."""
    angles = np.radians([x, y, z])
    (cx, cy, cz), (sx, sy, sz) = np.cos(angles), np.sin(angles)
    return (np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]])
            @ np.array([[1, 0, 0], [0, cx, -sx], [0, sx, cx]])
            @ np.array([[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]]))


@dataclass(frozen=True)
class Mesh:
    """Triangles with a position, a normal and a linear colour for each vertex."""

    positions: np.ndarray
    normals: np.ndarray
    colors: np.ndarray
    faces: np.ndarray

    def __add__(self, other):
        return merge([self, other])

    def moved(self, x=0.0, y=0.0, z=0.0):
        return replace(self, positions=self.positions + (x, y, z))

    def turned(self, x=0.0, y=0.0, z=0.0):
        """Rotated about the origin."""
        return self.transformed(rotation(x, y, z))

    def scaled(self, x, y=None, z=None):
        """Scaled about the origin, by one factor or by three."""
        return self.transformed(np.diag([x, x, x] if y is None else [x, y, z]))

    def mirrored(self):
        """The mirror image across x = 0."""
        return self.scaled(-1, 1, 1)

    def transformed(self, matrix):
        """Under a 3 x 3 matrix, which may mirror."""
        faces = self.faces if np.linalg.det(matrix) > 0 else self.faces[:, ::-1]
        normals = unit(self.normals @ np.linalg.inv(matrix))
        return Mesh(self.positions @ matrix.T, normals, self.colors, faces)

    def warped(self, warp):
        """With positions `warp(positions)`, and normals to match."""
        return build(warp(self.positions.copy()), self.faces, self.colors)

    def painted(self, color):
        """In one colour, a colour for each vertex, or the colours `color(positions)`."""
        colors = color(self.positions) if callable(color) else color
        return replace(self, colors=np.broadcast_to(colors, self.positions.shape).copy())

    def tinted(self, factor):
        """With its colours multiplied."""
        return self.painted(np.clip(self.colors * factor, 0.0, 1.0))

    def graded(self, low, high, axis=1):
        """Painted from `low` to `high` along an axis."""
        along = self.positions[:, axis:axis + 1]
        t = (along - along.min()) / max(np.ptp(along), 1e-9)
        return self.painted(np.asarray(low) * (1 - t) + np.asarray(high) * t)

    def flat(self):
        """Faceted: every face gets vertices of its own."""
        corners = self.faces.ravel()
        faces = np.arange(len(corners)).reshape(-1, 3)
        return build(self.positions[corners], faces, self.colors[corners])

    def smooth(self):
        """With one normal for all the vertices that share a position."""
        group = np.unique(self.positions.round(5) + 0.0, axis=0, return_inverse=True)[1].ravel()
        sums = np.zeros((group.max() + 1, 3))
        np.add.at(sums, group[self.faces], self.face_normals()[:, None])
        return replace(self, normals=unit(sums[group]))

    def flipped(self):
        """Inside out."""
        return replace(self, normals=-self.normals, faces=self.faces[:, ::-1])

    def two_sided(self):
        return self + self.flipped()

    def subset(self, keep):
        """Only the faces that a mask or a list of indices selects."""
        used, faces = np.unique(self.faces[keep], return_inverse=True)
        return Mesh(self.positions[used], self.normals[used], self.colors[used],
                    faces.reshape(-1, 3))

    def face_centres(self):
        return self.positions[self.faces].mean(axis=1)

    def face_normals(self):
        """Each as long as twice its face's area."""
        a, b, c = self.positions[self.faces].transpose(1, 0, 2)
        return np.cross(b - a, c - a)


def build(positions, faces, color):
    """A mesh with normals averaged over the faces at each vertex. Faces with no area go."""
    positions = np.asarray(positions, float).reshape(-1, 3)
    colors = np.broadcast_to(color, positions.shape).copy()
    mesh = Mesh(positions, np.zeros_like(positions), colors, np.asarray(faces).reshape(-1, 3))
    areas = mesh.face_normals()
    np.add.at(mesh.normals, mesh.faces, areas[:, None])
    return replace(mesh, normals=unit(mesh.normals)).subset(np.linalg.norm(areas, axis=1) > 1e-12)


def merge(meshes):
    """Several meshes as one."""
    meshes = list(meshes)
    starts = np.cumsum([0] + [len(mesh.positions) for mesh in meshes])
    return Mesh(np.concatenate([mesh.positions for mesh in meshes]),
                np.concatenate([mesh.normals for mesh in meshes]),
                np.concatenate([mesh.colors for mesh in meshes]),
                np.concatenate([mesh.faces + start for mesh, start in zip(meshes, starts)]))


def sheet(points, color, closed=False):
    """A surface through points[row][column], facing cross(next row, next column).

    `closed` joins the last column to the first. `color` is one colour or one for each point.
    """
    points = np.asarray(points, float)
    index = np.arange(points.shape[0] * points.shape[1]).reshape(points.shape[:2])
    if closed:
        index = np.hstack([index, index[:, :1]])
    a, b, c, d = index[:-1, :-1], index[1:, :-1], index[1:, 1:], index[:-1, 1:]
    colors = np.broadcast_to(color, points.shape).reshape(-1, 3)
    return build(points, np.stack([a, b, c, a, c, d], axis=-1), colors)


def lathe(profile, color, sides=12):
    """A profile of (radius, y), from bottom to top, turned about y.

    A radius of 0 closes an end; a point given twice makes a hard edge. `color` is one colour or
    one for each point of the profile.
    """
    radius, y = np.asarray(profile, float).T[:, :, None]
    angle = (np.arange(sides) + 0.5) * 2 * np.pi / sides
    points = np.stack(np.broadcast_arrays(radius * np.cos(angle), y, radius * np.sin(angle)), -1)
    mesh = sheet(points, np.reshape(color, (-1, 1, 3)), closed=True)
    on_axis = np.hypot(mesh.positions[:, 0], mesh.positions[:, 2]) < 1e-9
    mesh.normals[on_axis] = np.where(mesh.normals[on_axis, 1:2] < 0, (0, -1, 0), (0, 1, 0))
    return mesh


def sphere(radius, color, sides=10, rings=6):
    """A ball about the origin; three radii make an ellipsoid."""
    angle = np.linspace(0, np.pi, rings + 1)
    ball = lathe(np.stack([np.sin(angle).round(12), -np.cos(angle)], -1), color, sides)
    return replace(ball, normals=unit(ball.positions)).scaled(*np.broadcast_to(radius, 3))


def cylinder(radius, height, color, sides=10, top=None):
    """A closed cylinder standing on the origin; `top` is its upper radius, 0 for a cone."""
    low, high = (radius, 0), (radius if top is None else top, height)
    return lathe([(0, 0), low, low, high, high, (0, height)], color, sides)


def torus(radius, thickness, color, sides=12, rings=6):
    """A ring lying about the y axis; `thickness` is the radius of its section."""
    angle = np.linspace(0, 2 * np.pi, rings + 1)
    profile = np.stack([radius + thickness * np.cos(angle), thickness * np.sin(angle)], -1)
    return lathe(profile, color, sides).smooth()


def _cube(ticks, color):
    """Six separate sheets whose vertices lie at ticks[axis] along each axis."""
    sides = []
    for axis in range(3):
        u, v = np.meshgrid(ticks[(axis + 1) % 3], ticks[(axis + 2) % 3], indexing="ij")
        for end in (-1, 0):
            points = np.stack([np.full_like(u, ticks[axis][end]), u, v], -1)
            side = sheet(np.roll(points, axis, axis=-1), color)
            sides.append(side if end else side.flipped())
    return merge(sides)


def box(size, color):
    """A box about the origin, 12 triangles."""
    return _cube([(-half, half) for half in np.broadcast_to(size, 3) / 2], color)


def rounded_box(size, radius, color, steps=1):
    """A box about the origin with rounded edges: 108 triangles, or 300 with two steps."""
    inner = np.maximum(np.broadcast_to(size, 3) / 2 - radius, 1e-4)
    out = np.tan(np.linspace(0, np.pi / 4, steps + 1)) * radius
    cube = _cube([np.concatenate([-half - out[::-1], half + out]) for half in inner], color)
    core = np.clip(cube.positions, -inner, inner)
    normals = unit(cube.positions - core)
    return replace(cube, positions=core + normals * radius, normals=normals)


def tube(path, radius, color, sides=6, caps=True):
    """A tube along a path; `radius` and `color` are one value or one for each point."""
    path = np.asarray(path, float)
    tangents = unit(np.gradient(path, axis=0))
    angle = (np.arange(sides)[:, None] + 0.5) * 2 * np.pi / sides
    across = np.array([0.0, 0.0, 1.0] if abs(tangents[0][0]) > 0.9 else [1.0, 0.0, 0.0])
    rings = []
    for point, tangent, size in zip(path, tangents, np.broadcast_to(radius, len(path))):
        across = unit(across - tangent * across.dot(tangent))
        around = np.cos(angle) * across + np.sin(angle) * np.cross(across, tangent)
        rings.append(point + size * around)
    colors = np.broadcast_to(color, path.shape)
    parts = [sheet(rings, colors[:, None], closed=True)]
    if caps:
        fan = np.array([(0, i, i + 1) for i in range(1, sides - 1)])
        parts += [build(rings[0], fan, colors[0]), build(rings[-1], fan[:, ::-1], colors[-1])]
    return merge(parts)


def spline(points, count):
    """`count` points along a smooth curve through the given ones, in any dimension."""
    points = np.asarray(points, float)
    padded = np.concatenate([[2 * points[0] - points[1]], points, [2 * points[-1] - points[-2]]])
    along = np.linspace(0, len(points) - 1, count)
    span = np.minimum(along.astype(int), len(points) - 2)
    t = (along - span).reshape((-1,) + (1,) * (points.ndim - 1))
    a, b, c, d = (padded[span + i] for i in range(4))
    return b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))


def _clip_ears(outline):
    """Triangulates a simple polygon that runs anticlockwise."""
    left, faces = list(range(len(outline))), []
    while len(left) > 2:
        for i in range(len(left)):
            ear = [left[i - 2], left[i - 1], left[i]]
            corners = outline[ear]
            edges = np.roll(corners, -1, axis=0) - corners
            others = outline[[k for k in left if k not in ear]]
            covered = (np.cross(edges, others[:, None] - corners) > -1e-12).all(axis=1).any()
            if np.cross(edges[0], edges[1]) >= 0 and not covered:
                break
        faces.append(ear)
        left.remove(ear[1])
    return faces


def polygon(outline, color):
    """A flat shape of (x, y) points, concave or not, facing +z."""
    outline = _anticlockwise(outline)
    return build(np.pad(outline, ((0, 0), (0, 1))), _clip_ears(outline), color)


def extrude(outline, depth, color):
    """A flat shape of (x, y) points made `depth` thick along z, about z = 0."""
    face = polygon(outline, color)
    rim = np.pad(_anticlockwise(outline), ((0, 0), (0, 1)))
    walls = sheet([rim + (0, 0, depth / 2), rim - (0, 0, depth / 2)], color, closed=True)
    return merge([face.moved(z=depth / 2), face.flipped().moved(z=-depth / 2), walls.flat()])


def _anticlockwise(outline):
    outline = np.asarray(outline, float)
    return outline if np.cross(outline, np.roll(outline, -1, axis=0)).sum() > 0 else outline[::-1]
