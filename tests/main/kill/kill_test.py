#!/usr/bin/env python3
"""Kills the real program at random moments of play and buying, and audits its saves after each frame and each kill.

The saves must be intact, hold everything that the finished frames did, and hold no half of anything: no win without its
coins, no skin without its price. Each run goes on from what the last kill left. Now and then a bit of the log is flipped
first: the program must keep one whole copy of it, and tell the player at every start until they tap the popup away.

First, though, each way by which a start comes upon damage is killed at each of its writes in turn: a damaged log, a
damaged file, and a file that is damaged while the game runs. Every kill must leave the damage where it was or the
notice of it, and the next start must tell of it and name a whole copy.
"""

import argparse
import collections
import contextlib
import itertools
import json
import os
import pathlib
import random
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

import blind_player
import log_damage

ASSETS = pathlib.Path(__file__).parents[3] / "assets"
START_COINS = 4000
PRICE = 200  # of the roulette
WIN = 1
VIDEO = 100_000  # what any video adds to the coins, so that it can be told from the rest
RULES = {
    "Belvex Config": {"StageCounts": [1]},
    "Belvex CurrencyConfig": {"CurrencyFromLevelCompleteMin": WIN, "CurrencyFromLevelCompleteMax": WIN,
                              "CurrencyMultiplier": VIDEO // WIN + 1},
    "Belvex LevelConfig": {"MinLevelForBottomUi": 100_000},  # no skipping
    "Belvex SkinConfig": {"SkinUnlockLevel": 1, "SpecificThemeCost": [PRICE], "AdReward": VIDEO},
}
KILLS_PER_PLAYER = 20  # then there is little left to buy
LONGEST_RUN = 3000  # frames
# When to kill, and how often. A deal is a write in a frame that wins a level, pays coins or gives a skin. Damage is a
# start after a bit of the log was flipped, killed in a write (the log's copy first) or a frame of its start-up.
MOMENTS = {"start-up": 1, "frame": 4, "write": 2, "deal": 3, "damage": 1}
FRAME_SECONDS, COMMIT_SECONDS = 1e-3, 1e-4  # roughly; nothing that is checked depends on them
DEAL = re.compile("TrackLevelComplete|TrackSkinUnlocked|TrackCurrencyReceived")
TOLD = re.compile("Your latest progress may be missing|Telling again what the player has not seen")
SEEN = "The player has seen what was told of the saves"
# The ways to damage, and where the program's way through each begins and ends: in start-up, or in the first commit.
SWEEP = {"a damaged log": "start-up", "a damaged file": "start-up", "a file damaged in play": "commit"}
DAMAGE_TOLD = re.compile("Your latest progress may be missing|Your saved progress was damaged|"
                         "The file with your progress was damaged|Telling again what the player has not seen")
KEPT = re.compile(r"kept as (\S+)")
SWEEP_FRAMES = 10  # that a start after a kill runs, past its first commit
SQLITE_MAGIC, SPOILT_MAGIC = b"SQLite format 3\0", b"Not a database!\0"
SPOILT_PROGRESS = {"Belvex.CompletedLevels": 1, "Game.Currency": 29}  # in the file whose header is spoilt


def make_assets(folder):
    """Copies the assets with round numbers, and the first level throughout. Returns the price of each skin."""
    def patch(file, fields):
        file.write_text(json.dumps(json.loads(file.read_text()) | fields))

    shutil.copytree(ASSETS, folder)
    for name, fields in RULES.items():
        patch(folder / f"configs/{name}.json", fields)
    index = folder / "Belvex/_names.json"
    names = json.loads(index.read_text())["LevelNames"]
    for name in names[1:]:
        shutil.copy(index.with_stem(names[0]), index.with_stem(name))
    skins = json.loads((folder / "configs/Belvex SkinsConfig.json").read_text())["RingSkins"]
    # Those that come with levels or time are worked out anew at every start, so they cannot be lost.
    return {skin["Id"]: {"Money": PRICE, "Buy": skin["UnlockOrder"]}.get(skin["UnlockType"], 0)
            for skin in skins if not skin.get("UnlockedByDefault") and skin["UnlockType"] not in ("Level", "Time")}


def require(condition, fault):
    if not condition:
        raise AssertionError(fault)


class Ledger:
    """What the saves must hold by now."""

    def __init__(self, prices):
        self.prices = prices
        self.wins = 0
        self.skins = set()
        self.video_coins = 0

    def resume(self, saves):
        """Takes the saves for what they must hold, after damage that lost the latest of it."""
        self.wins = saves.get("Belvex.CompletedLevels", 0)
        self.skins = self.prices.keys() & set(saves.get("Belvex.Skin.Unlocked", "").split(", "))
        self.video_coins = 0
        self.audit(saves)

    def hear(self, line):
        self.wins += "TrackLevelComplete(" in line
        self.skins |= self.prices.keys() & re.findall(r"TrackSkinUnlocked\(\w+, (\w+)", line)

    def audit(self, saves):
        wins = saves.get("Belvex.CompletedLevels", 0)
        require(wins == self.wins, f"{wins} levels are saved, and {self.wins} were won")
        require(wins == saves.get("Belvex.TotalLevelCompletes", 0), "The statistics disagree with the progress")
        owned = set(saves.get("Belvex.Skin.Unlocked", "").split(", "))
        require(owned >= self.skins, f"Skins are missing: {self.skins - owned}")
        require(saves.get("Belvex.Skin.Selected.Ring", "") in owned, "The selected skin is not owned")
        spent = sum(self.prices.get(skin, 0) for skin in owned)
        require(spent == saves.get("Game.CurrencySpent", 0), f"The skins cost {spent}")
        coins = sum(saves.get("Game.Currency" + part, 0) for part in ("", ".UnpaidWin", ".Uncollected"))
        video_coins = coins + spent - START_COINS - wins * WIN
        require(video_coins % VIDEO == 0 and video_coins >= self.video_coins, "The coins do not add up")
        self.video_coins = video_coins


class Player:
    """One data folder, and the runs of the program on it."""

    def __init__(self, command, environment, home, prices, saves=None):
        """Starts from the saves of the folder given, or else from a new file with only the starting coins."""
        self.command = command
        self.environment = environment | {
            "XDG_DATA_HOME": str(home),
            "XDG_STATE_HOME": str(home / "state"),
            "XDG_RUNTIME_DIR": str(home / "runtime"),
        }
        self.file = home / "belvex/preferences.db"
        self.ledger = Ledger(prices)
        self.log = []
        self.screen = "splash"
        self.damaged_logs = []  # that the program has to keep, each once
        self.is_untold = False  # of the last of them
        (home / "runtime").mkdir(mode=0o700, parents=True)
        if saves:
            shutil.copytree(saves, self.file.parent)
            return
        self.file.parent.mkdir()
        with contextlib.closing(sqlite3.connect(self.file, isolation_level=None)) as database:
            database.execute("CREATE TABLE preferences(key TEXT PRIMARY KEY, value) WITHOUT ROWID")
            database.execute("INSERT INTO preferences VALUES('Game.Currency', ?)", [START_COINS])
        self.saves = self.read_saves(self.file)

    @staticmethod
    def read_saves(file):
        with contextlib.closing(sqlite3.connect(file)) as database:
            require(database.execute("PRAGMA integrity_check").fetchall() == [("ok",)], "The saves are damaged")
            return dict(database.execute("SELECT key, value FROM preferences"))

    def look_at_saves(self):
        """Reads a copy, so that recovering from a kill is left to the program."""
        with tempfile.TemporaryDirectory(dir=self.file.parents[1]) as copy:
            for file in self.file.parent.glob(self.file.name + "*"):
                shutil.copy(file, copy)
            return self.read_saves(pathlib.Path(copy) / self.file.name)

    def damage_log(self, chance):
        """Flips a bit in front of the log's last commit, and takes what is in front of it for the saves. Returns
        whether the log had commits enough, none of which SQLite has copied into the file yet."""
        log = self.file.with_name(self.file.name + "-wal")
        index = self.file.with_name(self.file.name + "-shm")
        copied = index.exists() and int.from_bytes(index.read_bytes()[96:100], sys.byteorder)
        damage = not copied and log.exists() and log_damage.damage(log.read_bytes(), chance)
        if not damage:
            return False
        damaged, length = damage
        log.write_bytes(damaged)
        with tempfile.TemporaryDirectory(dir=self.file.parents[1]) as copy:
            shutil.copy(self.file, copy)
            (pathlib.Path(copy) / log.name).write_bytes(damaged[:length])
            self.saves = self.read_saves(pathlib.Path(copy) / self.file.name)
        self.ledger.resume(self.saves)
        self.damaged_logs.append(damaged)
        self.is_untold = True
        return True

    def audit_damage(self, frames):
        """Each copy is whole and made once, and a start that reached its first frame told of the damage, until the
        player saw it. Returns what the kill cut short: the copy, or the notice."""
        cut_short = collections.Counter({
            "kills in a copy of the log": self.file.with_name(self.file.name + "-wal.damaged.part").exists(),
            "kills before the notice was seen": self.is_untold and frames > 0 and not any(SEEN in l for l in self.log)})
        copies = [copy.read_bytes() for copy in self.file.parent.glob(self.file.name + "-wal.damaged-*")]
        require(all(copy in self.damaged_logs for copy in copies), "A copy of the damaged log is not whole")
        require(len(set(copies)) == len(copies), "The damaged log was copied twice")
        if not self.is_untold or frames == 0:
            return cut_short
        require(any(map(TOLD.search, self.log)), "The damage was not told")
        self.is_untold = not any(SEEN in line for line in self.log)
        require(not self.is_untold or self.file.with_name(self.file.name + ".notice").exists(),
                "The notice was dropped before the player saw it")
        return cut_short

    def accept(self, saves, lines):
        self.saves = saves
        for line in lines:
            self.ledger.hear(line)
        self.ledger.audit(saves)

    def play_until_killed(self, moment, chance):
        """Returns how many frames were finished, and whether the saves also hold the one that was cut short."""
        self.log, self.screen = [], "splash"
        with subprocess.Popen(self.command, env=self.environment, text=True, bufsize=1, stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT) as program:
            try:
                frames, lines = self.play_until(program, moment, chance)
            finally:
                program.kill()
            lines += program.stdout.readlines()
        require(program.returncode == -signal.SIGKILL, f"It ended by itself, with {program.returncode}")

        # They are those of the last finished frame to the letter, or else they hold all that the next one did.
        saves = self.look_at_saves()
        has_last_frame = saves != self.saves or "@frame\n" in lines
        if has_last_frame:
            self.accept(saves, lines)
        return frames, has_last_frame

    def play_until(self, program, moment, chance):
        """Returns how many frames were finished, and the log of the one after them."""
        def let_finish(seconds):
            print("finish", file=program.stdin)
            time.sleep(chance.uniform(0, seconds))

        actions = blind_player.play(lambda: self.screen, chance)
        writes_to_pass = chance.randrange(4)
        if moment == "damage":
            # The first write is that of the log's copy.
            moment = chance.choice(["write", "start-up"])
            first_frame, writes_to_pass = (0, 0) if moment == "write" else (chance.randrange(8), writes_to_pass)
        else:
            first_frame = chance.randrange(8 if moment == "start-up" else 600)
        is_held_in_write = chance.random() < 0.5
        frames, lines, has_written = 0, [], False
        for line in program.stdout:
            is_due = frames >= first_frame
            if line.startswith("@write"):
                has_written = True
                if is_due and (moment == "write" or moment == "deal" and any(map(DEAL.search, lines))):
                    if writes_to_pass == 0:
                        if not is_held_in_write:
                            let_finish(COMMIT_SECONDS)
                        break
                    writes_to_pass -= 1
                print("go", file=program.stdin)
            elif line == "@frame\n":
                self.accept(self.look_at_saves() if has_written else self.saves, lines)
                frames, lines, has_written = frames + 1, [], False
                if is_due and moment in ("start-up", "frame") or frames == LONGEST_RUN:
                    let_finish(FRAME_SECONDS)
                    break
                print(next(actions), file=program.stdin)
            else:
                require(not re.match(r"\[(ERROR|FATAL)\]", line) or self.is_untold and TOLD.search(line), line)
                self.log.append(line)
                lines.append(line)
                if screen := re.search(r"Screen: (\w+)", line):
                    self.screen = screen[1]
        return frames, lines

    def run(self, answer):
        """Starts the program and answers each of its stops with answer(stop) until that gives nothing; then kills it.
        Returns the log."""
        lines = []
        with subprocess.Popen(self.command, env=self.environment, text=True, bufsize=1, stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT) as program:
            try:
                for line in program.stdout:
                    lines.append(line)
                    if not line.startswith("@"):
                        continue
                    reply = answer(line.strip())
                    if reply is None:
                        break
                    print(reply, file=program.stdin)
            finally:
                program.kill()
            lines += program.stdout.readlines()
        require(program.returncode == -signal.SIGKILL, f"It ended by itself, with {program.returncode}")
        return lines


def frames(count):
    """An answer to run(): lets that many frames finish, and their writes."""
    finished = itertools.count(1)
    return lambda stop: "go" if stop.startswith("@write") or next(finished) < count else None


def spoil_header(file):
    """Gives the file a header that SQLite refuses."""
    file.write_bytes(SPOILT_MAGIC + file.read_bytes()[len(SPOILT_MAGIC):])


def holds_spoilt_progress(file):
    """Whether the file has the spoilt header, and behind it, with its log, the progress. SQLite may have copied the log
    into it, before it found the header."""
    if not file.is_file() or not file.read_bytes().startswith(SPOILT_MAGIC):
        return False
    with tempfile.TemporaryDirectory(dir=file.parent) as copy:
        mended = pathlib.Path(copy) / "preferences.db"
        mended.write_bytes(SQLITE_MAGIC + file.read_bytes()[len(SQLITE_MAGIC):])
        if (log := file.with_name(file.name + "-wal")).exists():
            shutil.copy(log, mended.with_name(mended.name + "-wal"))
        with contextlib.suppress(AssertionError, sqlite3.DatabaseError):
            return Player.read_saves(mended).items() >= SPOILT_PROGRESS.items()
    return False


class Sweep:
    """Each kind of damage, and what each kill on the program's way through it left."""

    def __init__(self, command, environment, folder, prices):
        self.command, self.environment, self.folder, self.prices = command, environment, folder, prices
        self.kills = []  # (kind, the call it was killed at, what it left, what the next start told)
        self.faults = []

    def player(self, name, saves=None):
        return Player(self.command, self.environment, self.folder / re.sub(r"\W+", "-", name), self.prices, saves)

    def damage(self, kind):
        """Returns the saves to start from, the file that holds the damage, and whether a file holds the same."""
        player = self.player(f"{kind}, the saves")
        if kind == "a damaged log":
            player.run(frames(100))
            require(player.damage_log(random.Random(kind)), "The log has too few commits to damage")
            damaged = player.damaged_logs[-1]

            def holds_damage(file):
                return file.is_file() and file.read_bytes() == damaged
            return player.file.parent, f"{player.file.name}-wal", holds_damage
        # The progress is in the log, which SQLite reads before the file's header.
        log = player.file.with_name(player.file.name + "-wal")
        with tempfile.TemporaryDirectory(dir=self.folder) as copy, \
                contextlib.closing(sqlite3.connect(player.file, isolation_level=None)) as database:
            database.execute("PRAGMA journal_mode = WAL")
            database.executemany("INSERT OR REPLACE INTO preferences VALUES (?, ?)", SPOILT_PROGRESS.items())
            # As a kill leaves them: closing would copy the log into the file.
            for file in (player.file, log):
                shutil.copy(file, copy)
            database.close()
            for file in (player.file, log):
                shutil.copy(pathlib.Path(copy) / file.name, file)
        player.file.with_name(player.file.name + "-shm").unlink(missing_ok=True)
        if kind == "a damaged file":
            spoil_header(player.file)
        return player.file.parent, player.file.name, holds_spoilt_progress

    def run(self, kind):
        """Returns how many writes there are on the way through the damage."""
        saves, name, holds_damage = self.damage(kind)
        for stop in itertools.count():
            player = self.player(f"{kind}, kill {stop}", saves)
            state = {"writes": 0, "frames": 0, "killed at": None}
            # The damage in play comes at the end of the first frame, well before the first commit.
            starts = 0 if SWEEP[kind] == "start-up" else 1

            def answer(line):
                # SQLite builds the log's index anew from the log, so a kill in a write to it is one before the next.
                if line.startswith("@write") and state["frames"] >= starts and not line.endswith("-shm"):
                    if state["writes"] == stop:
                        state["killed at"] = line.removeprefix("@write ")
                        return None
                    state["writes"] += 1
                elif line == "@frame":
                    state["frames"] += 1
                    if state["frames"] == starts:
                        spoil_header(player.file)
                    if state["frames"] > starts and state["writes"]:
                        return None
                return "go"

            player.run(answer)
            if state["killed at"] is None:
                return stop
            self.audit(kind, player, name, holds_damage, state["killed at"])

    def audit(self, kind, player, name, holds_damage, call):
        notice = player.file.with_name(player.file.name + ".notice")
        left = [what for what, holds in (("the damage in place", holds_damage(player.file.with_name(name))),
                                         ("the notice", notice.exists())) if holds] or ["neither"]
        lines = player.run(frames(SWEEP_FRAMES))
        told = [line for line in lines if DAMAGE_TOLD.search(line)]
        kept = {player.file.with_name(pathlib.Path(found).name) for line in told for found in KEPT.findall(line)}
        whole = any(map(holds_damage, kept))
        self.kills.append((kind, call, " and ".join(left), "told" if told else "nothing told"))
        errors = [line.strip() for line in lines if re.match(r"\[(ERROR|FATAL)\]", line) and line not in told]
        fault = ("neither the damage nor the notice is left" if left == ["neither"] else
                 "the next start told nothing" if not told else
                 "the next start named no whole copy" if not whole else
                 errors[0] if errors else None)
        try:
            player.look_at_saves()
        except (AssertionError, sqlite3.DatabaseError) as error:
            fault = fault or f"the saves are unsound: {error}"
        if fault:
            self.faults.append(f"{kind}, killed at {call}: {fault}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("program")
    parser.add_argument("lockstep", help="the library built from lockstep.cpp")
    parser.add_argument("--kills", type=int, default=KILLS_PER_PLAYER)
    parser.add_argument("--seed", type=int, default=1)
    options = parser.parse_args()
    # Nobody looks at the pictures, and without them the kills fall where the work is.
    environment = os.environ | {
        "LD_PRELOAD": os.path.abspath(options.lockstep), "SDL_VIDEODRIVER": "offscreen", "GALLIUM_NOOP": "1",
        "ALSOFT_DRIVERS": "null", "LANG": "en_US.UTF-8", "LANGUAGE": "", "LC_ALL": ""}
    totals = collections.Counter()

    with tempfile.TemporaryDirectory() as name:
        folder = pathlib.Path(name)
        prices = make_assets(folder / "assets")
        command = [options.program, "--verbose", "--assets", folder / "assets"]
        sweep = Sweep(command, environment, folder / "sweep", prices)
        for kind in SWEEP:
            totals[f"writes on the way through {kind}"] = sweep.run(kind)
        totals.update(f"kills on the way through {kind} that left {left}" for kind, _, left, _ in sweep.kills)
        if sweep.faults:
            sys.exit("\n".join(sweep.faults))
        players = []
        for kill in itertools.count():
            # A run without a win and a purchase would prove little, so an unlucky one goes on.
            if kill >= options.kills and totals["wins"] and totals["purchases"]:
                break
            require(kill < options.kills + 150, "The player no longer wins or buys: see blind_player.py")
            if kill % KILLS_PER_PLAYER == 0:
                players.append(Player(command, environment, folder / str(kill), prices))
            player = players[-1]
            chance = random.Random(f"{options.seed} {kill}")
            moment = chance.choices(list(MOMENTS), MOMENTS.values())[0]
            try:
                if moment == "damage" and not player.damage_log(chance):
                    moment = "start-up"
                frames, has_last_frame = player.play_until_killed(moment, chance)
                totals.update(player.audit_damage(frames))
            except AssertionError as fault:
                sys.exit(f"{''.join(player.log[-30:])}\n{player.saves}\nKill {kill} of seed {options.seed}: {fault}")
            totals.update({"frames": frames, f"kills in a {moment}": 1, f"kills on screen {player.screen}": 1,
                           "kills after the frame's commit": has_last_frame})
            ledgers = [player.ledger for player in players]
            totals["wins"] = sum(ledger.wins for ledger in ledgers)
            totals["purchases"] = sum(prices[skin] > 0 for ledger in ledgers for skin in ledger.skins)
            totals["paid videos"] = sum(ledger.video_coins // VIDEO for ledger in ledgers)
            totals["damaged logs told and seen"] = sum(len(p.damaged_logs) - p.is_untold for p in players)

    print(*(f"{count} {what}" for what, count in sorted(totals.items())), sep="\n")


if __name__ == "__main__":
    main()
