#!/usr/bin/env python3
"""Makes the level files and their index from the descriptions in shapes/."""

import argparse
import json
import re
import sys
from pathlib import Path

sys.dont_write_bytecode = True

import soundness
from contact_sheet import draw_sheet
from level import make_level, to_json
from likeness import twins
from shape import Refused, read_shape

HERE = Path(__file__).resolve().parent


def sound_level(description):
    level = make_level(read_shape(description))
    soundness.check(level)
    return level


def read_levels(shapes):
    """Returns the sound levels by name, in play order, and a complaint for everything else."""
    names = (shapes / "order.txt").read_text().split()
    complaints = [f"{file.name}: it is not in order.txt" for file in sorted(shapes.glob("*.shape"))
                  if file.stem not in names]
    levels = {}
    for name in names:
        try:
            if not re.fullmatch(r"[a-z][a-z0-9_]*", name) or name in levels:
                raise Refused("order.txt takes each name once, in lower-case letters, digits and underscores")
            levels[name] = sound_level((shapes / f"{name}.shape").read_text())
        except (Refused, OSError) as error:
            complaints.append(f"{name}.shape: {error}")
    complaints += [f"{second}.shape: it is too like {first}.shape" for first, second in twins(levels)]
    return levels, complaints


def level_files(levels):
    files = {f"{name}.json": to_json(level) for name, level in levels.items()}
    files["_names.json"] = json.dumps({"LevelCount": len(levels), "LevelNames": list(levels)}, indent=2) + "\n"
    return files


def stale_files(folder, files):
    present = {file.name: file.read_text() for file in folder.glob("*.json")}
    return sorted(name for name in present.keys() | files.keys() if present.get(name) != files.get(name))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--shapes", type=Path, default=HERE / "shapes", help="the folder of descriptions")
    parser.add_argument("--out", type=Path, default=HERE.parents[1] / "assets" / "Belvex",
                        help="the folder of levels; any other level in it is removed")
    parser.add_argument("--sheet", type=Path, help="also draw the sound levels into this SVG file")
    parser.add_argument("--check", action="store_true", help="write no level; fail unless all are up to date")
    options = parser.parse_args()

    levels, complaints = read_levels(options.shapes)
    if options.sheet:
        options.sheet.write_text(draw_sheet(levels))
    if complaints:
        sys.exit("\n".join(complaints))

    files = level_files(levels)
    stale = stale_files(options.out, files)
    if options.check and stale:
        sys.exit(f"Out of date, run {Path(__file__).name}: {', '.join(stale)}")
    for name in stale:
        if name in files:
            options.out.mkdir(parents=True, exist_ok=True)
            (options.out / name).write_text(files[name])
        else:
            (options.out / name).unlink()
    print(f"{len(levels)} levels, {len(stale)} files changed")


if __name__ == "__main__":
    main()
