"""Extremes: balances up to 1e300 and beyond, a wall clock set years on or back, a screen resized to extremes while
a menu is open, and command lines that are wrong in every way. The game must stay readable and playable: no crash, no
caught error, no number that is not one, and a command line's fault said in the game's words."""
import json
import math
import os
import re
import shutil
import subprocess
import time
from concurrent.futures import ThreadPoolExecutor

from scripted import UNCLEAR_SIGNS, Fault, Playtest, read_save, write_save

YEAR = 365 * 24 * 3600

# A game with some areas and upgrades, which each case starts from.
GOOD_GAME = """wait 8
tap obstacle_course/Tap
wait 1
hold upgrade_cell/Buy 2
tap Close
wait 30
"""

# Buys an upgrade in the first open area, so that it shows that buying works.
BUY = """tap obstacle_course/Tap
wait 1
expect Equipment
tap upgrade_cell/Buy
wait 1
back
wait 1
"""

UPGRADE_KEY = "IdleGameManager_Area_ObstacleCourse_01_equipment_0_0"
MONEY_KEYS = ("IdleGameManager_SoftCurrency_0", "IdleGameManager_HardCurrency_0")

# A text is unreadable when it holds what is not a number, a long run of digits, or a negative time or amount.
UNREADABLE = [re.compile(pattern) for pattern in (r"nan", r"NaN", r"\d{13,}", r"-\d+[hms]\b", r"-\d+:\d\d",
                                                  r"\$-", r"♦-", r"\{\w*\}", r"loc_")]

# Each menu with the button that opens it and a text that only the menu shows.
MENUS = [("area", "obstacle_course/Tap", "Equipment"), ("build", "Build", "Every new area"),
         ("headquarters", "HQ", "Headquarters"), ("goals", "Goals", "Goals for a growing station"),
         ("settings", "Settings", "Settings"), ("store", "MoreGems", "The station earns for eight hours")]
SIZES = ["1x1", "20000x100", "100x20000", "1x20000", "20000x1", "64x64", "1280x720", "540x960"]

# What the command-line parser and the file-system library say in their own words.
PARSER_TEXTS = ("required", "Could not convert", "not expected", "At Most", "At Least", "filesystem error",
                "Run with --help", "should not see this")
# Values that no option takes as they are, or that name an odd folder.
BAD_VALUES = ["abc", "-1", "0", "1e400", "nan", " ", "a,b", "x" * 100000]


def saved_number(value):
    """A saved double as Python reads it: plain, or tagged when it is not finite."""
    if isinstance(value, dict) and value.get("$type") == "Double":
        return float(value["$value"].replace("Infinity", "inf"))
    return value


