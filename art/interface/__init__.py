"""The interface's pictures: flat shapes, lit as if carved from wood, brass and parchment."""
