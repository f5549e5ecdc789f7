#!/usr/bin/env python3
"""Writes the testers' text tables from the base table: "keys" shows each text's key, "double-length" says it twice."""

import re
from pathlib import Path

FOLDER = Path(__file__).resolve().parent.parent / "assets" / "text"
HEADER = "# Made from base.txt by tools/derive_text_tables.py; do not edit.\n"
LISTS = {"LevelComplete.Title", "LevelFail.Title"}


def read_table(path):
    lines = (line.lstrip(" ") for line in path.read_text(encoding="utf-8").split("\n") if line)
    text = "".join(line + "\n" for line in lines if not line.startswith("#")).replace("\\\n", "")
    entries = (line.split("=", 1) for line in text.split("\n")[:-1])
    return {key.strip(): value.strip() for key, value in entries}


def is_display_text(key):
    return not key.endswith("SpritePath") and not key.startswith("Links.")


def show_key(key, value):
    return " ".join([key, *re.findall(r"\$\{.+?\}", value)])


def double(key, value):
    entries = value.split(", ") if key in LISTS else [value]
    return ", ".join(f"{entry} {entry}" for entry in entries)


def main():
    base = read_table(FOLDER / "base.txt")
    for name, derive in (("keys", show_key), ("double-length", double)):
        lines = (f"{key} = {derive(key, value) if is_display_text(key) else value}" for key, value in base.items())
        (FOLDER / f"{name}.txt").write_text(HEADER + "".join(line.rstrip() + "\n" for line in lines), encoding="utf-8")


if __name__ == "__main__":
    main()
