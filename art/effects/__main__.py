"""Writes the pictures in assets/effects. The effects themselves are JSON, written by hand."""

from . import sea, sky, sprites

sea.write()
sky.write()
sprites.write()
