"""The context generator: its complaints about tables, and that it leaves unchanged files alone."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

GENERATOR = Path(__file__).resolve().parents[2] / "tools/context_generator/generate.py"


class ContextGeneratorTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.output = self.folder / "generated"

    def generate(self, entry):
        tables = {"first.toml": 'Tag = { id = 0, fields = ["int Value"] }', "toy.toml": f"Ball = {{ id = 0 }}\n{entry}\n"}
        for name, text in tables.items():
            (self.folder / name).write_text(text)
        command = [sys.executable, "-B", GENERATOR, "--output", self.output, *(self.folder / name for name in tables)]
        return subprocess.run(command, capture_output=True, text=True)

    def test_a_mistake_names_the_file_and_the_component(self):
        mistakes = {
            "Hoop = { id = 1, unique = yes }": "Invalid value",
            "Ball = { id = 1 }": "overwrite",
            "Hoop = { unique = true }": "id = ",
            "Hoop = { id = 0 }": "also that of Ball",
            "Hoop = { id = 2 }": "1 is free",
            "Hoop = { id = 1, uniqe = true }": "unknown key 'uniqe'",
            'Hoop = { id = "1" }': "'id' must be of type int",
            'Hoop = { id = 1, cleanup = "drop" }': "'cleanup' must be one of",
            'Hoop = { id = 1, fields = ["Value"] }': "not a type and a name",
            'Hoop = { id = 1, index = "primary" }': "no key",
            "Hoop = { id = 1, events = { added = 2 } }": "unknown event 'added'",
            "Hoop = { id = 1, events = { any = 0 } }": "also that of Ball",
            'Hoop = { id = 1, events = { any = 2 }, events_after = "Ball" }': "Ball has no events",
            'Tag = { id = 1, fields = ["float Value"] }': "first.toml",
        }
        for entry, complaint in mistakes.items():
            with self.subTest(entry):
                result = self.generate(entry)
                self.assertNotEqual(result.returncode, 0)
                self.assertRegex(result.stderr, rf"toy\.toml: error: \w*{entry.split()[0]}")
                self.assertIn(complaint, result.stderr)
                self.assertFalse(self.output.exists())

    def test_only_changed_files_are_rewritten(self):
        self.generate("Hoop = { id = 1 }")
        for path in self.output.iterdir():
            os.utime(path, (0, 0))
        self.generate("Hoop = { id = 1, unique = true }")
        self.assertEqual([path.name for path in self.output.iterdir() if path.stat().st_mtime], ["toy_context.h"])


if __name__ == "__main__":
    unittest.main()
