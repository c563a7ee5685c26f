"""The head, and the faces painted and modelled on it. Here u and v are both degrees."""

from dataclasses import dataclass

import numpy as np

from cast.shapes import Surface, both, horn, oval
from kit.mesh import merge, sphere, torus
from kit.palette import BLACK, GOLD, WHITE, mix, rgb

INK = rgb("#2b1a1c")
_MOUTH = rgb("#6e1f26")
_TONGUE = rgb("#f0737a")
_BLUSH = rgb("#f4766a")
_LAYER = 0.0022  # between two coats of paint


@dataclass
class Head(Surface):
    """An egg above the neck joint; `jaw` fills out the cheeks."""

    skin: np.ndarray
    width: float = 0.325
    height: float = 0.30
    depth: float = 0.30
    jaw: float = 0.07

    @property
    def centre(self):
        return np.array([0, self.height - 0.03, 0.01])

    def point(self, u, v):
        fullness = 1 + self.jaw * np.exp(-((v + 32) / 26) ** 2)
        u, v = np.radians(u), np.radians(np.clip(v, -89.99, 89.99))
        ring = np.cos(v) * fullness
        return self.centre + np.stack([self.width * ring * np.sin(u), self.height * np.sin(v),
                                       self.depth * ring * np.cos(u)], axis=-1)

    def skull(self, top=89.9, stubble=None):
        """The bare head, finest at the face. It may stop at `top` under a hat."""
        u = np.array([0, 16, 33, 51, 70, 92, 118, 148, 180, 212, 242, 268, 290, 309, 327, 344])
        v = np.array([-80, -60, -45, -31, -17, -2, 14, 32, 50, 70, 89.9])
        v = v[v <= top, None]
        unshaven = 0.4 * (v < -25) * (np.abs(u - 180) > 95)
        color = self.skin if stubble is None else mix(self.skin, stubble, unshaven)
        return self.shell(u, v, 0, color, closed=True)

    def ears(self, size=1.0):
        ear = sphere(np.array([0.05, 0.065, 0.03]) * size, self.skin, 6, 3)
        inner = np.clip(1 - np.abs(ear.positions[:, 0]) / (0.05 * size), 0, 1)
        ear = ear.painted(mix(self.skin, self.skin * (0.9, 0.6, 0.55), inner))
        return both(ear.turned(y=25).moved(*self.at(88, -12, 0.015 * size)))

    def nose(self, size=(0.036, 0.028, 0.03), v=-17, red=0.25):
        shape = sphere(size, mix(self.skin, _BLUSH, red), *((8, 4) if size[0] > 0.04 else (6, 3)))
        return shape.moved(*self.at(0, v, size[2] * 0.3))

    def cheeks(self):
        return both(self.decal(oval(42, -23, 14, 10, 8), self.skin, _LAYER,
                               centre=mix(self.skin, _BLUSH, 0.8)))

    def eye(self, iris, size=1.0, lid=1.0, slant=0.0, pupil=1.0, lashes=False, side=1):
        """One eye. `lid` below 1 lowers the upper lid, and `slant` drops its inner end."""
        x, y, width, height = 24, -3, 11.5 * size, 14.5 * size

        def coat(layer, outline, color, lid_shift=0.0, **options):
            edge = y + lid * height + slant * (outline[:, 0] - x) + lid_shift
            outline = np.stack([outline[:, 0] * side, np.minimum(outline[:, 1], edge)], axis=1)
            return self.decal(outline, color, layer * _LAYER, **options)

        ball = oval(x - 1.6, y - 0.5, 8.6 * size * pupil, 12.2 * size * pupil)
        glow = mix(iris * 0.18, iris, (y + 5 - ball[:, 1]) / (12 * size))
        parts = [coat(1, oval(x + 0.2, y + 1.1, width + 0.9, height + 1.6, 12), INK, 2.4),
                 coat(2, oval(x, y, width, height, 12), WHITE),
                 coat(3, ball, glow),
                 coat(4, oval(x - 1.6, y, 5 * size * pupil, 7.4 * size * pupil, 8), INK * 0.5),
                 coat(5, oval(x - 1.6 + 3 * side * pupil, y + min(4.5 * pupil, lid * 9 - 1),
                              2.8 * pupil, 3.2 * pupil, 6), np.ones(3))]
        if lashes:
            flick = np.array([(x + 4, y + 13), (x + 11, y + 9), (x + 17, y + 12)]) * (side, 1)
            parts.append(self.stroke(flick, [0.01, 0.012, 0], INK, 2.5 * _LAYER, 3))
        return merge(parts)

    def eyes(self, iris, **look):
        return self.eye(iris, side=-1, **look) + self.eye(iris, **look)

    def smiling_eyes(self):
        """Shut, in two happy arcs."""
        return both(self.stroke([(13, -4), (23, 4), (33, -4)], [0.006, 0.013, 0.006], INK,
                                2 * _LAYER, 7))

    def brows(self, color, slant=0.0, v=20, weight=1.0):
        """`slant` drops their inner ends into a frown."""
        line = [(10, v - slant), (23, v + 2.5), (36, v - 1 + slant * 0.6)]
        if weight > 1.5:
            return both(horn(self.at(*np.transpose(line), 0.012), np.array(
                [0.004, 0.016, 0.016, 0.012, 0]) * weight, color, sides=4))
        return both(self.stroke(line, np.array([0.012, 0.013, 0.004]) * weight, color,
                                6 * _LAYER, 4))

    def smile(self, width=13, curve=5, v=-31, smirk=0.0):
        """A closed mouth; a negative `curve` turns it down."""
        return self.stroke([(-width, v - smirk), (0, v - curve), (width, v + smirk)],
                           [0.004, 0.009, 0.004], _MOUTH, 2 * _LAYER, 7)

    def grin(self, width=15, drop=16, v=-30, smirk=0.0, lift=0.0):
        """An open mouth with teeth and a tongue."""
        def coat(layer, outline, color):
            outline = outline * (width, drop)
            across = outline[:, 0] / width
            outline[:, 1] += v + smirk * across + 4.5 * across ** 2
            return self.decal(outline, color, lift + (layer + 1) * _LAYER)

        angle = np.linspace(0, np.pi, 8)
        lips = np.vstack([np.stack([np.cos(angle), -np.sin(angle)], 1), [(0, -0.08)]])
        teeth = np.array([(0.88, -0.06), (0.78, -0.27), (0, -0.32), (-0.78, -0.27), (-0.88, -0.06),
                          (0, -0.14)])
        return merge([coat(0, lips, _MOUTH), coat(1, teeth, WHITE),
                      coat(1, oval(0, -0.74, 0.45, 0.19, 6), _TONGUE)])

    def snarl(self, width=19, v=-35, lift=0.0):
        """Gritted teeth, one of them gold."""
        parts = [self.decal(oval(0, v, width + 2, 8.5), _MOUTH, lift + 2 * _LAYER)]
        for number, u in enumerate(np.linspace(-0.72, 0.72, 4) * width):
            half, tall = width * 0.215, 6.2 - 3.2 * abs(u) / width
            tooth = [(u - half, v - tall), (u + half, v - tall), (u + half, v + tall),
                     (u - half, v + tall)]
            parts.append(self.decal(tooth, GOLD if number == 2 else WHITE, lift + 3.5 * _LAYER))
        return merge(parts)

    def eyepatch(self):
        """Over the left eye."""
        return (self.decal(oval(-23, -2, 14, 15), BLACK, 0.008, dome=0.014)
                + self.stroke([(-88, -8), (-55, -4), (-23, 8), (10, 27), (45, 42)], [0.012], BLACK,
                              0.007, 9))

    def scar(self, u, v):
        color = self.skin * (0.8, 0.45, 0.42)
        stitches = [self.stroke([(u - 4 + k, v + k * 2.5 + 1), (u + 4 + k, v + k * 2.5 - 1)],
                                [0.004], color, 2 * _LAYER, 2) for k in (-1, 1)]
        return merge(stitches + [self.stroke([(u - 3, v - 8), (u + 3, v + 8)],
                                             [0.002, 0.007, 0.002], color, 2 * _LAYER, 3)])

    def earring(self):
        return torus(0.038, 0.011, GOLD, 6, 3).turned(x=90, y=20).moved(*self.at(88, -29, 0.035))

    def moustache(self, color, size=1.0, curl=8, lift=0.02):
        path = self.at(np.array([1, 13, 27, 38]) * size ** 0.5, [-24, -28, -28 + curl * 0.1,
                       -28 + curl], lift + np.array([0, 0.008, 0.01, 0.03]))
        return both(horn(path, np.array([0.014, 0.034, 0.028, 0.014, 0]) * size, color))

    def beard(self, color, length=0.12):
        """A full beard with a scalloped edge, open at the mouth."""
        u = np.linspace(-88, 88, 13)
        top = -47 + 47 * (np.abs(u) / 88) ** 1.25
        rows = np.array([0, 0.3, 0.6, 0.88, 1])[:, None]
        beard = self.shell(u, -82 + (top + 82) * rows,
                           np.array([0, 0.05, 0.07, 0.04, -0.004])[:, None],
                           mix(color * 0.7, color, rows * 2))
        tufts = np.cos(np.radians(u)) ** 2 * np.where(np.arange(13) % 2, 0.6, 1)
        hang = (np.array([0.1, 1, 0.55, 0, 0])[:, None] * tufts * length).reshape(-1, 1)
        return beard.warped(lambda points: points + hang * (0, -1, 0.75))
