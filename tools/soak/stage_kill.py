"""Kills the real game at random moments, just after asking it to quit, which is when it saves, and the moment it
starts to write the save database's journal or a draft of the cloud copy.

The last completed save is what the save database holds once the game is dead: SQLite makes a write whole or not at
all, so it is read from a copy after every kill, before the next launch touches the file. Each launch counts itself
in the saved game, so a save written by a launch that found the one before holds a count of exactly one more; a
launch that lost it would start again from one. Every kill must leave either the save before it or such a new one,
and a last, clean launch must carry the count on once more. A cloud copy must always be whole, and a draft that a kill
left must be gone once the copy has been written again.
"""
import ctypes
import ctypes.util
import json
import os
import random
import select
import shutil
import signal
import sqlite3
import struct
import subprocess
import time

from soak import Failure

KILLS = 200
SHORT_KILLS = 12
# The sanitizer build takes a few seconds to start; kills fall before, during and after that.
LATEST_KILL_SECONDS = 7.0
# Before this the program may still be loading, and not yet take signals.
EARLY_SECONDS = 1.0
CONTENTS = "TemplateSaveGameManager_Contents"
LAUNCHES = "Analytics_Session_Count"
# The game saves soon after it starts and when it quits; a timed kill that has seen neither asks it to quit.
TIMED_WAIT_SECONDS = 30
# How long a launch may take to save for the first time.
FIRST_SAVE_SECONDS = 120
IN_CREATE = 0x100
LIBC = ctypes.CDLL(ctypes.util.find_library("c"), use_errno=True)


class Appearance:
    """Tells, through inotify, the moment that a file whose name passes a test is made in a folder, so that a kill
    can follow within a fraction of a millisecond."""

    def __init__(self, folder, test):
        self.test = test
        self.descriptor = LIBC.inotify_init1(os.O_CLOEXEC)
        if self.descriptor < 0 or LIBC.inotify_add_watch(self.descriptor, bytes(folder), IN_CREATE) < 0:
            raise Failure(f"cannot watch {folder}: {os.strerror(ctypes.get_errno())}")

    def wait(self, seconds):
        """The name made, or None when the time ran out."""
        deadline = time.monotonic() + seconds
        while (left := deadline - time.monotonic()) > 0:
            if not select.select([self.descriptor], [], [], left)[0]:
                return None
            events = os.read(self.descriptor, 65536)
            while events:
                _, _, _, length = struct.unpack_from("iIII", events)
                name = events[16:16 + length].rstrip(b"\0").decode()
                events = events[16 + length:]
                if self.test(name):
                    return name
        return None

    def close(self):
        os.close(self.descriptor)


def is_draft(name):
    return ".draft." in name


def read_cloud_copy(folder):
    """The cloud copy's saved game, None when there is none; it must be whole."""
    copy = folder / "SaveGame.save"
    if not copy.exists():
        return None
    _, _, contents = copy.read_bytes().partition(b"\n")
    try:
        return json.loads(contents)
    except ValueError as error:
        raise Failure(f"the cloud copy is not whole: {error}") from None


def has_saved(database):
    """Whether the running game has written its saved game, read through SQLite's own locks."""
    if not database.exists():
        return False
    try:
        connection = sqlite3.connect(f"file:{database}?mode=ro", uri=True, timeout=5)
        try:
            return connection.execute("SELECT 1 FROM preferences WHERE key = ?", (CONTENTS,)).fetchone() is not None
        finally:
            connection.close()
    except sqlite3.Error:
        return False


def read_save(folder, inspection):
    """The saved game as the next launch would find it, read from a copy so that the game does its own recovery."""
    if inspection.exists():
        shutil.rmtree(inspection)
    inspection.mkdir()
    for file in folder.glob("preferences.db*"):
        shutil.copy2(file, inspection / file.name)
    database = inspection / "preferences.db"
    if not database.exists():
        return None
    connection = sqlite3.connect(database)
    try:
        if connection.execute("PRAGMA integrity_check").fetchone()[0] != "ok":
            raise Failure("the save database is damaged")
        row = connection.execute("SELECT value FROM preferences WHERE key = ?", (CONTENTS,)).fetchone()
    finally:
        connection.close()
    if row is None:
        return None
    try:
        return json.loads(row[0])
    except ValueError as error:
        raise Failure(f"the saved game is not whole: {error}") from None


