"""Runs the game and a bare window in turn on the current display, and measures both in the same way."""

import contextlib
import math
import os
import shutil
import sqlite3
import statistics
import subprocess
import tempfile
import time
from pathlib import Path
from typing import NamedTuple

BUILD = Path(__file__).resolve().parents[2] / "build" / "release"
GAME = BUILD / "belvex"
BARE_WINDOW = BUILD / "bare_window"

HEAVIEST_LEVEL = 52  # "trombone", with 20 rings
HEAVIEST_SKIN = "Doughnut"  # by the benchmark DrawSkin

STARTS = 7  # of each program
PLAYS = 3  # how many of those go on to count frames
PLAY_SECONDS = 3
PLAY_BUTTON = (270, 826)


class Frame(NamedTuple):
    seconds: float  # since the program was started
    processor_seconds: float
    scene_triangles: float


class Run:
    """A program with the probe loaded into it, and with its saves in `folder`."""

    def __init__(self, command, folder, shader_cache):
        self._record = folder / "frames"
        self._record.write_text("")
        environment = {name: value for name, value in os.environ.items()
                       if not name.startswith(("LC_", "LANGUAGE", "WAYLAND_", "SDL_"))}
        environment |= {
            "LD_PRELOAD": str(BUILD / "libframe_probe.so"),
            "FRAME_PROBE_FILE": str(self._record),
            "XDG_DATA_HOME": str(folder),
            "XDG_STATE_HOME": str(folder),
            "XDG_CACHE_HOME": str(shader_cache),
            "LANG": "en_US.UTF-8",  # no consent popup
            "ALSOFT_DRIVERS": "null",  # the mixer runs, with or without speakers
        }
        self._start = time.monotonic()
        self._process = subprocess.Popen(command, env=environment)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self._process.terminate()
        self._process.wait()

    def frames(self):
        if self._process.poll() is not None:
            raise RuntimeError(f"{self._process.args[0]} ended early, with exit code {self._process.returncode}")
        rows = (map(float, line.split()) for line in self._record.read_text().split("\n")[:-1])
        return [Frame(seconds - self._start, *rest) for seconds, *rest in rows]

    def wait_for_frame(self, with_scene):
        for _ in range(300):
            time.sleep(0.1)
            for frame in self.frames():
                if frame.scene_triangles or not with_scene:
                    return frame
        raise RuntimeError(f"{self._process.args[0]} showed nothing to measure")

    def peak_megabytes(self):
        status = Path(f"/proc/{self._process.pid}/status").read_text()
        return int(status.split("VmHWM:")[1].split()[0]) / 1024


def send_pointer(*commands):
    subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Belvex|Bare window", *map(str, commands)],
                   check=True)


def move_to(x, y):
    return ["mousemove", "--window", "%1", round(x), round(y)]


def press_play():
    send_pointer(*move_to(*PLAY_BUTTON), "mousedown", 1, "sleep", 0.1, "mouseup", 1, "sleep", 0.6)


def rock_the_rod():
    """To and fro by some 40 degrees, which keeps the rings moving and on the rod."""
    moves = []
    for step in range(PLAY_SECONDS * 60):
        angle = 0.3 * math.sin(step / 15)
        moves += [*move_to(270 + 180 * math.sin(angle), 480 + 180 * math.cos(angle)), "sleep", 1 / 60]
    send_pointer(*move_to(270, 660), "mousedown", 1, *moves, "mouseup", 1)


def measure(program, saves, shader_cache, plays):
    """One run, on a copy of the saves. Returns its figures by name."""
    with tempfile.TemporaryDirectory() as folder:
        shutil.copytree(saves, folder, dirs_exist_ok=True)
        with Run([program], Path(folder), shader_cache) as run:
            figures = {"ready_ms": run.wait_for_frame(with_scene=program == GAME).seconds * 1000,
                       "first_frame_ms": run.frames()[0].seconds * 1000}
            if plays:
                time.sleep(0.5)
                press_play()
                skipped = len(run.frames())
                rock_the_rod()
                first, *others = run.frames()[skipped:]
                last, count = others[-1], len(others)
                figures |= {"peak_mb": run.peak_megabytes(),
                            "frame_ms": (last.processor_seconds - first.processor_seconds) / count * 1000,
                            "frames_a_second": count / (last.seconds - first.seconds)}
        if program == GAME and any(saves.iterdir()):
            check_heaviest(Path(folder))
        return figures


def open_saves(folder):
    return contextlib.closing(sqlite3.connect(folder / "belvex" / "preferences.db", isolation_level=None))


def save_heaviest(folder, shader_cache):
    """Leaves saves in the folder from which the game starts on the heaviest level, wearing the heaviest skin."""
    with Run([GAME, f"belvex://open?level={HEAVIEST_LEVEL}"], folder, shader_cache) as run:
        run.wait_for_frame(with_scene=True)
        time.sleep(1)
    with open_saves(folder) as saves:
        saves.execute("UPDATE preferences SET value = value || ', ' || ? WHERE key = 'Belvex.Skin.Unlocked'",
                      [HEAVIEST_SKIN])
        saves.execute("UPDATE preferences SET value = ? WHERE key = 'Belvex.Skin.Selected.Ring'", [HEAVIEST_SKIN])


def check_heaviest(folder):
    with open_saves(folder) as saves:
        stored = dict(saves.execute("SELECT key, value FROM preferences"))
    played = stored["Belvex.CompletedLevels"], stored["Belvex.Skin.Selected.Ring"]
    if played != (HEAVIEST_LEVEL, HEAVIEST_SKIN):
        raise RuntimeError(f"The game played {played} instead of the heaviest level and skin")


def measure_all():
    """The median of each figure for the bare window, for a new player's game, and for the game at its heaviest."""
    with tempfile.TemporaryDirectory() as folder:
        shader_cache, no_saves, heavy_saves = (Path(folder) / name for name in ("shaders", "new", "heavy"))
        no_saves.mkdir()
        heavy_saves.mkdir()
        save_heaviest(heavy_saves, shader_cache)
        subjects = [(BARE_WINDOW, no_saves), (GAME, no_saves), (GAME, heavy_saves)]
        # Fills the driver's shader cache, as anyone's first start does.
        for subject in subjects:
            measure(*subject, shader_cache, plays=False)
        # They take turns, so that a change in the machine's load falls on all.
        rounds = [[measure(*subject, shader_cache, plays=index < PLAYS) for subject in subjects]
                  for index in range(STARTS)]
    return [{name: statistics.median(run[name] for run in runs if name in run) for name in runs[0]}
            for runs in zip(*rounds)]
