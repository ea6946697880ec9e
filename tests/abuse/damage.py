#!/usr/bin/env python3
"""Damages every stored key and every file of a played save in turn, and starts the game on each: it must reach home
and start a level, or stop with one clear line that names the file; and what was not damaged must still be there.

    damage.py [--only TEXT] [--jobs N]      (vessa-drive on the path; works in the current folder)

The save is made by playing three levels, switching the sound off, opening the races tab and racing once, which keeps
the run as a file. Each key of the settings store is cut short, turned into garbage, given a value of the wrong type
and made huge; each file is cut short, filled with garbage, emptied, made huge or replaced by a folder.

The records of the game modes, the missions, the worlds collection, the tournament's board and the inventory's
tournament, road trip and season are damaged more finely, in the store and its backup alike: each as a whole (cut
short, of another type, null, bytes that are no UTF-8, lists nested 100000 deep, in the file or in the record's text),
and each of their fields (of the wrong type, null, below zero, past what an int holds). The game must name the record,
or the record and the field, in a warning, and keep everything else as an undamaged start of the same save keeps it.
"""

import argparse
import concurrent.futures
import hashlib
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
tap HomeTabBar/Races
until visible "OPPONENTS READY" 6
until boardOnPlace == true 10
wait 0.5
tap HomeTabBar/Home
until tappable Play 5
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
# The start that a finely damaged record is checked on: home, and what it stores on the way.
HOME = """until state StateMenu 60
proceed 60
status
"""
DEEP = 100000

# The second wave's records, and the inventory's fields that belong to it.
RECORDS = ("GAMEMODES_DATA", "MISSIONS_DATA", "WDSCOLL_DATA", "LeaderData", "UserInventory")
INVENTORY_FIELDS = ("tournamentPosition", "tournamentStars", "tournamentPositionTime", "tournamentEndTime",
                    "tournamentNumber", "lastRacesResults", "totalRacesPlayed", "roadTripsCompleted", "roadTrip",
                    "roadTripItemsCount", "roadTripCompletedMilestones", "roadTripDoublerEndTime", "roadTripJoinTime",
                    "season", "seasonCollectItemsCount", "seasonCompletedMilestones", "seasonDoublerEndTime",
                    "seasonJoinTime")
# Fields whose numbers below zero mean nothing (-1 is "none" elsewhere, and so is taken).
COUNTS = {
    "GAMEMODES_DATA": ("lastOption1", "lastOption2", "lastSelectedOption", "totalViews"),
    "MISSIONS_DATA": ("lastDailyYear", "lastDailyMonth", "lastDailyDay", "totalShownDaily", "totalCompletedDaily",
                      "totalCompletedPro"),
    "WDSCOLL_DATA": ("packsVariant", "lastWildcardPack", "openedPacksCount", "unopenedPacksCount",
                     "freeUnopenedPacksCount", "lastCardsPackClaimTime", "currentWorld"),
    "UserInventory": ("tournamentPosition", "tournamentStars", "tournamentPositionTime", "tournamentEndTime",
                      "tournamentNumber", "totalRacesPlayed", "roadTripItemsCount", "roadTripCompletedMilestones",
                      "roadTripDoublerEndTime", "roadTripJoinTime", "seasonCollectItemsCount",
                      "seasonCompletedMilestones", "seasonDoublerEndTime", "seasonJoinTime"),
}
# What else the game puts right when a field falls back: half a pair of modes dealt is no pair; a set of missions
# that is gone takes its flags and reward along; the inventory's tag and time of writing follow any change.
FOLLOWS = {
    ("GAMEMODES_DATA", "lastOption1"): ("lastOption2", "lastSelectedOption", "lastSelectedOptionPlayed"),
    ("GAMEMODES_DATA", "lastOption2"): ("lastOption1", "lastSelectedOption", "lastSelectedOptionPlayed"),
    ("MISSIONS_DATA", "missionsDaily"): ("shownCompletedMissionsDaily", "rewardsDaily"),
    ("MISSIONS_DATA", "missionsPro"): ("shownCompletedMissionsPro", "rewardsPro"),
}
# The board's rivals are four parallel lists: without one of them the others mean nothing, and the board is drawn anew.
RIVALS = ("positions", "names", "spheres", "stars")
FOLLOWS.update({("LeaderData", column): tuple(other for other in RIVALS if other != column) for column in RIVALS})
TAG = 32  # hexadecimal digits after the inventory's JSON
PERMA = json.loads((Path(__file__).resolve().parents[2] / "assets/Settings/Crypto.json").read_text())["permaString"]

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


def tagged(text):
    return text + hashlib.md5((text + PERMA).encode()).hexdigest()


def opened(key, text):
    """A record's JSON, without the inventory's tag."""
    return json.loads(text[:-TAG] if key == "UserInventory" else text)


