"""The small pieces that effects are made of. A sound is a mono array of floats.

Wherever a function takes a `path`, that is a number or a list of numbers that it glides through.
"""

import numpy as np
from scipy import signal

RATE = 44100


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def glide(path, count):
    """Evenly through the values of `path`, by ratio as the ear hears pitch."""
    stops = np.log(np.atleast_1d(np.asarray(path, float)))
    return np.exp(np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(stops)), stops))


def phase(path, seconds):
    """In turns."""
    return np.cumsum(glide(path, len(times(seconds)))) / RATE


def tone(path, seconds):
    return np.sin(2 * np.pi * phase(path, seconds))


def band(samples, path, octaves):
    """Keeps a band about `octaves` wide whose centre glides, and brings it to unit level."""
    frequencies, _, spectrum = signal.stft(samples, RATE, nperseg=512, noverlap=448)
    distance = np.log2(np.maximum(frequencies, 20)[:, None] / glide(path, spectrum.shape[1]))
    _, kept = signal.istft(
        spectrum * np.exp(-2 * (distance / octaves) ** 2), RATE, nperseg=512, noverlap=448
    )
    return unit(kept[: len(samples)])


def noise(rng, path, seconds, octaves=1.5):
    return band(rng.standard_normal(len(times(seconds))), path, octaves)


def unit(samples):
    return samples / np.sqrt(2 * np.mean(samples**2))


def struck(samples, attack=0.002):
    """A quick rise, then a fall that reaches silence at the end."""
    progress = np.linspace(0, 1, len(samples))
    rise = np.minimum(1, np.arange(len(samples)) / (attack * RATE))
    return samples * rise * np.exp(-4.5 * progress) * (1 - progress)


def swelled(samples, peak=0.4):
    """From silence to full at `peak` of its length, and back."""
    progress = np.interp(np.linspace(0, 1, len(samples)), [0, peak, 1], [0, 0.5, 1])
    return samples * np.sin(np.pi * progress) ** 2


def fluttered(samples, path, depth=0.8):
    """Beats `path` times a second."""
    return samples * (1 - depth * (0.5 + 0.5 * tone(path, len(samples) / RATE)))


def driven(samples, amount):
    return np.tanh(samples * amount)


def mix(*layers):
    """Each layer is a sound, or (start in seconds, sound)."""
    placed = [layer if isinstance(layer, tuple) else (0, layer) for layer in layers]
    placed = [(round(start * RATE), sound) for start, sound in placed]
    total = np.zeros(max(start + len(sound) for start, sound in placed))
    for start, sound in placed:
        total[start : start + len(sound)] += sound
    return total


def scattered(rng, count, seconds, grain):
    """`count` grains that thin out and grow quieter over `seconds`."""
    starts = rng.random(count) ** 1.6
    return mix(*[(start * seconds, grain() * (1 - 0.8 * start)) for start in starts])


def ring(pitch, partials, seconds):
    """Something struck that rings at these multiples of `pitch`, the high ones dying first."""
    return mix(
        *[
            struck(tone(pitch * partial, seconds / partial**0.5), 0.0006) / partial**0.7
            for partial in partials
        ]
    )


def looped(samples, overlap=0.25):
    """Fades the end into the beginning."""
    count = round(overlap * RATE)
    fade = np.linspace(0, np.pi / 2, count)
    joint = samples[:count] * np.sin(fade) + samples[-count:] * np.cos(fade)
    return np.concatenate([joint, samples[count:-count]])


VOWELS = {"a": (780, 1250, 2700), "e": (520, 1850, 2600), "o": (480, 850, 2600), "u": (340, 760, 2400)}


def voice(rng, path, vowels, seconds, rasp=0.1, size=1.0):
    """A cry whose pitch glides along `path` and whose mouth moves through `vowels`."""
    waver = noise(rng, 30, seconds) * rasp * 4 / RATE * np.mean(path)
    turns = phase(path, seconds) + np.cumsum(waver) * 0.25
    throat = signal.sawtooth(2 * np.pi * turns) + rasp * rng.standard_normal(len(turns))
    formants = zip(*[VOWELS[vowel] for vowel in vowels])
    mouth = sum(
        band(throat, np.array(formant) / size, 0.5) * gain
        for formant, gain in zip(formants, (1, 0.5, 0.18))
    )
    return swelled(mouth, 0.18)
