"""The pictures behind the sky, the sea and the particle effects."""
