#!/usr/bin/env python3
"""Kills the real program at random moments of play and buying, and audits its saves after each frame and each kill.

The saves must be intact, hold everything that the finished frames did, and hold no half of anything: no win without its
coins, no skin without its price. Each run goes on from what the last kill left. Now and then a bit of the log is flipped
first: the program must keep one whole copy of it, and tell the player at every start until they tap the popup away.

First, though, each way by which the program comes upon damage is killed at each of its calls in turn, up to the end of
its first commit: a damaged log, a file whose header is spoilt, whose header lets SQLite only read it, or that SQLite
refuses, a file that is damaged while the game runs, and a damaged notice. After every kill the next start must tell of
the damage, name a whole copy, keep just one, and have exactly the progress last committed before the kill; unless it
tells that the latest progress may be missing, or that the game starts afresh, and the copy holds it. Once the values of
a damaged file are written anew, whole, that is no longer so.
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
# The ways to damage, and the frames that a start finishes before it is done: none for damage that the start finds, one
# for damage that the first commit finds in play.
SWEEP = {"a damaged log": 0, "a spoilt header": 0, "a header that lets SQLite only read": 0,
         "a header that SQLite refuses": 0, "a file damaged in play": 1, "a damaged notice": 0}
SQLITE_MAGIC, SPOILT_MAGIC = b"SQLite format 3\0", b"Not a database!\0"
# Where each damages the file's header, and with what: the magic, or the oldest format that may write it, or read it.
HEADERS = {"a spoilt header": (0, SPOILT_MAGIC), "a header that lets SQLite only read": (18, b"\3"),
           "a header that SQLite refuses": (19, b"\3"), "a file damaged in play": (0, SPOILT_MAGIC)}
UNREADABLE = {"a spoilt header", "a header that SQLite refuses"}  # a start takes these for lost, and starts afresh
DAMAGED_NOTICE = b"Your saved progress was damaged \0\1\2\n"  # not text
PROGRESS = {"Belvex.CompletedLevels": 1, "Game.Currency": 29}  # the last commit of the damaged saves
DAMAGE_TOLD = re.compile("Your latest progress may be missing|Your saved progress was damaged|"
                         "The file with your progress was damaged|Part of the saves was damaged|"
                         "Telling again what the player has not seen")
LOST = re.compile("Your latest progress may be missing|Your saved progress was damaged, so the game starts afresh")
KEPT = re.compile(r"kept as (\S+)")
ANEW_WHOLE = "rename preferences.db.new.part to preferences.db.new"  # the values of a damaged file, written anew
LOG_WRITE = re.compile(r"(pwrite64|write|writev) \S+-wal")  # of a commit, to the log of a file, not to a copy
SWEEP_FRAMES = 10  # that a start after a kill runs, past its first commit
LONGEST_SWEEP = 40  # frames, by which the first commit has long been made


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


def progress(saves, prices):
    """What the player has: levels won, coins with those owed, and the skins that were paid for."""
    coins = sum(saves.get("Game.Currency" + part, 0) for part in ("", ".UnpaidWin", ".Uncollected"))
    skins = sorted(prices.keys() & set(saves.get("Belvex.Skin.Unlocked", "").split(", ")))
    return {"levels": saves.get("Belvex.CompletedLevels", 0), "coins": coins, "skins": skins}


def commit(file, values, keeps_log):
    """Commits the values, and leaves the log and its index as a kill does; or else copied into the file."""
    companions = [file.with_name(file.name + end) for end in ("", "-wal", "-shm")]
    with tempfile.TemporaryDirectory(dir=file.parents[1]) as copy, \
            contextlib.closing(sqlite3.connect(file, isolation_level=None)) as database:
        database.execute("PRAGMA journal_mode = WAL")
        database.executemany("INSERT OR REPLACE INTO preferences VALUES (?, ?)", values.items())
        for companion in companions:
            if keeps_log and companion.exists():
                shutil.copy(companion, copy)
        database.close()  # which copies the log into the file
        for companion in companions:
            if keeps_log and (kept := pathlib.Path(copy) / companion.name).exists():
                shutil.copy(kept, companion)


def spoil(file, at, spoilt):
    file.write_bytes(file.read_bytes()[:at] + spoilt + file.read_bytes()[at + len(spoilt):])


def holds_progress(file, at, spoilt, original):
    """Whether the file has the damage, and behind it, with its log, the progress. SQLite may have copied the log into
    it, before it found the damage."""
    if not file.is_file() or file.read_bytes()[at:at + len(spoilt)] != spoilt:
        return False
    with tempfile.TemporaryDirectory(dir=file.parent) as copy:
        mended = pathlib.Path(copy) / "preferences.db"
        shutil.copy(file, mended)
        spoil(mended, at, original)
        if (log := file.with_name(file.name + "-wal")).exists():
            shutil.copy(log, mended.with_name(mended.name + "-wal"))
        with contextlib.suppress(AssertionError, sqlite3.DatabaseError):
            return Player.read_saves(mended).items() >= PROGRESS.items()
    return False


class Damage:
    """The saves to start from, the file in them that holds the damage, and whether a file holds the same. The progress
    last committed before the damage was found, what a start through the damage keeps, and what a start has that tells
    that the latest progress may be missing."""

    def __init__(self, saves, name, holds, committed, kept, lost):
        self.saves, self.name, self.holds = saves, name, holds
        self.committed, self.kept, self.lost = committed, kept, lost


class Sweep:
    """Each kind of damage, and what a kill at each call on the program's way through it left."""

    def __init__(self, command, environment, folder, prices):
        self.command, self.environment, self.folder, self.prices = command, environment, folder, prices
        self.kills = []  # (kind, the call it was killed at, what it left, what the next start told)
        self.faults = []

    def player(self, name, saves=None):
        return Player(self.command, self.environment, self.folder / re.sub(r"\W+", "-", name), self.prices, saves)

    def damage(self, kind):
        player = self.player(f"{kind}, the saves")
        file = player.file
        if kind == "a damaged log":
            player.run(frames(100))
            # The damage comes in front of this commit, so the progress is lost with it, and told.
            commit(file, PROGRESS, keeps_log=True)
            committed = progress(player.look_at_saves(), self.prices)
            require(player.damage_log(random.Random(kind)), "The log has too few commits to damage")
            damaged = player.damaged_logs[-1]
            return Damage(file.parent, f"{file.name}-wal", lambda copy: copy.is_file() and copy.read_bytes() == damaged,
                          committed, *[progress(player.saves, self.prices)] * 2)
        # SQLite reads the first page from the log when the log holds it, and then does not see damage to the header.
        commit(file, PROGRESS, keeps_log=kind not in ("a header that lets SQLite only read",
                                                        "a header that SQLite refuses"))
        file.with_name(file.name + "-shm").unlink(missing_ok=True)
        committed = progress(player.look_at_saves(), self.prices)
        if kind == "a damaged notice":
            notice = file.with_name(file.name + ".notice")
            notice.write_bytes(DAMAGED_NOTICE)
            return Damage(file.parent, notice.name, lambda copy: copy.is_file() and copy.read_bytes() == DAMAGED_NOTICE,
                          committed, committed, committed)
        at, spoilt = HEADERS[kind]
        original = file.read_bytes()[at:at + len(spoilt)]
        if SWEEP[kind] == 0:
            spoil(file, at, spoilt)
        # A start reads a file that SQLite may only read, and starts afresh from the others, damage in play among them.
        afresh = progress({}, self.prices)
        return Damage(file.parent, file.name, lambda copy: holds_progress(copy, at, spoilt, original), committed,
                      afresh if kind in UNREADABLE else committed,
                      committed if kind == "a header that lets SQLite only read" else afresh)

    def go_through(self, kind, damage, stop):
        """Runs a start through the damage to the end of its first commit, and kills it before that many calls that
        change the saves, if it gets so far. Returns the player, the calls (the frame of each, and what it is), the
        saves after each frame that wrote to a log, and the call killed at."""
        player = self.player(f"{kind}, kill {stop}", damage.saves)
        calls, saves = [], {}
        state = {"frames": 0, "killed at": None}

        def answer(line):
            frame = state["frames"]
            if line.startswith("@write") and frame >= SWEEP[kind]:
                if len(calls) == stop:
                    state["killed at"] = line.removeprefix("@write ")
                    return None
                calls.append((frame, line.removeprefix("@write ")))
            elif line == "@frame":
                has_committed = any(LOG_WRITE.fullmatch(call) for _, call in calls)
                if any(at == frame and LOG_WRITE.fullmatch(call) for at, call in calls):
                    saves[frame] = player.look_at_saves()
                state["frames"] += 1
                if state["frames"] == SWEEP[kind]:
                    spoil(player.file, *HEADERS[kind])
                if state["frames"] > SWEEP[kind] and has_committed or state["frames"] == LONGEST_SWEEP:
                    return None
            return "go"

        player.run(answer)
        return player, calls, saves, state["killed at"]

    def committed(self, damage, calls, saves):
        """The progress last committed before each call, and after the last. A frame commits once at most, and its
        commit is made with its last write to a log: before that, the progress is that of the commit before."""
        ends = {}  # of each frame's commit
        for index, (frame, call) in enumerate(calls):
            if LOG_WRITE.fullmatch(call):
                ends[frame] = index
        committed, before = damage.committed, []
        for index, (frame, _) in enumerate(calls):
            before.append(committed)
            if ends.get(frame) == index:
                committed = progress(saves[frame], self.prices)
        return before, committed

    def run(self, kind):
        """Returns how many calls there are on the way through the damage."""
        damage = self.damage(kind)
        player, calls, saves, _ = self.go_through(kind, damage, None)
        before, after = self.committed(damage, calls, saves)
        if after != damage.kept:
            self.faults.append(f"{kind}, not killed: the start kept {after}, and {damage.kept} was due")
        # Once the values written anew are whole, they hold the progress, and nothing more may be lost.
        whole = next((index for index, (_, call) in enumerate(calls) if call == ANEW_WHOLE), len(calls))
        self.audit(kind, damage, player, "no call: it was not killed", after, whole == len(calls))
        for stop, (_, call) in enumerate(calls):
            player, _, _, killed_at = self.go_through(kind, damage, stop)
            if killed_at != call:
                self.faults.append(f"{kind}, call {stop}: the way has changed, to {killed_at} where {call} was")
                continue
            self.audit(kind, damage, player, f"call {stop}, {call}", before[stop], stop <= whole)
        return len(calls)

    def audit(self, kind, damage, player, call, committed, may_lose):
        """The next start must tell of the damage, name whole copies of it, one in all, and have the progress last
        committed before the kill: or else, where it may, tell that the latest progress may be missing, and what the
        copy holds."""
        folder = player.file.parent
        notice = player.file.with_name(player.file.name + ".notice")
        left = [what for what, holds in (("the damage in place", damage.holds(folder / damage.name)),
                                         ("the notice", notice.exists())) if holds] or ["neither"]
        lines = player.run(frames(SWEEP_FRAMES))
        told = [line for line in lines if DAMAGE_TOLD.search(line)]
        named = {folder / pathlib.Path(found).name for line in told for found in KEPT.findall(line)}
        is_lost = any(LOST.search(line) and KEPT.search(line) for line in told)
        copy_name = re.compile(re.escape(damage.name) + r"\.damaged-\d+")
        copies = [file for file in folder.iterdir() if copy_name.fullmatch(file.name)]
        self.kills.append((kind, call, " and ".join(left), "told" if told else "nothing told"))
        errors = [line.strip() for line in lines if re.match(r"\[(ERROR|FATAL)\]", line) and line not in told]
        try:
            has = progress(player.look_at_saves(), self.prices)
        except (AssertionError, sqlite3.DatabaseError) as error:
            has = f"unsound saves ({error})"
        faults = [fault for fault, holds in (
            # Whatever the kill left, the damage in place, the notice, or the notice under the name it is made as.
            ("the next start told nothing", not told),
            ("the next start named no copy", told and not named),
            (f"a named copy is not whole: {sorted(file.name for file in named if not damage.holds(file))}",
             not all(map(damage.holds, named))),
            (f"not one whole copy is left, but {sorted(file.name for file in copies)}",
             len(copies) != 1 or not damage.holds(copies[0])),
            (f"a part is left: {sorted(file.name for file in folder.glob('*.part'))}", any(folder.glob("*.part"))),
            (f"the player has {has}, where {committed} was committed", has != committed and not (
                may_lose and is_lost and has == damage.lost)),
            (errors[0] if errors else "", errors)) if holds]
        if faults:
            self.faults.append(f"{kind}, killed at {call}: {'; '.join(faults)}")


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
            totals[f"calls on the way through {kind}"] = sweep.run(kind)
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
