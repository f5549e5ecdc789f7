"""Unsound and malformed shapes are refused, each for its own reason."""

import unittest
from unittest import mock

import level as geometry
import soundness

from likeness import twins
from make_levels import sound_level
from shape import Refused

HOOK = "rings 3\nstart 0 0 60\nline 6\narc 2 -120\nline 3\n"

REFUSED = [
    (HOOK.replace("rings 3", ""), "at least one ring"),
    (HOOK + "wiggle 3", 'line 6: "wiggle" is not a known word'),
    (HOOK + "arc 2", 'wrong numbers for "arc"'),
    (HOOK + "line nan", "out of range"),
    (HOOK.replace("arc 2", "arc 0.8"), "tighter than"),
    (HOOK + "arc 1.5 -130\nline 9", "no room to pass at"),
    ("rings 3\nstart 0 0 90\nline 4\narc 2.5 -180\nline 5\narc 1.5 -90\nline 6", "pass the stopper"),
    ("rings 3\nstart 0 0 90\nline 8\narc 2 -180\nline 2\narc 1.3 -90\nline 0.2", "trigger can be reached"),
    (HOOK.replace("rings 3", "rings 30"), "too short for its rings"),
    ("rings 21\nstart 0 0 60\nline 20\narc 2 -120\nline 3", "more than the 20 that the game plays"),
    (HOOK + "line 200", "more than the 512 that the game takes"),
    (HOOK + "line 110", "123.2 long, more than the 120 that the game takes"),
    (HOOK + "tilt -80", "slide away"),
    ("rings 3\nstart 0 0 1\nline 8", "does not rise"),
    (HOOK + "pivot -4 0\nsize 12", "leaves the view"),
    (HOOK + "line 30", "is above"),
    ("rings 3\nthrough 3 0,2 2,2 2,0", "no room to round"),
]


class LevelMakerTest(unittest.TestCase):
    def test_refusals(self):
        for description, reason in REFUSED:
            with self.subTest(reason), self.assertRaisesRegex(Refused, reason):
                sound_level(description)

    def test_radii_beyond_what_the_game_takes_are_refused(self):
        radii = ("TUBE_RADIUS", 0.5, 0.51), ("RING_RADIUS", 1.2, 1.21), ("RING_TUBE_RADIUS", 0.3, 0.31)
        for name, most, beyond in radii:
            with self.subTest(name):
                with mock.patch.object(geometry, name, most):
                    sound_level(HOOK)
                with mock.patch.object(geometry, name, beyond), self.assertRaisesRegex(
                        Refused, f"radius of {beyond} is more than the {most} that the game takes"):
                    sound_level(HOOK)

    def test_a_rod_or_rings_too_many_for_the_field_are_refused(self):
        # The hook's field is the smallest, and its rod 14 long: these bounds make it too much for it.
        bounds = [("MOST_ROD_LENGTH_PER_FIELD", 1, "more than the 11.1 that the game takes in a field of 11.1"),
                  ("MOST_RINGS_PER_FIELD_AREA", 0.02, "3 rings, more than the 2 that the game takes in a field of 11.1")]
        for name, most, reason in bounds:
            with self.subTest(name), mock.patch.object(soundness, name, most), self.assertRaisesRegex(Refused, reason):
                sound_level(HOOK)

    def test_a_rounded_polyline_is_its_lines_and_arcs_evenly_spaced(self):
        drawn = sound_level("rings 2\nstart 0 0 90\nline 4\narc 2 -90\nline 3").points
        rounded = sound_level("rings 2\nthrough 2 0,6 5,6").points
        self.assertLess(max(abs(a - b) for a, b in zip(drawn, rounded, strict=True)), 0.03)
        for a, b in zip(drawn, drawn[1:]):
            self.assertAlmostEqual(abs(b - a), 0.35, delta=0.01)

    def test_a_mirrored_turned_and_scaled_rod_is_a_twin(self):
        shapes = {"hook": HOOK, "other": HOOK + "arc 2 90\nline 3",
                  "copy": "rings 5\nstart 0 0 100\nline 9\narc 3 120\nline 4.5"}
        self.assertEqual(twins({name: sound_level(text) for name, text in shapes.items()}), [("hook", "copy")])


if __name__ == "__main__":
    unittest.main()
