#!/usr/bin/env python3
"""Runs the soak stages: long, hostile runs of the real game that look for crashes, hangs and lost saves.

Every tools/soak/stage_*.py is a stage with a `run(soak)` function; it raises `Failure` (or any exception) to fail.
`--short` asks each stage for the quick form that CI runs on every change.
"""
import argparse
import concurrent.futures
import importlib.util
import os
import random
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent


class Failure(Exception):
    """A stage found a fault."""


class Soak:
    """What every stage is given: where the programs are, how long to run, and a place for scratch files."""

    def __init__(self, preset, short, scratch, jobs=3, seed=None):
        self.root = ROOT
        self.build = ROOT / "build" / preset
        self.short = short
        self.scratch = scratch
        # How many programs a stage may run at once.
        self.jobs = jobs
        # A stage draws its random moments from this, so that a failing run can be repeated with --seed.
        self.seed = seed if seed is not None else random.randrange(1 << 32)
        self.random = random.Random(self.seed)

    def program(self, name):
        path = self.build / name
        if not path.exists():
            raise Failure(f"{path} is not built")
        return path

    def log(self, text):
        print(f"  {text}", flush=True)

    def headless(self):
        """The environment for the real game without a screen or a sound device."""
        environment = dict(os.environ)
        environment.update(SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy", ALSOFT_DRIVERS="null")
        return environment

    def parallel(self, work, items):
        """`work(item)` for every item on `jobs` threads; the results in the items' order. The first fault is raised."""
        with concurrent.futures.ThreadPoolExecutor(self.jobs) as pool:
            return list(pool.map(work, items))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--preset", default="dev")
    parser.add_argument("--short", action="store_true")
    parser.add_argument("--jobs", type=int, default=3, help="programs that a stage may run at once")
    parser.add_argument("--seed", type=int, help="repeats the random choices of an earlier run")
    parser.add_argument("stages", nargs="*", help="names of stages to run (default: all)")
    options = parser.parse_args()

    import tempfile

    failed = []
    stages = sorted((ROOT / "tools" / "soak").glob("stage_*.py"))
    for path in stages:
        name = path.stem.removeprefix("stage_")
        if options.stages and name not in options.stages:
            continue
        loader = importlib.util.spec_from_file_location(path.stem, path)
        module = importlib.util.module_from_spec(loader)
        loader.loader.exec_module(module)
        print(f"soak {name}", flush=True)
        started = time.monotonic()
        with tempfile.TemporaryDirectory(prefix=f"soak-{name}-") as scratch:
            try:
                soak = Soak(options.preset, options.short, Path(scratch), options.jobs, options.seed)
                print(f"  seed {soak.seed}", flush=True)
                module.run(soak)
                print(f"soak {name}: passed in {time.monotonic() - started:.0f} s", flush=True)
            except Exception as error:  # noqa: BLE001 - every fault of a stage is reported the same way
                print(f"soak {name}: FAILED: {error}", flush=True)
                failed.append(name)
    if failed:
        print(f"soak failed: {', '.join(failed)}")
        return 1
    return 0


if __name__ == "__main__":
    sys.modules.setdefault("soak", sys.modules[__name__])
    sys.exit(main())
