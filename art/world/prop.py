"""What an island is furnished with, and the joinery that props share. A prop's front is -z."""

from dataclasses import dataclass, replace
from enum import Enum, auto
from typing import Optional

import numpy as np

from kit.mesh import Mesh, box, cylinder, merge, sphere, tube


class Role(Enum):
    """How a prop is drawn."""

    ROCK = auto()  # Part of the ground.
    LANDMARK = auto()  # Part of the ground, and seen from afar.
    TALL = auto()  # Turns see-through before the camera, and is seen from afar.
    SMALL = auto()  # Merged with its neighbours, and streamed with the island.
    COVER = auto()  # Merged, shadowless, two-sided, and drawn only nearby.


@dataclass(frozen=True)
class Prop:
    """A thing that stands on the origin.

    `radius` is the ground it takes, `solid` what blocks the way, `deck` its planks to walk on,
    `glow` its flames, which no shade touches, and `far` a likeness of few triangles, for a prop
    that its largest faces alone would not show.
    """

    mesh: Mesh
    radius: float
    role: Role = Role.SMALL
    solid: Optional[Mesh] = None
    deck: Optional[Mesh] = None
    glow: Optional[Mesh] = None
    far: Optional[Mesh] = None
    material: str = "scenery"

    def placed(self, position, yaw, scale):
        def place(mesh):
            return mesh and mesh.scaled(scale).turned(y=yaw).moved(*position)

        return replace(self, mesh=place(self.mesh), solid=place(self.solid),
                       deck=place(self.deck), glow=place(self.glow), far=place(self.far),
                       radius=self.radius * scale)


UNSEEN = (1.0, 1.0, 1.0)


def block(width, height, depth, color=UNSEEN):
    """A box that stands on the origin."""
    return box((width, height, depth), color).moved(y=height / 2)


def pillar(radius, height):
    """A solid that reaches a little into the ground."""
    return cylinder(radius, height + 0.6, UNSEEN, sides=6).moved(y=-0.6)


def beam(start, end, thickness, color):
    """A square timber between two points."""
    return tube([start, end], thickness * 0.707, color, sides=4).flat()


def pole(start, end, radius, color):
    """A round spar whose ends are hidden or too thin to matter."""
    return tube([start, end], radius, color, sides=5, caps=False)


def sagging(start, end, sag, count=7):
    """The points of a line that hangs between two others."""
    t = np.linspace(0, 1, count)[:, None]
    return np.asarray(start) * (1 - t) + np.asarray(end) * t - 4 * t * (1 - t) * (0, sag, 0)


def rope(points, color, radius=0.04):
    return tube(points, radius, color, sides=3, caps=False)


def ring_of(count, make, start=0.0):
    """`make(i)` for each i, turned to its place round the y axis."""
    return merge(make(i).turned(y=start + 360 * i / count) for i in range(count))


def both_sides(mesh):
    return mesh + mesh.mirrored()


def roughened(mesh, rng, amount):
    """With every corner nudged; vertices that coincide stay together."""
    corner = np.unique(mesh.positions.round(4) + 0.0, axis=0, return_inverse=True)[1].ravel()
    nudges = rng.uniform(-1, 1, (corner.max() + 1, 3)) * amount
    return mesh.warped(lambda positions: positions + nudges[corner])


def lump(radius, color, rng, sides=7, rings=4, roughness=0.14):
    """An uneven ball."""
    ball = roughened(sphere(1, color, sides, rings), rng, roughness)
    return ball.scaled(*np.broadcast_to(radius, 3))


def faces_painted(mesh, choose):
    """Faceted, each face in the colour `choose(centres, normals)` gives it."""
    mesh = mesh.flat()
    colors = np.empty_like(mesh.colors)
    colors[mesh.faces] = choose(mesh.face_centres(), mesh.normals[mesh.faces[:, 0]])[:, None]
    return mesh.painted(colors)


def weathered(color, rng, amount=0.12):
    """A colour a little lighter or darker, as no two planks are alike."""
    return np.asarray(color) * rng.uniform(1 - amount, 1 + amount)
