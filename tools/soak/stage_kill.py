"""Kills the real game at random moments, half of them just after asking it to quit, which is when it saves.

The last completed save is what the save database holds once the game is dead: SQLite makes a write whole or not at
all, so it is read from a copy after every kill, before the next launch touches the file. Each launch counts itself
in the saved game, so a save written by a launch that found the one before holds a count of exactly one more; a
launch that lost it would start again from one. Every kill must leave either the save before it or such a new one,
and a last, clean launch must carry the count on once more.
"""
import json
import random
import shutil
import signal
import sqlite3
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
        self.inspection = soak.scratch / f"{name}-read"
        # Its own, drawn in order, so that a seed repeats the same kills whatever the threads do.
        self.random = random.Random(soak.random.randrange(1 << 32))
        self.last = None
        self.saved = 0
        self.kept = 0
        self.unstarted = 0

    def launch(self):
        self.errors = open(self.soak.scratch / f"{self.name}.stderr", "w+")
        return subprocess.Popen(
            [str(self.soak.program("stationhouse")), "--verbose", "--size", "270x480", "--data-dir", str(self.folder)],
            env=self.soak.headless(), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=self.errors)

    def fault(self, what):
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

    def check(self, what):
        """The save must be the last completed one, or one written by a launch that found it."""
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
        """Launches, plays, quits properly and gives how long after the signal the database changed."""
        game = self.launch()
        self.sleep_alive(game, seconds)
        database = self.folder / "preferences.db"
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
            game = self.launch()
            moment = random.uniform(0, LATEST_KILL_SECONDS)
            self.sleep_alive(game, moment)
            if number % 2:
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
    soak.log(f"{kills} kills on {len(chains)} data folders, half of them up to {2 * max(saving) * 1000:.0f} ms after "
             f"the quit signal (the save was in the file {min(saving) * 1000:.0f}-{max(saving) * 1000:.0f} ms after "
             f"it): {saved} launches left a newer save, {kept} the one before ({unstarted} had not started to take "
             "signals), and every relaunch found the last")
