"""A small notation for tunes, and their rendering as seamless loops.

Time is counted in eighth notes. A line is bars parted by "|", each a row of "note:length" such as
"F#5:2", with "-" for a rest and a length of 1 left out. In an accompaniment a note is a degree of
the bar's chord (1, 3, 5, 8, 10, 12), or "c" for the whole chord; in a drum line it is "x", or "o" for
a soft stroke.
"""

import subprocess
import tempfile
from pathlib import Path

import mido
import numpy as np

from .synth import RATE

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TICKS = 240
DRUM_CHANNEL = 9
STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def _pitch_class(name):
    return STEPS[name[0]] + name[1:].count("#") - name[1:].count("b")


def _chord(name, lowest):
    """Degree to MIDI note, with the root in the octave that starts at `lowest`."""
    root = lowest + (_pitch_class(name) - lowest) % 12
    third = 3 if name.endswith("m") else 4
    steps = {"1": 0, "3": third, "5": 7, "8": 12, "10": 12 + third, "12": 19}
    return {degree: root + step for degree, step in steps.items()}


class Score:
    """A tune over `chords`, one for each bar of `bar` eighths."""

    def __init__(self, eighths_a_minute, bar, chords):
        self.eighth_seconds = 60 / eighths_a_minute
        self.bar = bar
        self.chords = chords.split()
        self.setup = []
        self.notes = []
        self.channels = (channel for channel in range(16) if channel != DRUM_CHANNEL)

    @property
    def length(self):
        return self.bar * len(self.chords)

    def instrument(self, program, volume, pan=0):
        """A channel with a General MIDI program; `pan` goes from -1 to 1."""
        channel = next(self.channels)
        self.setup.append(mido.Message("program_change", channel=channel, program=program))
        for control, value in ((7, volume), (10, 64 + round(pan * 63)), (91, 55)):
            self.setup.append(
                mido.Message("control_change", channel=channel, control=control, value=value)
            )
        return channel

    def melody(self, channel, first_bar, line, octave=0):
        def pitches(note):
            return [_pitch_class(note[:-1]) + 12 * (int(note[-1]) + 1 + octave)]

        for offset, bar in enumerate(line.split("|")):
            self._play(channel, first_bar + offset, bar, pitches, 0.94)

    def accompany(self, channel, bars, pattern, lowest, held=0.85):
        for bar in bars:
            chord = _chord(self.chords[bar], lowest)
            # Inverted to stay within an octave, so that chords follow each other closely.
            whole = [lowest + (chord[degree] - lowest) % 12 for degree in "135"]
            self._play(channel, bar, pattern, lambda n: whole if n == "c" else [chord[n]], held)

    def drum(self, key, bars, pattern, level=1.0):
        for bar in bars:
            self._play(DRUM_CHANNEL, bar, pattern, lambda _: [key], 0.5, level)

    def _play(self, channel, bar, text, pitches, held, level=1.0):
        at = 0
        for word in text.split():
            note, _, length = word.partition(":")
            length = float(length or 1)
            stress = 100 if at == 0 else 92 if at == self.bar / 2 else 82
            velocity = round(stress * level * (0.6 if note == "o" else 1))
            for pitch in [] if note == "-" else pitches(note):
                self.notes.append((bar * self.bar + at, length * held, channel, pitch, velocity))
            at += length
        assert at == self.bar, f"bar {bar} has {at} eighths: {text}"

    def midi(self):
        events = []
        for start, length, channel, pitch, velocity in self.notes:
            events.append((round(start * TICKS), velocity, channel, pitch))
            events.append((round((start + length) * TICKS), 0, channel, pitch))
        tempo = mido.MetaMessage("set_tempo", tempo=round(self.eighth_seconds * 1e6))
        track = mido.MidiTrack([tempo, *self.setup])
        now = 0
        for tick, velocity, channel, pitch in sorted(events):
            track.append(
                mido.Message("note_on", channel=channel, note=pitch, velocity=velocity, time=tick - now)
            )
            now = tick
        return mido.MidiFile(ticks_per_beat=TICKS, tracks=[track])


def render_loop(score):
    """Stereo samples in which what rings on past the end has been laid over the beginning."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "tune.mid"), Path(folder, "tune.raw")
        score.midi().save(midi)
        options = ["-niq", "-r", str(RATE), "-T", "raw", "-O", "float", "-F", str(raw)]
        subprocess.run(["fluidsynth", *options, SOUND_FONT, str(midi)], check=True)
        samples = np.fromfile(raw, "<f4").astype(float).reshape(-1, 2)
    count = round(score.length * score.eighth_seconds * RATE)
    loop, tail = samples[:count].copy(), samples[count:]
    loop[: len(tail)] += tail * np.linspace(1, 0, len(tail))[:, None]
    return loop