class Stage:
    def __init__(self, soak):
        self.soak = soak
        self.game = Playtest(soak)
        self.scratch = soak.scratch
        self.short = soak.short

    def run(self):
        self.good = self.scratch / "good"
        self.game.play(GOOD_GAME, self.good)
        self.good_level = read_save(self.good / "preferences.db")[UPGRADE_KEY]

        # The real window first, since it takes longest.
        jobs = [self.resize_window]
        # A saved infinity is damage, and reads as the starting balance; the values stage tries it.
        for balance in ([1e300, 1.7e308] if self.short else [1e15, 1e93, 1e100, 1e300, 1.7e308]):
            jobs.append(lambda balance=balance: self.balances(balance))
        clock_cases = [("years on between launches", 10 * YEAR, True), ("years back during play", -10 * YEAR, False)]
        if not self.short:
            clock_cases += [("years back between launches", -10 * YEAR, True),
                            ("years on during play", 10 * YEAR, False), ("a century on", 100 * YEAR, True),
                            ("back before 1970", -60 * YEAR, True)]
        for name, seconds, between in clock_cases:
            jobs.append(lambda name=name, seconds=seconds, between=between: self.clock(name, seconds, between))
        for name, menu, title in MENUS if not self.short else MENUS[:2]:
            jobs.append(lambda name=name, menu=menu, title=title: self.resize(name, menu, title))
        jobs += [lambda: self.command_lines("stationhouse"), lambda: self.command_lines("playtest")]

        with ThreadPoolExecutor(max_workers=3) as pool:
            done = [pool.submit(job) for job in jobs]
        faults = [str(job.exception()) for job in done if job.exception()]
        if faults:
            raise Fault(f"{len(faults)} of {len(jobs)} cases went wrong:\n" + "\n".join(faults))

    def resize_window(self):
        case = "resizing the real window with a menu open"
        data = self.scratch / "window"
        # Saved just now by both real clocks, so that no time away is shown over the menu.
        self.game.play(f"clock {time.time() - 1717405200 - 60:.0f}\n" + GOOD_GAME, data)
        save = read_save(data / "preferences.db")
        save["IdleGameManager_OfflineRealTime"] = time.time()
        save["IdleGameManager_OfflineUptime"] = time.clock_gettime(time.CLOCK_BOOTTIME)
        write_save(data / "preferences.db", json.dumps(save))
        level = save[UPGRADE_KEY]
        errors = self.scratch / "window-errors.txt"
        # The system's message bus library, which the window's library opens, keeps a block it never frees.
        ignored = self.scratch / "ignored-leaks.txt"
        ignored.write_text("leak:libdbus-1.so\n")
        environment = dict(os.environ, LSAN_OPTIONS=f"suppressions={ignored}:print_suppressions=0", GAME=str(self.soak.program("stationhouse")), DATA=str(data),
                           ERRORS=str(errors), BOOT="10" if "dev" in str(self.soak.build) else "6",
                           BOOT_CPU="16" if "dev" in str(self.soak.build) else "8")
        try:
            done = subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", "sh", "-c", WINDOW_SCRIPT],
                                  capture_output=True, text=True, timeout=300, env=environment)
        except subprocess.TimeoutExpired as expired:
            raise Fault(f"{case}: hung") from expired
        # The sound library says so when the display has no sound card; anything else is the game's.
        said = [line for line in errors.read_text(errors="replace").splitlines()
                if line.strip() and not line.startswith(("ALSA lib", "AL lib"))]
        if "status 0" not in done.stdout or said:
            raise Fault(f"{case}: {done.stdout.strip()} {done.stderr.strip()[-500:]}\n" + "\n".join(said[:10]))
        now = read_save(data / "preferences.db")[UPGRADE_KEY]
        if now != level + 1:
            raise Fault(f"{case}: the upgrade went from level {level} to {now}, not one more")
        self.soak.log(f"{case}: drew every size, and the menu was usable afterwards")

    def copy(self, name):
        place = self.scratch / name
        shutil.copytree(self.good, place)
        return place

    def play(self, case, script, data):
        outcome = self.game.play(script, data)
        if not outcome.played:
            raise Fault(f"{case}: {outcome.message()}")
        for line in outcome.output.splitlines():
            if line.startswith("text") and any(pattern.search(line) for pattern in UNREADABLE):
                raise Fault(f"{case}: an unreadable text: {line.split(None, 3)[-1]}")
        save = read_save(data / "preferences.db")
        for key in (key for key in MONEY_KEYS if key in save):
            money = saved_number(save[key])
            if not isinstance(money, (int, float)) or math.isnan(money) or money < 0:
                raise Fault(f"{case}: {key} became {save.get(key)!r}")
        return outcome, save

    def balances(self, balance):
        case = f"a balance of {balance:g}"
        data = self.copy(f"balance-{balance:g}")
        save = read_save(data / "preferences.db")
        for key in MONEY_KEYS:
            save[key] = balance
        write_save(data / "preferences.db", json.dumps(save))
        rounds, moves, seconds = (1, 15, 5) if self.short else (4, 40, 30)
        # Each round buys, looks at the prices of new areas, plays about, and comes back after an hour and a day.
        script = "wait 2\nscreen\n" + (BUY + f"tap Build\nwait 1\nscreen\nback\nwait 1\nmonkey {moves}\nwait {seconds}\n" +
                                       "relaunch 0\nwait 3\naway 3600\nwait 3\nscreen\nrelaunch 86400\nwait 3\n" +
                                       "screen\nrelaunch 0\nwait 3\n") * rounds
        _, save = self.play(case, script, data)
        if save[UPGRADE_KEY] < self.good_level + rounds:
            raise Fault(f"{case}: the upgrade went from level {self.good_level} to {save[UPGRADE_KEY]}")
        self.soak.log(f"{case}: bought and played on; the money is now {saved_number(save[MONEY_KEYS[0]]):g}")

    def clock(self, case, seconds, between_launches):
        data = self.copy(case.replace(" ", "-"))
        move = f"clock {seconds}\nrelaunch 0\n" if between_launches else f"clock {seconds}\nwait 1\n"
        # Earning must go on after the change, and an absence after it must count as one.
        script = ("wait 2\n" + move + "wait 5\nscreen\n" + BUY + "wait 20\nsaved " + MONEY_KEYS[0] + "\nwait 20\nsaved " +
                  MONEY_KEYS[0] + "\nmonkey 30\naway 3600\nwait 5\nscreen\nrelaunch 600\nwait 5\nscreen\n")
        outcome, save = self.play(case, script, data)
        earned = [float(line.split("=")[1]) for line in outcome.output.splitlines() if line.startswith(MONEY_KEYS[0])]
        if not earned[1] > earned[0]:
            raise Fault(f"{case}: the station stopped earning: {earned[0]:g}, then {earned[1]:g}")
        if save[UPGRADE_KEY] <= self.good_level:
            raise Fault(f"{case}: nothing could be bought")
        self.soak.log(f"{case}: played on and kept earning")

    def resize(self, name, menu, title):
        case = f"resizing with the {name} menu open"
        data = self.copy(f"resize-{name}")
        script = f"wait 8\ntap {menu}\nwait 1\nexpect {title}\n"
        for size in SIZES:
            script += f"resize {size}\nwait 0.5\n"
        # Back at a usual size the menu is as it was: it closes, opens again and takes touches.
        script += f"expect {title}\nscreen\nback\nwait 1\nexpect-no {title}\ntap {menu}\nwait 1\nexpect {title}\n"
        script += "back\nwait 1\n" + BUY
        # Then a few touches at each extreme, after which the game is started again.
        for size in SIZES[:-1] if not self.short else SIZES[:3]:
            script += f"resize {size}\nmonkey 3\n"
        script += "resize 540x960\nwait 1\nrelaunch 0\nwait 3\n" + BUY + "screen\n"
        _, save = self.play(case, script, data)
        if save[UPGRADE_KEY] < self.good_level + 2:
            raise Fault(f"{case}: the upgrade went from level {self.good_level} to {save[UPGRADE_KEY]}")
        self.soak.log(f"{case}: the menu was usable afterwards")

    def command_lines(self, name):
        """Every option that --help lists, with its value missing, empty, given twice or taken for the next option, a
        switch given a value, words that are no option and one word too many: each is refused in one line that names
        the option. Bad values of each option (the long form tries them all) may be taken or refused, but never in the
        parser's words. The real game checks its content instead of playing, so that a line it takes ends at once."""
        program = str(self.soak.program(name))
        place = self.scratch / f"command-line-{name}"
        place.mkdir()
        shown = subprocess.run([program, "--help"], capture_output=True, text=True, timeout=60).stdout
        found = re.findall(r"^\s+(?:-\w,)?(--[\w-]+)( \S+)?", shown, re.M)
        options = [option for option, _ in found if option not in ("--help", "--version")]
        values = [option for option, form in found if form and option in options]
        if len(values) < 3:
            raise Fault(f"{name}: --help lists too few options: {shown}")
        # The script comes first, so that an option at the end has no value after it.
        base, extra = (["--check-content"], ["link", "another"]) if name == "stationhouse" else (["-"], ["another"])
        refused = [([option], option) for option in values]
        for option in values:
            follower = next(other for other in options if other != option)
            refused += [([option, ""], option), ([option + "="], option), ([option, "a", option, "b"], option),
                        ([option, follower], option)]
        refused += [([switch + "=abc"], switch) for switch in options if switch not in values]
        refused += [(["--bogus"], "--bogus"), (["-x"], "-x"), (extra, "another")]
        for words, named in refused:
            line = base + words
            done = subprocess.run([program] + line, capture_output=True, text=True, errors="replace", timeout=60,
                                  cwd=place, stdin=subprocess.DEVNULL)
            said = done.stderr.strip()
            if done.returncode != 1 or "\n" in said or not said.startswith(f"{name}: ") or named not in said:
                raise Fault(f"{name} {line}: status {done.returncode}, said {said[:300]!r}")
            if any(sign in said for sign in PARSER_TEXTS + UNCLEAR_SIGNS):
                raise Fault(f"{name} {line}: said in a library's words: {said[:300]}")
        tried = values if not self.short else values[:2]
        for option in tried:
            for value in BAD_VALUES if not self.short else BAD_VALUES[:3]:
                line = base + [option, value]
                try:
                    done = subprocess.run([program] + line, capture_output=True, text=True, errors="replace",
                                          timeout=120, cwd=place, stdin=subprocess.DEVNULL)
                except subprocess.TimeoutExpired as expired:
                    raise Fault(f"{name} {option} {value[:20]}: hung") from expired
                said = done.stderr.strip()
                if done.returncode not in (0, 1) or any(sign in said for sign in PARSER_TEXTS + UNCLEAR_SIGNS):
                    raise Fault(f"{name} {option} {value[:20]}: status {done.returncode}, said {said[:300]!r}")
        self.soak.log(f"command lines of {name}: {len(refused)} refused in its own words, "
                      f"{len(tried)} options given bad values")


