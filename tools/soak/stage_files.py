"""Hostile files: damaged saves, cloud copies, receipts, reminders, links and content, and a data folder that is
read-only or full. Each launch must play on, or stop with an error that says what is wrong, within its time; none may
crash, and none may overwrite a good save."""
import csv
import io
import json
import os
import random
import re
import shutil
import signal
import subprocess
import threading
import time
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from scripted import CRASH_SIGNS, Fault, Playtest, files_of, progress, read_save, write_save

# A game that has earned, bought, and has something in each of its files.
GOOD_GAME = """wait 8
tap obstacle_course/Tap
wait 1
hold upgrade_cell/Buy 2
tap Close
wait 1
tap MoreGems
wait 2
tap Items/HardCurrency/Gems/GemsSmall/Price
wait 1
tap Buy
wait 2
next purchase PaymentPending
tap Items/HardCurrency/Gems/GemsLarge/Price
wait 3
back
wait 1
back
wait 20
"""

# What each damaged launch does: a few touches of everything, a pause that stores, and a quit.
HOSTILE_PLAY = """wait 2
monkey 12
away 60
wait 1
screen
"""

SCHEDULED = [{"id": 1, "channel": "spin", "fireTime": 1717491600.0, "title": "Your free spins are back!",
              "text": "A new day, a new spin.", "smallIcon": "spin_small", "largeIcon": "spin_large", "number": 1},
             {"id": 2, "channel": "offline", "fireTime": 1717500000.5, "title": "The station is full",
              "text": "Your recruits are waiting.", "smallIcon": "small", "largeIcon": "large", "number": 2}]

GAME_NOTIFICATIONS = [{"$type": "Zelvoran.AndroidGameNotification", "Id": 1420165120,
                       "Title": "Your free spins are back!", "Body": "A new day, a new spin of the wheel, Chief.",
                       "Subtitle": None, "Group": "spin", "BadgeNumber": None,
                       "DeliveryTime": "2024-06-04T09:02:19.167958Z", "SmallIcon": "spin_small",
                       "LargeIcon": "spin_large"}]

LINKS = ["", " ", "stationhouse://", "stationhouse://open?x=%", "stationhouse://%zz%00", "://", "?", "#",
         "http://[::1", "a:b:c:d", "\u00e9\u00e8\u4e2d://\u00fc", "file:///etc/passwd", "-", "--help",
         "stationhouse://open/" + "a" * 100_000, "%" * 5000, "x" * 300 + "://" + "y" * 300]


# Ways to damage a file, each a function of the bytes and a random source.

def truncate(data, rng):
    return data[:rng.randrange(len(data))] if data else data


def flip_bytes(data, rng):
    changed = bytearray(data)
    for _ in range(rng.randint(1, 8)):
        if changed:
            changed[rng.randrange(len(changed))] ^= 1 << rng.randrange(8)
    return bytes(changed)


def empty(data, rng):
    return b""


def blanks(data, rng):
    return b" \n\t" * rng.randint(1, 40)


def garbage(data, rng):
    return bytes(rng.randrange(256) for _ in range(rng.randint(1, 2000)))


OTHER_VALUES = ["text", "", None, True, False, [], {}, [1, "a"], {"$type": "Double", "$value": "NaN"},
                {"$type": "Nonsense", "$values": 3}, 0, -1, 2 ** 64, -(2 ** 63) - 1, 1e308, -1e308, 1e-320, 0.5]
HUGE_NUMBERS = ["1e400", "-1e400", "1e308", "18446744073709551616", "-9223372036854775809", "NaN", "Infinity",
                "1" * 400, "-0", "1e-400"]


def leaves(value, path=()):
    if isinstance(value, dict):
        for key, inner in value.items():
            yield from leaves(inner, path + (key,))
    elif isinstance(value, list):
        for index, inner in enumerate(value):
            yield from leaves(inner, path + (index,))
    if path:
        yield path


def replace_at(value, path, new):
    for step in path[:-1]:
        value = value[step]
    value[path[-1]] = new


def wrong_types(data, rng):
    """Values of other kinds, and huge or odd numbers, in a few places of a JSON text."""
    try:
        document = json.loads(data)
    except ValueError:
        return flip_bytes(data, rng)
    places = list(leaves(document))
    if not places:
        return json.dumps(rng.choice(OTHER_VALUES)).encode()
    marks = {}
    for count in range(rng.randint(1, 4)):
        path = rng.choice(places)
        try:
            if rng.random() < 0.4:
                mark = f"@@huge{count}@@"
                marks[json.dumps(mark)] = rng.choice(HUGE_NUMBERS)
                replace_at(document, path, mark)
            else:
                replace_at(document, path, rng.choice(OTHER_VALUES))
        except (KeyError, IndexError, TypeError):
            pass  # an earlier change took the place away
    text = json.dumps(document)
    for mark, number in marks.items():
        text = text.replace(mark, number)
    return text.encode()


