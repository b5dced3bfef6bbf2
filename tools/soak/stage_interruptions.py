"""Interrupts the real game the ways a player's machine does: another program holds the save database when the game is
asked to quit, and the process is stopped (by a shell's job control, or as a laptop's sleep stops it) and let go on.

Held: once the game plays, a reader (a backup, a database browser), a writer that has begun (BEGIN IMMEDIATE) or one
that has the file to itself (BEGIN EXCLUSIVE) takes the database, the game is asked to quit a moment later, and the
lock is let go after a while. Within the half minute that the game waits at quit it must end cleanly with the quit's
save in the file; a lock held for longer must end it with "Cannot save to …: another program is using the file" and
leave the save before it whole. The saves that fail in play must be told, and not in SQLite's words.

Stopped: SIGSTOP for a while, then SIGCONT. The time stopped is time away: the game's time played must not count it,
and a stop of a minute or more (the shortest time away that the game pays with a welcome back) must be paid. The game
then quits cleanly.

Both run in a real window on a virtual display: on SDL's offscreen driver the window counts as hidden, and the game is
paused from the start.
"""
import json
import os
import signal
import sqlite3
import subprocess
import time

from scripted import SAVE_KEY, UNCLEAR_SIGNS, read_save
from soak import Failure

# (what holds it, how long after the quit signal it lets go, whether the quit must still save)
HELD = [("BEGIN", 3, True), ("BEGIN EXCLUSIVE", 3, True)]
LONG_HELD = [(lock, seconds, True) for lock in ("BEGIN", "BEGIN IMMEDIATE", "BEGIN EXCLUSIVE")
             for seconds in (1, 5, 12, 25)] + [("BEGIN", 40, False), ("BEGIN EXCLUSIVE", 40, False)]
STOPS = [70]
LONG_STOPS = [8, 70, 130, 300]
# The shortest time away that the content pays with a welcome back.
PAID_SECONDS = 60
# How long after its first save the game is left to play before it is interrupted, and after a stop before it quits.
SETTLE_SECONDS = 10
# From asking it to quit to its end, besides any lock: the sanitizer build's leak check takes a while.
QUIT_SECONDS = 90
FIRST_SAVE_SECONDS = 180
PLAYED = "Analytics_TotalPlayDuration"
# The game's own log and the sound library's complaint of a display without a sound card.
TOLD = ("Log: ", "ALSA lib", "AL lib")


class Display:
    """A virtual display for the stage's windows."""

    def __init__(self):
        read, write = os.pipe()
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-noreset", "-screen", "0", "1280x1024x24"],
                                       pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as answer:
            number = answer.readline().strip()
        if not number:
            raise Failure("Xvfb did not start")
        self.name = f":{number}"

    def close(self):
        self.server.terminate()
        self.server.wait()


class Launch:
    """One run of the real game on a data folder of its own."""

    def __init__(self, soak, display, name):
        self.name = name
        self.folder = soak.scratch / name
        self.database = self.folder / "preferences.db"
        self.errors_path = soak.scratch / f"{name}.stderr"
        # The system's message bus library, which the window's library opens, keeps a block it never frees.
        ignored = soak.scratch / "ignored-leaks.txt"
        ignored.write_text("leak:libdbus-1.so\n")
        environment = dict(os.environ, DISPLAY=display.name, SDL_AUDIODRIVER="dummy", ALSOFT_DRIVERS="null",
                           LSAN_OPTIONS=f"suppressions={ignored}:print_suppressions=0")
        environment.pop("SDL_VIDEODRIVER", None)
        environment.pop("WAYLAND_DISPLAY", None)
        with open(self.errors_path, "w") as errors:
            self.game = subprocess.Popen(
                [str(soak.program("stationhouse")), "--size", "270x480", "--data-dir", str(self.folder),
                 "--cloud-dir", str(soak.scratch / f"{name}-cloud")],
                env=environment, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=errors)
        self.started = time.time()

    def fault(self, what):
        return Failure(f"{self.name}: {what}\n" + "\n".join(self.told()[-20:]))

    def told(self):
        return self.errors_path.read_text(errors="replace").splitlines()

    def sleep_alive(self, seconds):
        try:
            self.game.wait(seconds)
        except subprocess.TimeoutExpired:
            return
        raise self.fault(f"the game ended by itself with status {self.game.returncode}")

    def wait_until_playing(self):
        waited = 0
        while read_save(self.database) is None:
            if waited > FIRST_SAVE_SECONDS:
                raise self.fault("the game did not save")
            self.sleep_alive(0.5)
            waited += 0.5
        self.sleep_alive(SETTLE_SECONDS)

    def quit(self, seconds):
        """Asks the game to quit and gives its exit status."""
        self.game.send_signal(signal.SIGTERM)
        try:
            return self.game.wait(seconds)
        except subprocess.TimeoutExpired:
            self.game.kill()
            self.game.wait()
            raise self.fault(f"the game did not quit within {seconds} s") from None

    def unclear(self, allowed=()):
        """What the game told that it should not have: anything but its log, and SQLite's or the library's words."""
        return [line for line in self.told() if line.strip() and not line.startswith(TOLD + tuple(allowed))
                or any(sign in line for sign in UNCLEAR_SIGNS + ("database is locked", "unable to open"))]


