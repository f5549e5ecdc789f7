"""Instruments and mastering. A sound is a list of samples from -1 to 1."""

import math
import random

RATE = 44100
LOUDNESS = 0.2  # root mean square of a sound's loudest stretch
LOUDNESS_WINDOW = 0.05  # seconds

_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def frequency(note):
    """Of a note of C major such as "G4". There are no sharps, so everything is in one key."""
    return 440 * 2 ** ((_SEMITONES[note[0]] - 9) / 12 + int(note[1]) - 4)


def _times(seconds):
    return (index / RATE for index in range(round(seconds * RATE)))


def _ease(share):
    return 0.5 - 0.5 * math.cos(math.pi * min(share, 1))


def _envelope(t, attack, seconds):
    """Leads a note in and out, so that neither end clicks."""
    return _ease(t / attack) * _ease((seconds - t) / 0.02)


def _struck(note, partials, ring, attack):
    """A struck body. Each partial is (frequency ratio, level, share of the `ring` seconds that it lasts)."""
    base = 2 * math.pi * frequency(note)
    return [
        _envelope(t, attack, ring)
        * sum(level * math.exp(-7 * t / (ring * life)) * math.sin(base * ratio * t) for ratio, level, life in partials)
        for t in _times(ring)
    ]


def marimba(note, ring=0.6):
    return _struck(note, [(1, 1, 1), (4, 0.22, 0.25), (9.2, 0.03, 0.08)], ring, attack=0.003)


def bell(note, ring=1.0):
    # The partial just beside the first makes it shimmer.
    return _struck(note, [(1, 1, 1), (1.003, 0.25, 1), (2, 0.22, 0.55), (3, 0.07, 0.3), (5.4, 0.02, 0.1)], ring, 0.004)


def woodblock(note, ring=0.12):
    return _struck(note, [(1, 1, 1), (2.57, 0.3, 0.45), (4.2, 0.08, 0.25)], ring, attack=0.0015)


def droplet(note, ring=0.3):
    """Slides up an octave into its note, like something small falling into water."""
    sound, phase = [], 0
    for t in _times(ring):
        phase += 2 * math.pi * frequency(note) * (1 - 0.5 * math.exp(-t / 0.012)) / RATE
        sound.append(_envelope(t, 0.004, ring) * math.exp(-7 * t / ring) * math.sin(phase))
    return sound


def brush(note, seconds, swell):
    """Noise that resonates around a note; it grows for `swell` seconds and dies away."""
    noise = random.Random(note)
    step = 2 * math.sin(math.pi * frequency(note) / RATE)
    sound, low, band = [], 0, 0
    for t in _times(seconds):
        low += step * band
        band += step * (noise.uniform(-1, 1) - low - 0.3 * band)
        sound.append(low * _ease(t / swell) * _ease((seconds - t) / (seconds - swell)))
    return sound


def mix(*parts):
    """Each part is (start in seconds, level, sound)."""
    result = []
    for start, level, sound in parts:
        offset = round(start * RATE)
        result += [0] * (offset + len(sound) - len(result))
        for index, sample in enumerate(sound, offset):
            result[index] += level * sample
    return result


def run(instrument, notes, gap, ring):
    """The notes, separated by blanks, one after the other."""
    return mix(*((index * gap, 1, instrument(note, ring)) for index, note in enumerate(notes.split())))


def room(sound):
    """A few quiet reflections, which take the dryness out of a tune."""
    return mix((0, 1, sound), (0.037, 0.12, sound), (0.083, 0.08, sound), (0.139, 0.05, sound))


def master(sound, trim=0):
    """Fades the end to silence and sets the common loudness, less `trim` decibels."""
    fade = len(sound) // 8
    sound = [sample * _ease((len(sound) - 1 - index) / fade) for index, sample in enumerate(sound)]

    window = round(LOUDNESS_WINDOW * RATE)
    energy = loudest = 0
    for index, sample in enumerate(sound):
        energy += sample**2 - (sound[index - window] ** 2 if index >= window else 0)
        loudest = max(loudest, energy)
    gain = LOUDNESS * 10 ** (-trim / 20) / math.sqrt(loudest / window)
    return [sample * gain for sample in sound]