BYTE_DAMAGE = [truncate, flip_bytes, empty, blanks, garbage]
JSON_DAMAGE = BYTE_DAMAGE + [wrong_types, wrong_types]

# Every spelling of a number that is not finite which a number reader might take, and one too large for any.
NON_FINITE = ["inf", "-inf", "INF", "+inf", "Infinity", "-Infinity", "infinity", "NaN", "nan", "-NaN", "NAN",
              "nan(7)", "1e400", "-1e999"]
NUMBER_CELL = re.compile(r"^-?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?$")

# A configuration that the first scene needs, so that every one of these stops the launch.
CONFIGURATION = "Configuration/AppConfig.json"
WRONG_SHAPES = [b"[]", b'"AppConfig"', b"null", b"17", b'{"CurrentPlatform": {"a": 1}}', b'{"branch": [1, 2]}']


class Run:
    """One launch's own folder, random source and damaged thing."""

    def __init__(self, stage, number):
        self.stage = stage
        self.rng = random.Random(f"files {number}")
        self.place = stage.scratch / f"run{number}"

    def fresh_copy(self):
        shutil.rmtree(self.place, ignore_errors=True)
        shutil.copytree(self.stage.good, self.place, symlinks=True)
        shutil.copytree(self.stage.good_cloud, self.place / "cloud")
        return self.place / "data", self.place / "cloud"

    def launch(self, kind, what, *, data=None, cloud=None, content=None, link=None, user=None, script=HOSTILE_PLAY,
               has_good_save=True):
        """Plays once with the thing damaged, and judges what became of the save."""
        if data is None:
            data, cloud = self.fresh_copy()
        database = data / "preferences.db"
        before = database.read_bytes() if database.exists() else None
        try:
            outcome = self.stage.game.play(script, data, cloud=cloud, content=content, link=link, user=user,
                                           seed=self.rng.randrange(1 << 30))
        except Fault as fault:
            raise Fault(f"{kind} ({what}): {fault}") from None
        after = database.read_bytes() if database.exists() else None
        if (outcome.refused_at_start or outcome.halted) and after != before:
            raise Fault(f"{kind} ({what}): the launch stopped but changed the save: {outcome.message()}")
        if has_good_save and after != before:
            now = progress(read_save(database))
            if lost(now, self.stage.good_progress):
                raise Fault(f"{kind} ({what}): the save went from {self.stage.good_progress} to {now}")
        self.stage.note(kind, what, outcome)
        return outcome

    def damage_save(self, kind, way):
        data, cloud = self.fresh_copy()
        database = data / "preferences.db"
        write_save(database, way(json.dumps(read_save(database)).encode(), self.rng).decode("utf-8", "replace"))
        self.launch(kind, way.__name__, data=data, cloud=cloud, has_good_save=False)

    def damage_database(self, kind, way):
        data, cloud = self.fresh_copy()
        database = data / "preferences.db"
        database.write_bytes(way(database.read_bytes(), self.rng))
        self.launch(kind, way.__name__, data=data, cloud=cloud, has_good_save=False)

    def damage_cloud(self, kind, way):
        data, cloud = self.fresh_copy()
        copy = next(cloud.glob("*.save"))
        description, _, contents = copy.read_bytes().partition(b"\n")
        whole = self.rng.random() < 0.5
        copy.write_bytes(way(copy.read_bytes(), self.rng) if whole else description + b"\n" + way(contents, self.rng))
        written = copy.read_bytes()
        # On the device that wrote the copy, which may only put a good one in its place...
        self.launch(kind, way.__name__, data=data, cloud=cloud)
        if copy.read_bytes() != written and read_save_text(copy.read_bytes()) is None:
            raise Fault(f"{kind} ({way.__name__}): the copy was overwritten with one that cannot be read")
        # ...and on a new one, which writes nothing before the player has chosen.
        copy.write_bytes(written)
        self.launch(kind, way.__name__ + " on a new device", data=self.place / "new-device", cloud=cloud,
                    script="wait 8\nscreen\n", has_good_save=False)
        # One that holds nothing but blanks counts as none.
        if copy.read_bytes() != written and written.partition(b"\n")[2].strip():
            raise Fault(f"{kind} ({way.__name__}): a new device wrote the copy before the player chose")

    def damage_file(self, name):
        def damage(kind, way):
            data, cloud = self.fresh_copy()
            path = data / name
            path.write_bytes(way(path.read_bytes() if path.exists() else b"", self.rng))
            self.launch(kind, way.__name__, data=data, cloud=cloud)
        return damage

    def damage_content(self, kind, way):
        content = self.place.with_name(self.place.name + "-content")
        shutil.copytree(self.stage.game.content, content)
        path = self.rng.choice(sorted(path for path in content.rglob("*") if path.suffix in (".json", ".csv")))
        path.write_bytes(way(path.read_bytes(), self.rng))
        self.launch(kind, f"{way.__name__} of {path.relative_to(content)}", content=content)

    def damage_table_cell(self, kind, spelling):
        """A number cell of a content table that is not finite: the launch must stop or play on with its save whole,
        and the content check must name the table, the line and the column."""
        content = self.place.with_name(self.place.name + "-content")
        shutil.copytree(self.stage.game.content, content)
        path, line, header, column = self.rng.choice(real_cells(content))
        lines = path.read_text(encoding="utf-8").splitlines(keepends=True)
        cells = next(csv.reader([lines[line - 1]]))
        cells[column] = spelling
        written = io.StringIO()
        csv.writer(written, lineterminator="\n").writerow(cells)
        lines[line - 1] = written.getvalue()
        path.write_text("".join(lines), encoding="utf-8")
        name = path.relative_to(content).as_posix()
        place = f"{name}: line {line}, column {header}"
        self.launch(kind, f"{spelling} at {place}", content=content)
        self.stage.check_names(kind, content, place)

    def damage_sound(self, kind, way):
        """A damaged sound: the launch must not crash or leak, and the content check must name the file."""
        content = self.place.with_name(self.place.name + "-content")
        shutil.copytree(self.stage.game.content, content)
        path = self.rng.choice(sorted((content / "sounds").glob("*.ogg")))
        path.write_bytes(way(path.read_bytes(), self.rng))
        name = path.relative_to(content).as_posix()
        self.launch(kind, f"{way.__name__} of {name}", content=content)
        self.stage.check_names(kind, content, f"{name} is no sound")

    def stop(self, case, signalled):
        """A launch that stops at start-up and is then closed by the player, which must leave the save as it was and
        tell the one error that stopped it."""
        data, cloud = self.fresh_copy()
        content = None
        if case == "a file for the data's folder":
            shutil.rmtree(data / "Data")
            (data / "Data").write_text("not a folder")
        else:
            content = self.place.with_name(self.place.name + "-content")
            shutil.copytree(self.stage.game.content, content)
            path = content / CONFIGURATION
            if case == "wrong shape":
                path.write_bytes(self.rng.choice(WRONG_SHAPES))
            else:
                path.write_bytes(self.rng.choice(JSON_DAMAGE)(path.read_bytes(), self.rng))
        if not signalled:
            outcome = self.launch("stopped launch", case, data=data, cloud=cloud, content=content,
                                  script="wait 3\naway 60\nwait 2\n")
            if not outcome.halted:
                raise Fault(f"stopped launch ({case}): the launch did not stop: {outcome.message()}")
            caught = re.search(r"the game caught (\d+) error", outcome.errors)
            if "on quitting" in outcome.errors or not caught or caught[1] != "1":
                raise Fault(f"stopped launch ({case}): more than the first error was told:\n{outcome.errors[-2000:]}")
        else:
            self.signalled(case, data, cloud, content)

    def signalled(self, case, data, cloud, content):
        """The real program, ended with SIGTERM as a desktop ends it once the player has seen the error page."""
        database = data / "preferences.db"
        before = database.read_bytes()
        command = [str(self.stage.soak.program("stationhouse")), "--verbose", "--size", "270x480", "--data-dir",
                   str(data), "--cloud-dir", str(cloud)]
        if content:
            command += ["--content", str(content)]
        errors = self.place / "stationhouse.stderr"
        with open(errors, "w+") as told:
            game = subprocess.Popen(command, env=self.stage.soak.headless(), stdin=subprocess.DEVNULL,
                                    stdout=subprocess.DEVNULL, stderr=told)
            # Until the error has been told, and a little longer for anything that follows it.
            deadline = time.monotonic() + 120
            while game.poll() is None and not errors.read_text().strip() and time.monotonic() < deadline:
                time.sleep(0.2)
            time.sleep(2)
            game.send_signal(signal.SIGTERM)
            try:
                game.wait(120)
            except subprocess.TimeoutExpired:
                game.kill()
                game.wait()
                raise Fault(f"stopped launch ({case}, signalled): the game did not quit within two minutes") from None
        lines = [line for line in errors.read_text(errors="replace").splitlines() if line.strip()]
        what = f"stopped launch ({case}, signalled)"
        if game.returncode != 0 or any(sign in line for line in lines for sign in CRASH_SIGNS):
            raise Fault(f"{what}: ended with status {game.returncode}: {' / '.join(lines[:3])}")
        if len(lines) != 1:
            raise Fault(f"{what}: told {len(lines)} errors, not the first alone: {' / '.join(lines[:4])}")
        if database.read_bytes() != before:
            raise Fault(f"{what}: the launch stopped but changed the save: {lines[0]}")
        with self.stage.lock:
            self.stage.outcomes[("stopped launch", "signalled and left the save")] += 1

    def read_only(self, case):
        """A data folder that cannot be written, as a player without the rights to it."""
        data, _ = self.fresh_copy()
        for path in [data, *data.rglob("*")]:
            path.chmod(0o555 if path.is_dir() else 0o444)
        if case == "read-only save":
            shutil.chown(data, "nobody")
            data.chmod(0o755)
        before = files_of(data)
        outcome = self.launch(case, "as nobody", data=data, user="nobody")
        if outcome.played:
            raise Fault(f"{case}: the game played on a folder where nothing can be saved")
        if files_of(data) != before:
            raise Fault(f"{case}: a file changed in a folder that cannot be written")

    def full_folder(self, leave):
        """A data folder on a file system that fills up while the game plays."""
        mount_point = self.place / "full"
        mount_point.mkdir(parents=True)
        mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=1m", "tmpfs", str(mount_point)],
                                 capture_output=True, text=True)
        if mounted.returncode != 0:
            raise Fault(f"a small file system cannot be mounted for the full folder: {mounted.stderr.strip()}")
        try:
            data = mount_point / "data"
            shutil.copytree(self.stage.good / "data", data)
            filler = mount_point / "filler"
            fill(filler, leave)
            self.launch("full folder", f"{leave} bytes free", data=data)
            drafts = [path.name for path in data.rglob("*.??????") if path.is_file()]
            if drafts:
                raise Fault(f"full folder: half-written files were left: {drafts}")
            filler.unlink()
            # Once there is room again, the same save plays on with nothing lost.
            check = self.stage.game.play("wait 2\n", data)
            if not check.played:
                raise Fault(f"full folder ({leave} bytes free): the save no longer plays: {check.message()}")
            if lost(progress(read_save(data / "preferences.db")), self.stage.good_progress):
                raise Fault(f"full folder ({leave} bytes free): progress was lost")
        finally:
            subprocess.run(["umount", str(mount_point)], check=False)


