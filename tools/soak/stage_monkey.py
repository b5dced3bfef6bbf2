"""Random touches, keys and pauses on a new and on a late game, in the build that it is given.

Each seed plays a new game and a late one (every area open and upgraded). A run fails on a crash, a leak, an error
that the game catches, or a hang; afterwards the game must still open the headquarters at a tap, and its money must
still grow while it runs.
"""
import csv
import shutil
import subprocess
import threading

from soak import Failure

SEEDS = 10
MOVES = 5000
SHORT_SEEDS = 2
SHORT_MOVES = 150
# The dearest move takes well under a second of the sanitizer build's time; a hang takes much longer.
SECONDS_PER_MOVE = 2
HEADQUARTERS = "Display/Canvas/Controls/Bottom/Buttons/Headquarters"
CASH = "IdleGameManager_SoftCurrency_0"
# The buttons that close what they are on; the privacy pages close only by saving the choices, not by the back key.
CLOSING = ("Close", "Collect", "Cancel", "Save")
# The headquarters menu's title; the monkey may have switched the language, so it is read in each one shipped.
TITLE = "loc_idle_elite_menu_title"


def titles(root):
    """The headquarters title in English and in every translation."""
    found = set()
    for table in sorted((root / "content" / "texts").glob("*.csv")):
        with open(table, newline="", encoding="utf-8") as lines:
            for row in csv.reader(line for line in lines if not line.startswith("//")):
                if row and row[0] == TITLE:
                    found.update(text for text in row[1:] if text)
    if not found:
        raise Failure(f"no text has the key {TITLE}")
    return tuple(found)


class Session:
    """A playtest run that is given its commands one at a time and answers each before the next."""

    def __init__(self, soak, name, folder, seed, seconds):
        self.name = name
        self.errors = open(folder.parent / f"{folder.name}.stderr", "w+")
        self.process = subprocess.Popen(
            [str(soak.program("playtest")), "--seed", str(seed), "--data-dir", str(folder), "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.errors, text=True, bufsize=1)
        self.marks = 0
        self.hung = False
        self.watchdog = threading.Timer(seconds, self.kill)
        self.watchdog.daemon = True
        self.watchdog.start()

    def kill(self):
        self.hung = True
        self.process.kill()

    def fault(self, what):
        self.errors.seek(0)
        told = self.errors.read().strip()[-3000:]
        return Failure(f"{self.name}: {'it hung: ' if self.hung else ''}{what}" + (f"\n{told}" if told else ""))

    def send(self, *commands):
        """Carries the commands out and gives what they printed."""
        self.marks += 1
        mark = f"Soak_Mark_{self.marks}"
        try:
            self.process.stdin.write("".join(f"{command}\n" for command in commands) + f"saved {mark}\n")
            self.process.stdin.flush()
        except BrokenPipeError:
            raise self.fault(f"it ended before {commands[0]}") from None
        lines = []
        while True:
            line = self.process.stdout.readline()
            if not line:
                self.process.wait()
                raise self.fault(f"it ended with status {self.process.returncode} in {commands[0]}")
            if line.startswith(f"{mark} = "):
                return lines
            lines.append(line.rstrip("\n"))

    def cash(self):
        line = self.send(f"saved {CASH}")[-1]
        try:
            return float(line.split(" = ", 1)[1])
        except ValueError:
            raise self.fault(f"its money reads {line}") from None

    def finish(self):
        """Quits the game properly; the leak check runs then."""
        self.process.stdin.close()
        status = self.process.wait()
        self.watchdog.cancel()
        if status != 0:
            raise self.fault(f"it ended with status {status} on quitting")
        self.errors.close()


def play(soak, name, base, seed, moves, names):
    folder = soak.scratch / name
    if base:
        shutil.copytree(base, folder)
    else:
        folder.mkdir()
    session = Session(soak, name, folder, seed, 300 + moves * SECONDS_PER_MOVE)
    try:
        session.send("wait 6")
        session.send(f"monkey {moves}")
        # Whatever the monkey left open is closed as a player would, with its own button or else the back key, and
        # then HQ is tapped until its menu shows; something may well come up in between, such as a crime report.
        taps = 0
        for _ in range(12):
            screen = session.send("wait 2", "screen")
            if taps and any(line.startswith("text") and line.endswith(names) for line in screen):
                break
            targets = [line.split()[-1] for line in screen if line.startswith("target")]
            closing = [target for target in targets if target.rsplit("/", 1)[-1] in CLOSING]
            if HEADQUARTERS in targets:
                taps += 1
                session.send(f"tap {HEADQUARTERS}")
            else:
                session.send(f"tap {closing[0]}" if closing else "back")
        else:
            raise session.fault("HQ never opened the headquarters; the screen shows:\n" + "\n".join(screen))
        session.send("back", "wait 1")
        before = session.cash()
        session.send("wait 10")
        after = session.cash()
        if not after > before:
            raise session.fault(f"its money did not grow in 10 seconds: {before} then {after}")
        session.finish()
    finally:
        session.watchdog.cancel()
        if session.process.poll() is None:
            session.process.kill()
    return f"{name}: {moves} moves, then HQ opened its menu ({taps} tap(s)) and money grew from {before:.12g} to {after:.12g}"


def run(soak):
    seeds = SHORT_SEEDS if soak.short else SEEDS
    moves = SHORT_MOVES if soak.short else MOVES
    late = soak.scratch / "late"
    status = subprocess.run([str(soak.program("soak_late_game")), str(late)], capture_output=True, text=True)
    if status.returncode != 0:
        raise Failure(f"the late game could not be written:\n{status.stderr}")

    names = tuple(f" {title}" for title in titles(soak.root))
    first = soak.random.randrange(1, 1 << 31)
    # The late games first: each takes about twice as long as a new one, and the new ones fill the places they leave.
    plays = [(f"{kind}-{first + i}", base, first + i) for kind, base in (("late", late), ("new", None)) for i in range(seeds)]
    for line in soak.parallel(lambda play_: play(soak, play_[0], play_[1], play_[2], moves, names), plays):
        soak.log(line)
    soak.log(f"{len(plays) * moves} moves over {seeds} seeds")
