#!/usr/bin/env python3
"""Measures the game beside a bare window under Xvfb: first frame, peak memory and processor time per frame.

Build first:  cmake --build --preset release --target belvex bare_window frame_probe
Then:         bench/window/measure.py [--cold] [-- arguments for the game]
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

BUILD = Path(__file__).resolve().parents[2] / "build" / "release"
FIGURES = ["first frame, ms", "processor time to it, ms", "peak memory, MB", "processor time a frame, ms",
           "frames a second"]


def measure(command, options, shader_cache):
    """Runs the program once, with saves of its own, and returns its FIGURES."""
    with tempfile.TemporaryDirectory() as folder:
        record = Path(folder) / "frames"
        environment = os.environ | {
            "LD_PRELOAD": str(BUILD / "libframe_probe.so"),
            "FRAME_PROBE_FILE": str(record),
            "XDG_DATA_HOME": folder,
            "XDG_STATE_HOME": folder,
            "XDG_CACHE_HOME": folder if options.cold else shader_cache,
        }
        start = time.monotonic()
        process = subprocess.Popen(command, env=environment)
        time.sleep(options.settle + options.seconds)
        if process.poll() is not None:
            sys.exit(f"{command[0]} ended early, with exit code {process.returncode}")
        status = Path(f"/proc/{process.pid}/status").read_text()
        process.terminate()
        process.wait()
        lines = record.read_text().splitlines() if record.exists() else []

    frames = [tuple(map(float, line.split())) for line in lines]
    steady = [frame for frame in frames if frame[0] >= start + options.settle]
    if len(steady) < 2:
        sys.exit(f"{command[0]} showed too few frames to measure")
    peak_kilobytes = int(status.split("VmHWM:")[1].split()[0])
    count = len(steady) - 1
    return [(frames[0][0] - start) * 1000, frames[0][1] * 1000, peak_kilobytes / 1024,
            (steady[-1][1] - steady[0][1]) / count * 1000, count / (steady[-1][0] - steady[0][0])]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", default=BUILD / "belvex", help="the program to measure")
    parser.add_argument("--runs", type=int, default=3, help="runs of each program; the median is shown")
    parser.add_argument("--settle", type=float, default=3, help="seconds before frames are counted")
    parser.add_argument("--seconds", type=float, default=4, help="seconds over which frames are counted")
    parser.add_argument("--cold", action="store_true", help="start every run with an empty shader cache")
    parser.add_argument("arguments", nargs="*", help="for the game")
    options = parser.parse_args()

    if "MEASURE_UNDER_XVFB" not in os.environ:
        os.environ["MEASURE_UNDER_XVFB"] = "1"
        os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24 -noreset", sys.executable, *sys.argv])

    # The programs take turns, so that a change in the machine's load falls on both.
    commands = [[BUILD / "bare_window"], [options.game, *options.arguments]]
    with tempfile.TemporaryDirectory() as shader_cache:
        runs = [[measure(command, options, shader_cache) for command in commands] for _ in range(options.runs)]

    print(f"{'':28}{'bare':>9}{'game':>9}{'ratio':>9}")
    for index, name in enumerate(FIGURES):
        bare, game = (statistics.median(run[program][index] for run in runs) for program in range(2))
        print(f"{name:28}{bare:9.1f}{game:9.1f}{game / bare:9.2f}")


if __name__ == "__main__":
    main()