class Stage:
    def __init__(self, soak):
        self.soak = soak
        self.game = Playtest(soak)
        self.scratch = soak.scratch
        self.outcomes = Counter()
        self.lock = threading.Lock()

    def run(self):
        self.make_good_game()
        # Each kind of file gets every way of damage in turn, from a different start on each kind.
        rounds = 1 if self.soak.short else 30
        kinds = [("saved game", Run.damage_save, JSON_DAMAGE),
                 ("database", Run.damage_database, BYTE_DAMAGE),
                 ("cloud copy", Run.damage_cloud, JSON_DAMAGE),
                 ("receipts", lambda run, *rest: run.damage_file("store_receipts.json")(*rest), JSON_DAMAGE),
                 ("reminders", lambda run, *rest: run.damage_file("scheduled_notifications.json")(*rest), JSON_DAMAGE),
                 ("notifications", lambda run, *rest: run.damage_file("Data/notifications.json")(*rest), JSON_DAMAGE),
                 ("content", Run.damage_content, JSON_DAMAGE)]
        jobs = []
        for offset, (kind, damage, ways) in enumerate(kinds):
            for number in range(rounds):
                way = ways[(offset + number) % len(ways)]
                jobs.append(lambda run, damage=damage, kind=kind, way=way: damage(run, kind, way))
        for spelling in NON_FINITE[::5] if self.soak.short else NON_FINITE * 2:
            jobs.append(lambda run, spelling=spelling: run.damage_table_cell("table cell", spelling))
        for number in range(2 if self.soak.short else 30):
            way = BYTE_DAMAGE[number % len(BYTE_DAMAGE)]
            jobs.append(lambda run, way=way: run.damage_sound("sound", way))
        for link in LINKS[::6] if self.soak.short else LINKS:
            jobs.append(lambda run, link=link: run.launch("link", f"{len(link)} characters", link=link))
        # Every case both through scripted play and through the real program, in the long form.
        for number in range(3 if self.soak.short else 12):
            case = ["damaged", "wrong shape", "a file for the data's folder"][number % 3]
            jobs.append(lambda run, case=case, signalled=number % 2 == 1: run.stop(case, signalled))
        for case in ["read-only folder", "read-only save"]:
            jobs.append(lambda run, case=case: run.read_only(case))
        for leave in [0, 16384] if self.soak.short else [0, 2048, 4096, 8192, 16384, 65536]:
            jobs.append(lambda run, leave=leave: run.full_folder(leave))

        self.scratch.chmod(0o755)
        with ThreadPoolExecutor(max_workers=3) as pool:
            done = [pool.submit(job, Run(self, number)) for number, job in enumerate(jobs)]
        faults = [str(job.exception()) for job in done if job.exception()]
        for (kind, result), count in sorted(self.outcomes.items()):
            if result != "shown":
                self.soak.log(f"{kind}: {count} {result}")
        if faults:
            raise Fault(f"{len(faults)} of {len(jobs)} launches went wrong:\n" + "\n".join(faults))

    def make_good_game(self):
        """A game that has earned, built and bought, with a cloud copy, reminders and notifications."""
        self.good = self.scratch / "good"
        self.good_cloud = self.scratch / "good-cloud"
        data = self.good / "data"
        self.game.play(GOOD_GAME, data, cloud=self.good_cloud)
        (data / "scheduled_notifications.json").write_text(json.dumps(SCHEDULED, indent=2))
        (data / "Data" / "notifications.json").write_text(json.dumps(GAME_NOTIFICATIONS))
        for needed in ["preferences.db", "store_receipts.json"]:
            if not (data / needed).exists():
                raise Fault(f"the good game has no {needed}")
        if not list(self.good_cloud.glob("*.save")):
            raise Fault("the good game has no cloud copy")
        self.good_progress = progress(read_save(data / "preferences.db"))

    def check_names(self, kind, content, place):
        """`--check-content` of the real program must print the fault with its place."""
        command = [str(self.soak.program("stationhouse")), "--check-content", "--content", str(content)]
        done = subprocess.run(command, capture_output=True, text=True, errors="replace", timeout=240,
                              env=dict(os.environ, ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"))
        if done.returncode < 0 or any(sign in done.stderr for sign in CRASH_SIGNS):
            raise Fault(f"{kind}: the content check crashed: {done.stderr[-2000:]}")
        if place not in done.stdout + done.stderr:
            raise Fault(f"{kind}: the content check does not name {place!r}: {(done.stdout + done.stderr)[:600]}")

    def note(self, kind, what, outcome):
        result = "halted with the report page" if outcome.halted else "played on" if outcome.played else \
            "stopped at the start" if outcome.refused_at_start else "stopped with a caught error"
        with self.lock:
            self.outcomes[(kind, result)] += 1
            if (not outcome.played or outcome.halted) and self.outcomes[(kind, "shown")] < 2:
                self.outcomes[(kind, "shown")] += 1
                told = "the game could not start, and asks for a report" if outcome.halted else outcome.message()
                self.soak.log(f"{kind} ({what}): {told[:300]}")


def real_cells(content):
    """Each cell of a data table in a column that holds numbers and nothing else, as (path, line, column name,
    column); only rows on one line of their own. Tables of texts hold texts, whatever they look like."""
    cells = []
    for path in sorted((content / "tables").glob("*.csv")):
        lines = path.read_text(encoding="utf-8").splitlines()
        rows = [(number, next(csv.reader([text]), [])) for number, text in enumerate(lines, 1)
                if text.strip() and not text.startswith("//") and text.count('"') == 0]
        filled = Counter((column, bool(NUMBER_CELL.match(cell.strip())))
                         for _, row in rows[1:] for column, cell in enumerate(row) if cell.strip())
        real = {column for (column, number), count in filled.items() if number and not filled[(column, False)]}
        cells += [(path, number, rows[0][1][column].strip(), column) for number, row in rows[1:] for column in sorted(real)
                  if column < len(row) and row[column].strip()]
    return cells


def lost(now, before):
    return now is None or any(new < old for new, old in zip(now, before))


def read_save_text(copy):
    _, _, contents = copy.partition(b"\n")
    try:
        return json.loads(contents)
    except ValueError:
        return None


def fill(path, leave):
    """Fills the file system that holds the path, all but a number of bytes."""
    with open(path, "wb", buffering=0) as file:
        try:
            while True:
                file.write(b"\0" * 4096)
                file.flush()
        except OSError:
            pass
    size = path.stat().st_size
    with open(path, "r+b") as file:
        file.truncate(max(0, size - leave))


def run(soak):
    Stage(soak).run()
