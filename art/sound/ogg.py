"""Levels a sound and writes it as Ogg Vorbis."""

import subprocess
from pathlib import Path

import numpy as np

from .synth import RATE

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "audio"
# Vorbis overshoots a little, so nothing goes in above this.
CEILING = 0.78
TUNE_DECIBELS = -23


def write_effect(name, samples, decibels):
    """Levels by the loudest twentieth of a second, which is how short sounds are heard."""
    window = RATE // 20
    loudest = np.sqrt(np.convolve(samples**2, np.ones(window) / window).max())
    _write(f"effects/{name}", samples[:, None] * 10 ** (decibels / 20) / loudest, quality=3)


def write_tune(name, samples):
    level = np.sqrt(np.mean(samples**2))
    _write(f"music/{name}", samples * 10 ** (TUNE_DECIBELS / 20) / level, quality=2)


def _write(name, samples, quality):
    path = FOLDER / f"{name}.ogg"
    path.parent.mkdir(parents=True, exist_ok=True)
    limited = CEILING * np.tanh(samples / CEILING)
    raw = ["-t", "s16", "-r", str(RATE), "-c", str(samples.shape[1]), "-"]
    subprocess.run(
        ["sox", "-R", *raw, "-C", str(quality), "--comment", "", str(path)],
        input=np.round(limited * 32767).astype("<i2").tobytes(),
        check=True,
    )
