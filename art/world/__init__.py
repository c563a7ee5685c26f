"""The three islands and the things that stand or float between them."""
