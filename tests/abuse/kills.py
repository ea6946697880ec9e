#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments of a real run, over and over on one data folder, and checks that
each next start works and holds everything up to the last return home: the level, coins, keys, the ball and the
sound settings.

    kills.py [--count N] [--seed N] [--data DIR]      (vessa-drive on the path)

A run plays level after level as a player would, switching music or sound in the pause screen now and then, and
prints the status each time home is idle again. The last such status before a kill is what the next start must
show, or the one after it: the kill may land after the game got home but before it said so. The next start is read
as it reaches home, before anything is collected there; a window that home opens on its own, as the missions' with a
set finished just before the kill, is then gone through as a player would, and what that pays counts from there on.
"""

import argparse
import json
import random
import subprocess
import sys
import time
from pathlib import Path

KEPT = ("level", "coins", "keys", "ball", "music", "sound")
CHECK = "until state StateMenu 30\nstatus\nproceed 30\nstatus\n"


def run_script(levels, rng):
    lines = ["until state StateMenu 30", "until tappable Play 10", "status"]
    for _ in range(levels):
        lines += ["play", "pilot 2"]
        if rng.random() < 0.5:
            lines += ["tap PauseButton", "wait 0.5", f"tap {rng.choice(['Music', 'Sound'])}", "tap Resume"]
        lines += ["pilot", "proceed", "status"]
    return "\n".join(lines) + "\n"


def statuses(text):
    found = []
    for line in text.splitlines():
        if line.startswith("{"):
            status = json.loads(line)
            if status.get("state") == "StateMenu":
                found.append({key: status[key] for key in KEPT})
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--count", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--data", default="kills-data")
    arguments = parser.parse_args()
    rng = random.Random(arguments.seed)
    data = Path(arguments.data)
    home = None  # the last home that the game showed
    later = []  # homes shown after it by a run that was killed before its status could be read back
    for kill in range(arguments.count):
        script = Path(f"run-{kill % 2}.play")
        script.write_text(run_script(8, rng))
        log = open(f"run-{kill % 2}.log", "w+b")
        game = subprocess.Popen(["stdbuf", "-oL", "vessa-drive", "--data-dir", str(data), "--seed",
                                 str(rng.randrange(1 << 30)), str(script)], stdout=log, stderr=subprocess.STDOUT)
        # Most kills land in a level or on the way home, some while the game is still starting.
        time.sleep(rng.choice([rng.uniform(0.0, 0.3), rng.uniform(0.2, 3.0)]))
        game.kill()
        game.wait()
        log.seek(0)
        shown = statuses(log.read().decode(errors="replace"))
        if shown:
            home = shown[-1]

        check = subprocess.run(["vessa-drive", "--data-dir", str(data), "--seed", str(kill)], input=CHECK,
                               capture_output=True, text=True)
        after = statuses(check.stdout)
        if check.returncode != 0 or not after:
            sys.exit(f"kill {kill}: the next start failed:\n{check.stdout}{check.stderr}")
        if home is not None and after[0] != home:
            # The game may have reached home once more just before the kill.
            if not (after[0]["level"] == home["level"] + 1 and after[0]["coins"] >= home["coins"]):
                sys.exit(f"kill {kill}: the last home had {home}, the next start has {after[0]}")
        home = after[-1]
    print(f"{arguments.count} kills, each next start held the last home: {home}")


if __name__ == "__main__":
    main()