def closed(key, record):
    text = json.dumps(record, separators=(",", ":"))
    return tagged(text) if key == "UserInventory" else text


def field_forms(record_key, field, value):
    """What one field of a record can turn into; each must fall back alone."""
    forms = {"null": None, "a text" if not isinstance(value, str) else "a number": "x" if not isinstance(value, str) else 7}
    if isinstance(value, bool) or isinstance(value, (list, dict)):
        return forms
    if isinstance(value, (int, float)):
        forms["past an int"] = 1e20
        if field in COUNTS.get(record_key, ()):
            forms["below zero"] = -1
    return forms


def record_forms(text):
    """What a record as a whole can turn into, as the file holds it: bytes to put in place of its value."""
    quoted = lambda inner: json.dumps(inner).encode()
    return {"cut short": quoted(text[: len(text) // 2]), "a number": b"7", "null": b"null",
            "not UTF-8": quoted(text[:5])[:-1] + b'\xff\xfe"', "nested in the file": b"[" * DEEP + b"]" * DEEP,
            "nested in its text": quoted("[" * DEEP + "]" * DEEP)}


def store_bytes(store, key, raw):
    """The store's file with the value of `key` replaced by these bytes."""
    marker = "@@damaged@@"
    return json.dumps(dict(store, **{key: marker})).encode().replace(json.dumps(marker).encode(), raw)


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
    parser.add_argument("--jobs", type=int, default=3, help="starts of the game at once")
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

    def run_case(case, folder):
        name, key, damaged, file = case
        data = Path(folder)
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
                return f"{name}: stopped with\n    " + "\n    ".join(errors[-10:] or ["nothing"])
            return None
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
            return f"{name}: {lost} changed and the damaged file was not kept"
        if lost and file is None:
            return f"{name}: {', '.join(lost)} changed: {after} against {expected}"
        return None

    # The finer cases start home on the damaged save and compare what it then stores with an undamaged start's.
    def home_store(data):
        result = subprocess.run(["vessa-drive", "--data-dir", str(data)], input=HOME, capture_output=True, text=True,
                                errors="replace", timeout=600)
        stored = json.loads((data / "settings.json").read_text()) if (data / "settings.json").exists() else {}
        return result, stored

    control_data = Path("control")
    shutil.rmtree(control_data, ignore_errors=True)
    shutil.copytree(sound, control_data)
    control_run, control = home_store(control_data)
    if control_run.returncode != 0:
        sys.exit(f"the undamaged save does not start:\n{control_run.stderr}")

    fine = []
    for key in RECORDS:
        if key not in stored:
            sys.exit(f"the save holds no {key}")
        for form, raw in record_forms(stored[key]).items():
            fine.append((f"record {key}: {form}", key, None, raw))
        record = opened(key, stored[key])
        for field in INVENTORY_FIELDS if key == "UserInventory" else record:
            for form, value in field_forms(key, field, record[field]).items():
                fine.append((f"record {key}, field {field}: {form}", key, field,
                             json.dumps(closed(key, dict(record, **{field: value}))).encode()))

    def run_fine(case, folder):
        name, key, field, raw = case
        data = Path(folder)
        shutil.rmtree(data, ignore_errors=True)
        shutil.copytree(sound, data)
        for copy in ("settings.json", "settings.backup.json"):
            (data / copy).write_bytes(store_bytes(json.loads((sound / copy).read_text()), key, raw))
        result, after = home_store(data)
        if result.returncode != 0:
            return f"{name}: stopped with\n    " + "\n    ".join(result.stderr.splitlines()[-10:] or ["nothing"])
        warned = [line for line in result.stderr.splitlines() if key in line and (field is None or field in line)]
        if not warned:
            return f"{name}: no warning names {key}" + (f" and {field}" if field else "")
        # Every other key, and every other field of the record, is as the undamaged start left it.
        others = [other for other in control if other != key and after.get(other) != control[other]]
        if field is not None and key in after:
            before, now = opened(key, control[key]), opened(key, after[key])
            follows = FOLLOWS.get((key, field), ()) + ("modified",)
            others += [f"{key}.{member}" for member in before
                       if member != field and member not in follows and now.get(member) != before[member]]
        return f"{name}: {', '.join(others)} changed as well" if others else None

    every = [(case, run_case) for case in cases if arguments.only in case[0]]
    every += [(case, run_fine) for case in fine if arguments.only in case[0]]
    with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        futures = [pool.submit(check, case, f"damaged-{index}") for index, (case, check) in enumerate(every)]
        failures = [failure for future in futures if (failure := future.result())]
    for index in range(len(every)):
        shutil.rmtree(f"damaged-{index}", ignore_errors=True)
    print(f"{len(every)} damaged saves, {len(failures)} failed")
    for failure in failures:
        print(failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
