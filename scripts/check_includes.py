#!/usr/bin/env python3
"""Checks that the includes in src point down, but for those that docs/architecture.md lists."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SOURCES = ROOT / "src"
PAGE = "docs/architecture.md"

# What each of the lowest layers may include, and then the folders that may include whatever comes before them.
BASE = {"ecs": {"ecs"}, "engine": {"engine"}, "sdk": {"engine", "sdk"}}
STACK = ["util", "contexts", "app", "ui", "services", "meta", "games", "main"]
VISIBLE = BASE | {layer: {*BASE, *STACK[: height + 1]} for height, layer in enumerate(STACK)}


def includes(file):
    return re.findall(r'^\s*#\s*include "(.+?)"', (SOURCES / file).read_text(encoding="utf-8"), re.MULTILINE)


def folder_of(file):
    return file.split("/")[0]


VALUE_TYPES = {file for file in includes("contexts/value_types.h") if folder_of(file) not in VISIBLE["contexts"]}


def layer_of(file):
    return "contexts" if file in VALUE_TYPES else folder_of(file)


def upward_includes():
    files = (path.relative_to(SOURCES).as_posix() for pattern in ("*.h", "*.cpp") for path in SOURCES.rglob(pattern))
    return {
        (file, header)
        for file in files
        for header in includes(file)
        if layer_of(header) not in VISIBLE.get(layer_of(file), ())
    }


def listed_includes():
    """Only a row for a .cpp file above the lowest layers counts."""
    rows = re.findall(r"^\| `(\S+\.cpp)` \| `(\S+\.h)` \|", (ROOT / PAGE).read_text(encoding="utf-8"), re.MULTILINE)
    return {(file, header) for file, header in rows if folder_of(file) in STACK}


def main():
    found, listed = upward_includes(), listed_includes()
    for file, header in sorted(found - listed):
        print(f'src/{file}: "{header}" is not below it; see {PAGE}')
    for file, header in sorted(listed - found):
        print(f'{PAGE}: src/{file} no longer reaches up to "{header}"')
    return found != listed


if __name__ == "__main__":
    sys.exit(main())