def held(soak, display, case):
    number, (lock, seconds, saves) = case
    launch = Launch(soak, display, f"held-{number}")
    launch.wait_until_playing()
    other = sqlite3.connect(launch.database, timeout=30, isolation_level=None)
    try:
        other.execute(lock)
        row = other.execute("SELECT value FROM preferences WHERE key = ?", (SAVE_KEY,)).fetchone()
        before = json.loads(row[0])
        # Long enough for a save in play to fail while it is held.
        launch.sleep_alive(3)
        asked = time.time()
        launch.game.send_signal(signal.SIGTERM)
        time.sleep(seconds)
        other.execute("COMMIT")
    finally:
        other.close()
    status = launch.quit(QUIT_SECONDS)
    after = read_save(launch.database)
    busy = f"Cannot save to {launch.database}: another program is using the file"
    unclear = launch.unclear([f"Warning: Saving: {busy}; the game will try again"] +
                             ([] if saves else [f"stationhouse: {busy}"]))
    if unclear:
        raise launch.fault(f"the game told {unclear[0]!r}")
    if saves:
        if status != 0:
            raise launch.fault(f"with the file held for {seconds} s at quit the game ended with status {status}")
        if after is None or after == before or not after.get("SessionEndTime", 0) >= asked - 1:
            raise launch.fault(f"with the file held for {seconds} s at quit the quit's save is not in the file")
    else:
        if status != 1 or not any(line == f"stationhouse: {busy}" for line in launch.told()):
            raise launch.fault(f"with the file held for {seconds} s the game ended with status {status}, not saying why")
        if after != before:
            raise launch.fault("a save that failed changed the file")
    return f"{lock} for {seconds} s after the quit signal"


def stopped(soak, display, case):
    number, seconds = case
    launch = Launch(soak, display, f"stopped-{number}")
    launch.wait_until_playing()
    before = read_save(launch.database) or {}
    launch.game.send_signal(signal.SIGSTOP)
    time.sleep(seconds)
    launch.game.send_signal(signal.SIGCONT)
    launch.sleep_alive(SETTLE_SECONDS)
    ended = time.time()
    status = launch.quit(QUIT_SECONDS)
    if status != 0:
        raise launch.fault(f"after a stop of {seconds} s the game ended with status {status}")
    if unclear := launch.unclear():
        raise launch.fault(f"the game told {unclear[0]!r}")
    save = read_save(launch.database) or {}
    # The time played is counted from the start of each stretch of play to its end, and saved at the end.
    if (began := before.get("SessionStartTime")) is not None:
        played = save.get(PLAYED, 0) - before.get(PLAYED, 0)
        if played > ended - began - seconds + 2:
            raise launch.fault(f"{ended - began:.0f} s after a stretch of play began, {seconds} s of them stopped, "
                               f"it counts {played:.0f} s played")
    if seconds >= PAID_SECONDS + 5 and save.get("IdleGameManager_HasBeenOffline") is not True:
        raise launch.fault(f"a stop of {seconds} s was not paid as time away")
    return f"a stop of {seconds} s"


def run(soak):
    holds = LONG_HELD if not soak.short else HELD
    stops = LONG_STOPS if not soak.short else STOPS
    display = Display()
    try:
        cases = [(held, case) for case in enumerate(holds)] + [(stopped, case) for case in enumerate(stops)]
        # The longest first, so that they do not come last.
        cases.sort(key=lambda pair: -(pair[1][1][1] if pair[0] is held else pair[1][1]))
        done = soak.parallel(lambda pair: pair[0](soak, display, pair[1]), cases)
    finally:
        display.close()
    soak.log(f"{len(done)} interruptions: " + "; ".join(done))
