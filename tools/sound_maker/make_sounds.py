#!/usr/bin/env python3
"""Synthesises the game's sounds. Usage: make_sounds.py [FOLDER], by default assets/sounds."""

import struct
import sys
import wave
from pathlib import Path

sys.dont_write_bytecode = True

from synthesis import RATE, bell, brush, droplet, marimba, master, mix, room, run, woodblock


def compose():
    # Sounds that come often, or many at once, are trimmed a little.
    return {
        "Click": master(mix((0, 1, woodblock("G5")), (0, 0.7, marimba("G4", 0.14))), trim=3),
        "Tick": master(woodblock("C6", 0.1), trim=4),
        "Ring": master(mix((0, 1, woodblock("E5", 0.16)), (0, 0.4, marimba("E4", 0.2))), trim=2),
        "RingSlide": master(brush("G5", 0.35, swell=0.12), trim=4),
        "RingInHole": master(mix((0, 1, droplet("C5")), (0.03, 0.55, marimba("C5", 0.45)))),
        # The second and third star play this a third and a fifth higher, which makes the chord of C.
        "Star": master(room(mix((0, 1, bell("C6", 0.9)), (0, 0.6, marimba("C5"))))),
        "Coin": master(mix((0, 0.7, bell("G5", 0.2)), (0.06, 1, bell("C6", 0.45))), trim=3),
        "Confetti": master(
            mix((0, 1, droplet("G4", 0.14)), (0, 0.2, brush("C7", 0.45, 0.02)), (0.07, 0.25, sparkle()))
        ),
        "Victory": master(room(mix((0, 1, run(marimba, "C5 E5 G5", 0.09, 0.6)), (0.27, 1, bell("C6", 1.1))))),
        "LevelComplete": master(
            room(mix((0, 0.8, run(marimba, "G4 A4", 0.11, 0.4)), (0.24, 0.6, chord("C4 G4 C5 E5", top="G5"))))
        ),
        # Falls, but comes to rest: a shrug rather than a scolding.
        "LevelFailed": master(room(mix((0, 1, run(marimba, "G4 E4", 0.17, 0.6)), (0.36, 1, marimba("C4", 1.0)))), 1),
        "SkinFull": master(room(mix((0, 0.8, run(marimba, "G4 C5 D5 E5 G5", 0.06, 0.45)), (0.3, 1, bell("A5", 1.1))))),
        "Unlock": master(
            room(mix((0, 1, woodblock("C5")), (0.1, 0.6, chord("C5 E5 G5", top="C6")), (0.25, 0.2, sparkle())))
        ),
    }


def chord(notes, top):
    return mix((0, 1, run(marimba, notes, 0.018, 1.1)), (0.06, 0.9, bell(top, 1.3)))


def sparkle():
    return run(bell, "G6 E6 A6 C6 G6", 0.06, 0.35)


def write(path, sound):
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(sound)}h", *(round(sample * 32767) for sample in sound)))


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "assets" / "sounds"
    folder.mkdir(parents=True, exist_ok=True)
    for name, sound in compose().items():
        write(folder / f"{name}.wav", sound)


if __name__ == "__main__":
    main()
