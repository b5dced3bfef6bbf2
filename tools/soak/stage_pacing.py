"""Plays the long pacing scripts, tests/play/*_long.play, which take too many minutes for `make test`.

They measure the economy, not the memory, so they play on the release build whichever build the other stages use: the
sanitizer build would take hours over the two weeks. The full form plays every script to its end, with its
expectations. The short form plays the first hour whole, and of a script of days (marked "# Day N") only the first
two, which must play through: the greedy buyer ends a run when a purchase keeps failing, and so does any error that
the game catches.
"""
from scripted import Playtest

from soak import Failure

SHORT_DAYS = 2
# The two weeks take about twelve minutes on a busy machine.
SECONDS_ALLOWED = 2400


def shortened(script):
    """The script up to the day after the short form's last."""
    marker = f"# Day {SHORT_DAYS + 1}"
    lines = script.splitlines(keepends=True)
    for index, line in enumerate(lines):
        if line.strip() == marker:
            return "".join(lines[:index])
    return script


def run(soak):
    program = soak.root / "build" / "release" / "playtest"
    if not program.exists():
        raise Failure(f"{program} is not built; make soak builds it")
    player = Playtest(soak, seconds_allowed=SECONDS_ALLOWED, program=program)
    scripts = sorted((soak.root / "tests" / "play").glob("*_long.play"))
    if not scripts:
        raise Failure("there is no tests/play/*_long.play")

    def play(path):
        script = path.read_text()
        if soak.short:
            script = shortened(script)
        data = soak.scratch / path.stem
        data.mkdir()
        outcome = player.play(script, data)
        reached = [line for line in outcome.output.splitlines() if line.startswith("reached ")]
        soak.log(f"{path.name}: {'played' if outcome.played else 'FAILED'} in {outcome.seconds:.0f} s"
                 + (f", last {reached[-1]}" if reached else ""))
        return path.name, outcome

    failed = [f"{name}: {outcome.message()}" for name, outcome in soak.parallel(play, scripts) if not outcome.played]
    if failed:
        raise Failure("; ".join(failed))