class Chain:
    """One data folder, launched and killed again and again."""

    def __init__(self, soak, name):
        self.soak = soak
        self.name = name
        self.folder = soak.scratch / name
        self.folder.mkdir()
        self.cloud = soak.scratch / f"{name}-cloud"
        self.cloud.mkdir()
        self.inspection = soak.scratch / f"{name}-read"
        # Its own, drawn in order, so that a seed repeats the same kills whatever the threads do.
        self.random = random.Random(soak.random.randrange(1 << 32))
        self.last = None
        self.saved = 0
        self.kept = 0
        self.unstarted = 0
        # Timed kills that fell while the file was still there, and those that came too late.
        self.inside = {"journal": 0, "cloud draft": 0}
        self.missed = {"journal": 0, "cloud draft": 0}

    def launch(self):
        self.errors = open(self.soak.scratch / f"{self.name}.stderr", "w+")
        return subprocess.Popen(
            [str(self.soak.program("stationhouse")), "--verbose", "--size", "270x480", "--data-dir", str(self.folder),
             "--cloud-dir", str(self.cloud)],
            env=self.soak.headless(), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=self.errors)

    def fault(self, what):
        told = ""
        if not self.errors.closed:
            self.errors.seek(0)
            told = self.errors.read().strip()[-3000:]
        return Failure(f"{self.name}: {what}" + (f"\n{told}" if told else ""))

    def sleep_alive(self, game, seconds):
        """Fails if the game ends by itself meanwhile."""
        try:
            game.wait(seconds)
        except subprocess.TimeoutExpired:
            return
        raise self.fault(f"the game ended by itself with status {game.returncode}")

    def quit(self, game, kill_after=None, early=False):
        """Asks the game to quit and, unless `kill_after` is None, kills it that many seconds later. An `early` signal
        may come before the program has started to take signals, and then ends it as any program."""
        game.send_signal(signal.SIGTERM)
        try:
            game.wait(kill_after if kill_after is not None else 120)
        except subprocess.TimeoutExpired:
            if kill_after is None:
                game.kill()
                raise self.fault("the game did not quit within two minutes") from None
            game.kill()
            game.wait()
            return
        if early and game.returncode == -signal.SIGTERM:
            self.unstarted += 1
        elif game.returncode != 0:
            raise self.fault(f"the game quit with status {game.returncode}")

    def timed_kill(self, kind):
        """Kills the game the moment it starts to write the file, asking it to quit when it writes none by itself."""
        folder, test = ((self.folder, lambda name: name == "preferences.db-journal") if kind == "journal" else
                        (self.cloud, is_draft))
        watch = Appearance(folder, test)
        try:
            game = self.launch()
            # The game first writes once its content has loaded, which on a busy machine may take a while; a quit
            # before that writes nothing.
            made = watch.wait(FIRST_SAVE_SECONDS)
            if made is None and game.poll() is None:
                game.send_signal(signal.SIGTERM)
                made = watch.wait(TIMED_WAIT_SECONDS)
            game.kill()
            game.wait()
        finally:
            watch.close()
        if made is None:
            raise self.fault(f"the game wrote no {kind}")
        if (folder / made).exists():
            self.inside[kind] += 1
        else:
            self.missed[kind] += 1
        return f"a kill on writing the {kind}"

    def check(self, what):
        """The save must be the last completed one, or one written by a launch that found it."""
        read_cloud_copy(self.cloud)
        save = read_save(self.folder, self.inspection)
        if save is None:
            raise self.fault(f"after {what} there is no saved game")
        self.errors.seek(0)
        if self.errors.read().strip():
            raise self.fault(f"the game reported errors before {what}")
        self.errors.close()
        if self.last is not None and save != self.last:
            expected = self.last[LAUNCHES] + 1
            if save.get(LAUNCHES) != expected:
                raise self.fault(f"after {what} the save counts {save.get(LAUNCHES)} launches, not {expected}: "
                                 "a launch did not find the last save")
            self.saved += 1
        elif self.last is not None:
            self.kept += 1
        self.last = save

    def clean_run(self, seconds):
        """Launches, plays until the game has saved, quits properly and gives how long after the signal the database
        changed. Nothing is saved until the content has loaded, which on a busy machine may take longer than
        `seconds`."""
        game = self.launch()
        self.sleep_alive(game, seconds)
        database = self.folder / "preferences.db"
        # The database is opened at once, but the saved game is written into it only after the content has loaded.
        waited = 0.0
        while not has_saved(database) and waited < FIRST_SAVE_SECONDS:
            self.sleep_alive(game, 0.5)
            waited += 0.5
        before = database.stat().st_mtime_ns if database.exists() else None
        started = time.monotonic()
        game.send_signal(signal.SIGTERM)
        # The sanitizer build's leak check makes the exit much later than the save, so the file is watched.
        saved = None
        while game.poll() is None and saved is None:
            if database.exists() and database.stat().st_mtime_ns != before:
                saved = time.monotonic() - started
            time.sleep(0.001)
        self.quit(game)
        self.check("quitting properly")
        return saved if saved is not None else time.monotonic() - started

    def run(self, kills):
        saving = self.clean_run(LATEST_KILL_SECONDS)
        first = self.last[LAUNCHES]
        random = self.random
        for number in range(kills):
            if number % 4 >= 2:
                self.check(self.timed_kill("journal" if number % 4 == 2 else "cloud draft"))
                continue
            game = self.launch()
            moment = random.uniform(0, LATEST_KILL_SECONDS)
            self.sleep_alive(game, moment)
            if number % 4 == 1:
                # From before the save starts to after it ends.
                delay = random.uniform(0, 2 * saving)
                self.quit(game, delay, early=moment < EARLY_SECONDS)
                what = f"a kill {delay * 1000:.0f} ms after quitting at {moment:.2f} s"
            else:
                game.kill()
                game.wait()
                what = f"a kill at {moment:.2f} s"
            self.check(what)
        self.clean_run(LATEST_KILL_SECONDS)
        left = [path.name for folder in (self.folder, self.cloud) for path in folder.iterdir() if is_draft(path.name)]
        if left:
            raise self.fault(f"drafts that kills left are still there after the last launch: {left}")
        if self.last[LAUNCHES] != first + self.saved:
            raise self.fault("the launches counted do not add up")
        return saving


