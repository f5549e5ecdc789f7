#!/usr/bin/env python3
"""Builds what it needs, then prints each of the project's figures beside its target. Fails when one is missed.

It takes about two minutes, and wants the machine to itself. See docs/performance.md.
"""

import argparse
import json
import os
import re
import subprocess
import sys
from pathlib import Path

sys.dont_write_bytecode = True
from window import measure

ROOT = Path(__file__).resolve().parents[1]
NANOSECONDS = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}


class Table:
    def __init__(self):
        self.verdicts = []

    @staticmethod
    def heading(title):
        print(f"\n{title}", flush=True)

    def at_most(self, name, value, limit, unit="", note=""):
        self._row(name, value, f"<= {limit:g}", value <= limit, unit, note)

    def at_least(self, name, value, limit, unit="", note=""):
        self._row(name, value, f">= {limit:g}", value >= limit, unit, note)

    def _row(self, name, value, target, is_met, unit, note):
        self.verdicts.append(is_met)
        shown = f"{value:.0f}" if abs(value) >= 100 else f"{value:.3g}"
        print(f"  {name:50}{shown:>8} {unit:4}{target:>8}  {'met' if is_met else 'MISSED':8}{note}".rstrip(),
              flush=True)


def output_of(*command):
    result = subprocess.run(command, cwd=ROOT, capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError(f"{command[0]} failed:\n{result.stdout}{result.stderr}")
    return result.stdout, result.stderr


def benchmarks(pattern, repetitions=1, cpu=None):
    """The results of the benchmarks that match, in the order run, on the one CPU if given. When they are repeated,
    their medians."""
    command = [measure.BUILD / "belvex_bench", f"--benchmark_filter={pattern}", "--benchmark_format=json",
               "--benchmark_min_time=0.1", f"--benchmark_repetitions={repetitions}"]
    text, _ = output_of(*(["taskset", "--cpu-list", str(cpu)] if cpu is not None else []), *command)
    return [result for result in json.loads(text)["benchmarks"]
            if repetitions == 1 or result.get("aggregate_name") == "median"]


def core_pace(cpu):
    """Independent adds a cycle on the CPU, now: half as many while another hardware thread shares its core, when the
    figures that are bound by instructions issued slow by up to as much. See bench/micro/machine_pace_bench.cpp."""
    (result,) = benchmarks("^MachinePace$", cpu=cpu)
    return result["adds_a_cycle"]


def current_cpu():
    """The CPU that this process is on, as the kernel's stat file of the process says."""
    fields = Path("/proc/self/stat").read_text().rsplit(")", 1)[1].split()
    return int(fields[36])


def time_of(result, unit, clock="cpu_time"):
    return result[clock] * NANOSECONDS[result["time_unit"]] / NANOSECONDS[unit]


def entities(table):
    # These are short, and the core's pace can change among them, so it is taken on both sides, on the same CPU.
    cpu = current_cpu()
    before = core_pace(cpu)
    results = benchmarks("^Ecs(ReplaceCollect|Create|Read|Idle)", repetitions=3, cpu=cpu)
    after = core_pace(cpu)
    table.heading(f"Entities, on CPU {cpu}, which issued {before:.1f} independent adds a cycle before these and "
                  f"{after:.1f} after")
    replace, in_game, in_smallest, read, idle = (time_of(result, "ns") for result in results)
    table.at_most("replace a component, collect it and react", replace, 30, "ns")
    table.at_most("create, add two and destroy, in Game", in_game, 150, "ns")
    table.at_most("the same, against the smallest context", in_game / in_smallest, 1.5, "x")
    table.at_most("read a unique component", read, 2, "ns")
    table.at_most("pass over 250 idle reactive systems", idle / 1000, 1, "us")
    table.at_most("allocations in any of these", max(result["allocs"] for result in results), 0)
    _, times = output_of("bench/compile_time.sh")
    seconds = sum(map(float, re.search(r"([\d.]+) s user, ([\d.]+) s system", times).groups()))
    table.at_most("compile a file that includes all contexts", seconds, 3, "s")


def engine(table):
    table.heading("Engine")
    steps = benchmarks("^PhysicsStepWith20Rings")
    table.at_most("physics step with 20 rings, median", max(step["median_us"] for step in steps) / 1000, 1.2, "ms")
    table.at_most("physics step with 20 rings, 99th percentile", max(step["p99_us"] for step in steps) / 1000, 2.5, "ms")
    [canvas] = benchmarks("^CanvasFrame/Unchanged")
    table.at_most("canvas of 200 widgets, draw calls", canvas["draw_calls"], 20)
    table.at_most("canvas unchanged, layouts", canvas["layouts"], 0)
    table.at_most("canvas unchanged, allocations", canvas["allocs"], 0)
    none, *commits = benchmarks("^CommitPreferences")
    table.at_most("commit preferences, median", max(commit["median_us"] for commit in commits) / 1000, 0.1, "ms")
    table.at_most("commit without changes, writes to files", none["writes"], 0)
    one, eight = (time_of(result, "ms", "real_time") for result in benchmarks("^ScaleTexture", repetitions=3))
    table.at_least("scale a texture, 8 threads against 1", one / eight, 3, "x", f"{eight:.1f} and {one:.1f} ms")


def app(table):
    table.heading("App")
    [idle] = benchmarks("^IdlePipelinePass/0")
    table.at_most("idle pass of the pipeline", time_of(idle, "us"), 10, "us")
    table.at_most("idle pass of the pipeline, allocations", idle["allocs"], 0)
    table.at_most("minimised, share of a core", float(output_of("bench/minimised.sh")[0].split("%")[0]), 1, "%")
    for when, limit in ("first", 16), ("again", 4):
        costs = {result["name"].split("/")[2]: time_of(result, "ms", "real_time")
                 for result in benchmarks(f"^OpenModal/{when}/")}
        dearest = max(costs, key=costs.get)
        table.at_most(f"open the dearest of {len(costs)} screens and popups, {when}", costs[dearest], limit, "ms", dearest)
    wait = max(time_of(result, "s", "real_time") for result in benchmarks("^WinToNextLevel"))
    table.at_most("from the last ring to the next rod", wait, 4, "s")
    table.at_most("track an event", time_of(*benchmarks("^TrackLevelComplete"), "us"), 50, "us")
    [links] = benchmarks("^LinkToLevel", repetitions=3)
    short, long = links["short_median_us"] / 1000, links["long_median_us"] / 1000
    table.at_most("a link of 14,000 keys to its level, against short", long / short, 2, "x",
                  f"{long:.1f} and {short:.1f} ms")
    [tile] = benchmarks("^MenuFrameWithTile/playing:1/drawn:1")
    table.at_most("a whole frame of a menu with a playing 360p tile", time_of(tile, "ms"), 2, "ms")
    size = sum(file.stat().st_size for file in (ROOT / "assets").rglob("*") if file.is_file())
    table.at_most("all assets", size / 2**20, 10, "MB")


def levels(table):
    table.heading("Levels")
    table.at_most("build a level, 99th percentile", benchmarks("^BuildLevel")[0]["p99_us"] / 1000, 10, "ms")
    [starts] = benchmarks("^ManyLevelStarts")
    for things in "entities", "nodes", "bodies":
        table.at_most(f"500 starts, growth of {things}", starts[things], 0)
    table.at_most("500 starts, growth of the heap", starts["heap_bytes"] / 2**20, 0.1, "MB")
    [wins] = benchmarks("^ManyLevelsWon")
    table.at_most("1,000 levels won, growth of the heap", wins["heap_bytes"] / 2**20, 2, "MB")
    table.at_most("1,000 levels won, growth of resident memory", wins["resident_bytes"] / 2**20, 2, "MB")
    # The heaviest levels that the reader lets through, beside fir and trombone, the heaviest shipped level.
    fir, trombone, *bounds = benchmarks("^PhysicsStepAtBounds")
    dearest = max(bounds, key=lambda step: step["p99_us"])
    table.at_most("physics step at the level bounds, 99th percentile", dearest["p99_us"] / 1000, 4, "ms",
                  f"{dearest['label']}; fir {fir['p99_us'] / 1000:.2f}")
    dearest = max(bounds, key=lambda step: step["longest_us"])
    table.at_most("physics step at the level bounds, longest", dearest["longest_us"] / 1000, 15, "ms",
                  f"{dearest['label']}; fir {fir['longest_us'] / 1000:.1f}")
    fir, trombone, *bounds = benchmarks("^DrawAtBounds", repetitions=3)
    dearest = max(bounds, key=lambda draw: draw["cpu_time"])
    table.at_most("draw at the level bounds, against trombone", time_of(dearest, "ms") /
                  time_of(trombone, "ms"), 1.2, "x", f"{dearest['label']}, {time_of(dearest, 'ms'):.0f} and "
                  f"{time_of(trombone, 'ms'):.0f} ms")


def window(table):
    bare, *games = measure.measure_all()
    for title, game in zip(["a new player's first level", "the heaviest level and skin"], games):
        table.heading(f"Against the bare window: {title}")
        for name, figure, limit, unit in [("first frame", "first_frame_ms", 1.5, "ms"),
                                          ("level on screen", "ready_ms", 2, "ms"),
                                          ("peak memory", "peak_mb", 1.3, "MB"),
                                          ("processor time a frame", "frame_ms", 4, "ms")]:
            table.at_most(name, game[figure] / bare[figure], limit, "x",
                          f"{game[figure]:.1f} {unit}, bare {bare[figure]:.1f}")
        table.at_least("frames a second", round(game["frames_a_second"]), 60, "",
                       f"{game['frames_a_second']:.1f}, bare {bare['frames_a_second']:.1f}")


def main():
    groups = {group.__name__: group for group in (entities, engine, app, levels, window)}
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("groups", nargs="*", metavar="GROUP", help=f"only these, out of: {', '.join(groups)}")
    chosen = parser.parse_args().groups or groups
    if unknown := set(chosen) - set(groups):
        parser.error(f"there is no group {', '.join(unknown)}")

    if "FIGURES_UNDER_XVFB" not in os.environ:
        print("Building...", flush=True)
        # A folder that ./run.sh made has no benchmarks yet.
        output_of("cmake", "--preset", "release", "-DBELVEX_TESTS=ON")
        output_of("cmake", "--build", "--preset", "release", "--target", "belvex", "belvex_bench", "bare_window",
                  "frame_probe")
        os.environ["FIGURES_UNDER_XVFB"] = "1"
        os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24 -noreset", sys.executable, *sys.argv])

    print(f"{os.cpu_count()} cores, load {os.getloadavg()[0]:.1f}")
    table = Table()
    for name in chosen:
        groups[name](table)
    print(f"\n{sum(table.verdicts)} of {len(table.verdicts)} met")
    return 0 if all(table.verdicts) else 1


if __name__ == "__main__":
    try:
        sys.exit(main())
    except RuntimeError as error:
        sys.exit(str(error))
