"""Remakes assets/audio."""

import zlib

import numpy as np

from . import effects, score, tunes
from .ogg import write_effect, write_tune


def main():
    for name, recipe, loudness in effects.catalogue():
        # Each sound has its own seed, so that adding one leaves the others as they are.
        write_effect(name, recipe(np.random.default_rng(zlib.crc32(name.encode()))), loudness)
    for name, compose in tunes.TUNES.items():
        write_tune(name, score.render_loop(compose()))


main()
