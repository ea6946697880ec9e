#!/usr/bin/env python3
"""Damages every stored key and every file of a played save in turn, and starts the game on each: it must reach home
and start a level, or stop with one clear line that names the file; and what was not damaged must still be there.

    damage.py [--only TEXT]      (vessa-drive on the path; works in the current folder)

The save is made by playing three levels, switching the sound off and racing once, which keeps the run as a file. Each key of the settings store is cut short,
turned into garbage, given a value of the wrong type and made huge; each file is cut short, filled with garbage,
emptied, made huge or replaced by a folder.
"""

import argparse
import json
import shutil
import subprocess
import sys
from pathlib import Path

KEPT = ("level", "coins", "keys", "ball", "sound")
MAKE = """until state StateMenu 30
play
pilot 2
tap PauseButton
wait 0.5
tap Sound
tap Resume
pilot
proceed
play
pilot
proceed
play
pilot
proceed
"""
CHECK = """until state StateMenu 60
proceed 60
status
play 30
expect state == StateGame
pilot 3
"""
# A race on the first track, whose run the data folder keeps; and the check of a damaged run: the next race on that
# track drops it and races ten built-in ghosts.
RACE = """until state StateMenu 30
play
pilot 90
until visible ScreenFinishRace 10
proceed
"""
RACE_CHECK = """until state StateMenu 60
proceed 60
status
play 30
expect state == StateGameRL
wait 0.5
expect ownGhosts == 0
expect ghosts == 10
pilot 3
"""
RACE_OPTIONS = ["--mode", "StateGameRL", "--race-level", "0"]
HUGE = 16 << 20  # bytes

GARBAGE = "\u0000\u00ff{\"]}\\x\ufffd" * 4


def key_forms(value):
    """What a key's value can turn into: cut short, garbage, of another type, huge."""
    text = value if isinstance(value, str) else json.dumps(value)
    forms = {"cut short": text[: len(text) // 2], "garbage": GARBAGE, "empty": "", "null": None, "a list": [1],
             "an object": {"x": 1}, "huge text": "9" * HUGE, "huge number": 1e308, "negative": -2**63}
    forms["a number" if isinstance(value, str) else "a text"] = 7 if isinstance(value, str) else "x"
    return forms


def file_forms(content):
    return {"cut short": content[: len(content) // 2], "garbage": bytes(range(256)) * 8, "empty": b"",
            "huge": b"[" * HUGE, "a folder": None}


def status_of(output):
    lines = [line for line in output.splitlines() if line.startswith("{")]
    return {key: json.loads(lines[-1])[key] for key in KEPT} if lines else None


def start(data, race=False):
    return subprocess.run(["vessa-drive", "--data-dir", str(data)] + (RACE_OPTIONS if race else []),
                          input=RACE_CHECK if race else CHECK, capture_output=True, text=True, errors="replace",
                          timeout=600)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--only", default="", help="runs only the cases whose names hold this")
    arguments = parser.parse_args()

    sound = Path("sound-save")
    shutil.rmtree(sound, ignore_errors=True)
    made = subprocess.run(["vessa-drive", "--data-dir", str(sound), "--level", "12", "--coins", "4321", "--keys", "1"],
                          input=MAKE, capture_output=True, text=True)
    if made.returncode == 0:
        made = subprocess.run(["vessa-drive", "--data-dir", str(sound)] + RACE_OPTIONS, input=RACE,
                              capture_output=True, text=True)
    if made.returncode != 0:
        sys.exit(f"the save could not be made:\n{made.stdout}{made.stderr}")
    stored = json.loads((sound / "settings.json").read_text())
    expected = status_of(start(sound).stdout)
    # The store keeps what it was given; a check start writes nothing that the cases below look at.
    stored = json.loads((sound / "settings.json").read_text())

    cases = []
    for key, value in stored.items():
        for form, damaged in key_forms(value).items():
            cases.append((f"key {key}: {form}", key, damaged, None))
    for file in sorted(str(path.relative_to(sound)) for path in sound.rglob("*") if path.is_file()):
        for form, damaged in file_forms((sound / file).read_bytes()).items():
            cases.append((f"file {file}: {form}", None, damaged, file))

    failures = []
    for name, key, damaged, file in cases:
        if arguments.only not in name:
            continue
        data = Path("damaged")
        shutil.rmtree(data, ignore_errors=True)
        shutil.copytree(sound, data)
        if key is not None:
            # As if the game had written it so: the backup holds it too.
            for copy in ("settings.json", "settings.backup.json"):
                store = json.loads((sound / copy).read_text())
                store[key] = damaged
                (data / copy).write_text(json.dumps(store))
        elif damaged is None:
            (data / file).unlink()
            (data / file).mkdir()
        else:
            (data / file).write_bytes(damaged)

        result = start(data, race=file is not None and file.startswith("GameRecordings"))
        errors = [line for line in result.stderr.splitlines() if line.strip()]
        if result.returncode != 0:
            # Stopping is allowed, with one clear line that names what stopped it.
            if len(errors) != 1 or (file or "settings.json") not in errors[0]:
                failures.append(f"{name}: stopped with\n    " + "\n    ".join(errors[-10:] or ["nothing"]))
            continue
        after = status_of(result.stdout)
        lost = [field for field in KEPT if after[field] != expected[field]]
        # A damaged record of the player's progress falls back to the defaults, and the damaged text is kept aside.
        if lost and key == "UserInventory":
            kept = "UserInventory.unread" in json.loads((data / "settings.json").read_text())
            kept = kept or any(data.glob("settings.json.damaged-*"))
            lost = [] if kept else ["UserInventory, which was not kept"]
        if lost and key == "StoredSoundData":
            lost = [field for field in lost if field != "sound"]
        if lost and file in ("settings.json", "settings.backup.json") and not list(data.glob(f"{file}.damaged-*")):
            failures.append(f"{name}: {lost} changed and the damaged file was not kept")
        elif lost and file is None:
            failures.append(f"{name}: {', '.join(lost)} changed: {after} against {expected}")
    print(f"{len(cases)} damaged saves, {len(failures)} failed")
    for failure in failures:
        print(failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
