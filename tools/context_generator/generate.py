#!/usr/bin/env python3
"""Turns the component tables into the typed contexts. The build runs it whenever a table changes."""

import argparse
import sys
from pathlib import Path

import headers
import sources
import tables


def generate(table_paths, output):
    contexts = tables.load(table_paths)
    files = {"shared_components.h": headers.shared_header(contexts)}
    for context in contexts:
        files[f"{context.stem}_context.h"] = headers.context_header(context)
        files[f"{context.stem}_context.cpp"] = sources.context_source(context)

    output.mkdir(parents=True, exist_ok=True)
    for name, text in files.items():
        # An untouched file rebuilds nothing.
        path = output / name
        if not path.exists() or path.read_text(encoding="utf-8") != text:
            path.write_text(text, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--output", type=Path, required=True, help="the folder for the generated files")
    parser.add_argument("tables", type=Path, nargs="+", help="one table per context, named after it")
    arguments = parser.parse_args()
    try:
        generate(arguments.tables, arguments.output)
    except (tables.TableError, OSError) as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
