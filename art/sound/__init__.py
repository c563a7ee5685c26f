"""The three tunes and every sound effect, as Ogg files in assets/audio."""