def run(soak):
    kills = SHORT_KILLS if soak.short else KILLS
    chains = [Chain(soak, f"folder-{i}") for i in range(soak.jobs)]
    shares = [kills // len(chains) + (i < kills % len(chains)) for i in range(len(chains))]
    saving = soak.parallel(lambda pair: pair[0].run(pair[1]), list(zip(chains, shares)))
    saved = sum(chain.saved for chain in chains)
    kept = sum(chain.kept for chain in chains)
    unstarted = sum(chain.unstarted for chain in chains)
    timed = {kind: (sum(chain.inside[kind] for chain in chains), sum(chain.missed[kind] for chain in chains))
             for kind in ("journal", "cloud draft")}
    soak.log(f"{kills} kills on {len(chains)} data folders, a quarter of them up to {2 * max(saving) * 1000:.0f} ms "
             f"after the quit signal (the save was in the file {min(saving) * 1000:.0f}-{max(saving) * 1000:.0f} ms "
             f"after it), a quarter on writing the save's journal ({timed['journal'][0]} while it was there, "
             f"{timed['journal'][1]} just after) and a quarter on writing a cloud draft ({timed['cloud draft'][0]} "
             f"while it was there, {timed['cloud draft'][1]} just after): {saved} launches left a newer save, {kept} "
             f"the one before ({unstarted} had not started to take signals), every relaunch found the last, every "
             "cloud copy was whole and no draft was left")
