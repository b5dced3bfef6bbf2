"""Scripted play for the soak stages: runs `playtest`, tells a crash or a hang from a refusal, and reads saves."""
import grp
import json
import os
import pwd
import sqlite3
import subprocess
import time
from contextlib import closing
from dataclasses import dataclass
from pathlib import Path

SAVE_KEY = "TemplateSaveGameManager_Contents"

# What a sanitizer, the C++ runtime or an assertion prints when the program dies of its own fault.
CRASH_SIGNS = ("AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer", "runtime error:",
               "terminate called", "Assertion", "Segmentation fault", "core dumped")
# Texts of the standard library that tell a player nothing: an error must say what is wrong in the game's words.
UNCLEAR_SIGNS = ("std::", "basic_string", "bad_alloc", "bad_optional_access", "bad_variant_access", "vector::",
                 "map::at", "stoi", "stod", "_M_")


class Fault(Exception):
    """The game crashed, hung or answered unclearly."""


@dataclass
class Outcome:
    code: int
    output: str
    errors: str
    seconds: float

    @property
    def played(self):
        return self.code == 0

    @property
    def refused_at_start(self):
        """The game would not start at all; an error that it caught at the start and played on from is not this."""
        return self.code == 1 and ": at the start:" in self.errors and "the game caught" not in self.errors

    @property
    def halted(self):
        """The game stopped at start-up with the page that asks for a report, as it does for a save it cannot read.
        After a failure `playtest` prints what the screen showed."""
        return "The game could not start" in self.output

    def message(self):
        lines = [line for line in self.errors.splitlines() if line.strip()]
        return " / ".join(lines[:3]) if lines else "(nothing)"


class Playtest:
    """Runs scripts against the real game through `playtest`, each with a time limit."""

    def __init__(self, soak, seconds_allowed=240, program=None):
        self.program = program or soak.program("playtest")
        self.content = soak.root / "content"
        self.seconds_allowed = seconds_allowed

    def play(self, script, data, *, cloud=None, content=None, link=None, size=None, seed=1, user=None):
        command = [str(self.program), "--data-dir", str(data), "--content", str(content or self.content),
                   "--seed", str(seed)]
        if cloud:
            command += ["--cloud-dir", str(cloud)]
        if link is not None:
            command += ["--link", link]
        if size:
            command += ["--size", size]
        command.append("-")
        if user:
            command = ["setpriv", f"--reuid={user}", f"--regid={group_of(user)}", "--clear-groups", "--"] + command
        environment = dict(os.environ, ASAN_OPTIONS="detect_leaks=1:abort_on_error=0")
        started = time.monotonic()
        try:
            done = subprocess.run(command, input=script, capture_output=True, text=True, errors="replace",
                                  timeout=self.seconds_allowed, env=environment)
        except subprocess.TimeoutExpired as expired:
            raise Fault(f"hung for {self.seconds_allowed} s: {' '.join(command)}") from expired
        if user and done.stderr.startswith("setpriv:"):
            raise Fault(f"cannot play as {user}: {done.stderr.strip()}")
        outcome = Outcome(done.returncode, done.stdout, done.stderr, time.monotonic() - started)
        if done.returncode < 0 or done.returncode > 1 or any(sign in done.stderr for sign in CRASH_SIGNS):
            raise Fault(f"crashed with status {done.returncode}: {outcome.message()}\n{done.stderr[-4000:]}")
        if done.returncode == 1 and any(sign in done.stderr for sign in UNCLEAR_SIGNS):
            raise Fault(f"failed without a clear error: {outcome.message()}")
        if done.returncode == 1 and not done.stderr.strip():
            raise Fault("failed and said nothing")
        return outcome


def group_of(user):
    return grp.getgrgid(pwd.getpwnam(user).pw_gid).gr_name


def read_save(database):
    """The saved game of a data folder as a dictionary, or None when it has none that can be read."""
    try:
        with closing(sqlite3.connect(f"file:{database}?mode=ro", uri=True)) as connection:
            row = connection.execute("SELECT value FROM preferences WHERE key = ?", (SAVE_KEY,)).fetchone()
    except sqlite3.Error:
        return None
    try:
        return json.loads(row[0]) if row else None
    except (TypeError, ValueError):
        return None


def write_save(database, text):
    with closing(sqlite3.connect(database)) as connection, connection:
        connection.execute("UPDATE preferences SET value = ? WHERE key = ?", (text, SAVE_KEY))


def progress(save):
    """What a player has built, raised and trained, which no launch may take back: money may well be spent."""
    if not isinstance(save, dict):
        return None

    def total(test):
        return sum(value for key, value in save.items() if test(key) and isinstance(value, int) and value > 0)

    built = sum(1 for key, value in save.items() if key.endswith("_built") and value is True)
    levels = total(lambda key: key.startswith("IdleGameManager_Area_"))
    trained = total(lambda key: key.startswith("TotalRecruitsCompleted"))
    return built, levels, trained


def files_of(folder):
    """Every file below a folder with its bytes, for telling whether anything was written."""
    folder = Path(folder)
    return {str(path.relative_to(folder)): path.read_bytes() for path in sorted(folder.rglob("*")) if path.is_file()}