# Drives the real window on a virtual display: opens the first area's menu, resizes the window through the extremes and
# back, buys the menu's first upgrade and quits as the system would. The points are those of a 540x960 window.
WINDOW_SCRIPT = """
"$GAME" --verbose --data-dir "$DATA" --size 540x960 2>"$ERRORS" &
game=$!
window=$(xdotool search --sync --pid $game | head -n 1)
sleep "$BOOT"
# A loaded machine stretches the start-up: wait, two minutes at most, until the game has had the processor time that
# its start-up takes; the station's frames after it add several seconds a second on the renderer's threads.
ticks=$(getconf CLK_TCK)
waited=0
while [ $waited -lt 120 ] && [ $(awk '{print $14 + $15}' /proc/$game/stat) -lt $((BOOT_CPU * ticks)) ]; do
    sleep 1
    waited=$((waited + 1))
done
xdotool mousemove --window "$window" 127 291 click 1
sleep 2
for size in "1 1" "20000 100" "100 20000" "1 20000" "20000 1" "64 64" "540 960"; do
    xdotool windowsize "$window" $size
    sleep 1
done
sleep 1
xdotool mousemove --window "$window" 438 628 click 1
sleep 1
xdotool key --window "$window" Escape
sleep 1
kill -TERM $game
wait $game
echo "status $?"
"""


def run(soak):
    Stage(soak).run()
