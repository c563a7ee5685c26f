"""An island being furnished: its props, and the named places that the game builds on."""

import numpy as np
from scipy import ndimage

from kit.gltf import Node, euler
from world import fields, rocks
from world.prop import Role

CAMP_RADIUS = 10.0
_MEMBER_RING = 5.6
_CLIFF_STEEPNESS = 1.5


class Island:
    """Positions are (x, z) from the island's centre; a yaw turns a prop's front from the south."""

    def __init__(self, name, centre, terrain, colors, creepers=0.5):
        terrain.triangulate()
        self.name, self.centre, self.terrain, self.colors = name, centre, terrain, colors
        self.rng = np.random.default_rng(terrain.seed)
        self.props = []  # (name, position, Prop)
        self.places = []
        self.moving = []  # Nodes that are not baked with the rest.
        self.breakable_trees = []  # (model, position)
        self._taken = np.zeros((0, 3))
        self._steepness = ndimage.maximum_filter(fields.steepness(terrain.height), 5)
        self.vistas = np.zeros(fields.X.shape, bool)
        self._face_cliffs(creepers)

    def ground(self, x, z, above=0.0):
        return np.array([x, self.terrain.height_at(x, z) + above, z])

    def put(self, make, x, z, yaw=0.0, scale=1.0, y=None, **options):
        """Stands the prop `make(rng, **options)` on the ground, or at height y."""
        position = self.ground(x, z) if y is None else np.array([x, y, z])
        prop = make(self.rng, **options).placed(position, yaw, scale)
        self.props.append((make.__name__, position, prop))
        if prop.role != Role.COVER:
            self._take(x, z, prop.radius)

    def put_all(self, make, spots, **options):
        """`put` at each (x, z), (x, z, yaw) or (x, z, yaw, scale)."""
        for spot in spots:
            self.put(make, *spot, **options)

    def add(self, name, prop):
        """A prop that was built in place."""
        positions = prop.mesh.positions
        self.props.append((name, (positions.min(axis=0) + positions.max(axis=0)) / 2, prop))

    def line(self, make, points, bay=2.2):
        """Bays `make(rng, start, end)` along a curve."""
        posts = [self.ground(x, z) for x, z in fields.curve(points, bay)]
        for start, end in zip(posts, posts[1:]):
            self.add(make.__name__, make(self.rng, start, end))
            self._take(start[0], start[2], 0.8)

    def scatter(self, make, count, where, room=1.0, scale=(0.85, 1.15), **options):
        """Up to `count` props on free, gentle ground, as likely as the field `where` says."""
        odds = (np.clip(where, 0, None) * (self.terrain.reserved < -0.5 * room)
                * (self._steepness < 0.6)).ravel()
        cells = np.searchsorted(np.cumsum(odds), self.rng.random(count * 12) * odds.sum())
        for x, z in zip(fields.X.flat[cells], fields.Z.flat[cells]):
            if count and self._is_free(x, z, room):
                self.put(make, x, z, self.rng.uniform(0, 360), self.rng.uniform(*scale), **options)
                count -= 1

    def vista(self, points, width):
        """Keeps trees out of a line of sight, or out of the sun's way."""
        self.vistas |= fields.along(points)[0] < width / 2

    def plant(self, make, count, where, room, **options):
        """`scatter` for trees, which stay out of vistas and back from paths."""
        self.scatter(make, count, where * ~self.vistas * (self.terrain.reserved < -1.6), room,
                     **options)

    def place(self, name, x, z, yaw=0.0, y=None, room=2.0, **extras):
        """Names a spot for the game. Here the yaw is the game's own: 0 faces +z."""
        position = self.ground(x, z) if y is None else (x, y, z)
        self.places.append(Node(name, None, position, euler(yaw=yaw), extras=extras or None))
        self._take(x, z, room)
        return self.places[-1]

    def camp(self, quest, enemy, x, z, members=5):
        """Enemies of one kind in a ring; a single member is a boss, and stands in the middle."""
        camp = self.place("camp", x, z, room=CAMP_RADIUS - 1, quest=quest, enemy=enemy,
                          boss=members == 1)
        for angle in np.arange(members) * 360 / members + 180:
            out = _MEMBER_RING * (members > 1) * np.array([np.sin(np.radians(angle)),
                                                           np.cos(np.radians(angle))])
            offset = self.ground(x + out[0], z + out[1]) - camp.translation
            camp.add(Node("member", None, offset, euler(yaw=angle)))
        for x_off, z_off in self.rng.uniform(-6, 6, (5, 2)):
            self.put(rocks.pebbles, x + x_off, z + z_off, 60 * x_off, 0.6, color=self.colors.rock)

    def breakable(self, model, spots):
        for x, z in spots:
            self.place("tree", x, z, model=model)
            self.breakable_trees.append((model, self.ground(x, z)))

    def _take(self, x, z, radius):
        self._taken = np.vstack([self._taken, (x, z, radius)])

    def _is_free(self, x, z, room):
        return (np.hypot(*(self._taken[:, :2] - (x, z)).T) > self._taken[:, 2] + room).all()

    def _face_cliffs(self, creepers):
        """Stands columns of rock along everything too steep to walk."""
        height = self.terrain.height
        tops, feet = ndimage.maximum_filter(height, 13), ndimage.minimum_filter(height, 15)
        steep = ((fields.steepness(height) > _CLIFF_STEEPNESS) & (self.terrain.reserved < -1.4)
                 & (np.abs(height - (tops + feet) / 2) < 0.3 * (tops - feet)) & (tops - feet > 2))
        for cell in self.rng.permutation(np.flatnonzero(steep)):
            x, z, radius = fields.X.flat[cell], fields.Z.flat[cell], self.rng.uniform(1.6, 2.3)
            if not self._is_free(x, z, 0.75):
                continue
            rise = tops.flat[cell] - feet.flat[cell]
            rise *= self.rng.uniform(0.5, 0.75) if self.rng.random() < 0.2 else 1.0
            self.put(rocks.column, x, z, self.rng.uniform(0, 360), y=feet.flat[cell], radius=radius,
                     height=rise + 0.08, color=self.colors.rock,
                     turf=(self.colors.grass + self.colors.lush_grass) / 2,
                     creepers=self.rng.poisson(creepers))
