#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments of the flows that pay rewards away from a level's finish, and checks
at each next start that nothing shown to the player as won is gone and nothing is paid twice.

    reward-kills.py [--count N] [--seed N] [--flow NAME]...      (vessa-drive on the path)

Each round takes one flow on a new save: a tournament race with its board, a worlds pack torn and dealt, a mode
played from the cards tab to its finish, a pro set collected in the missions' window, or a season's milestones
collected. The flow's script prints the status at each moment that shows something won; the game is killed at a
random moment of it. The next start is read as it reaches home: it must hold all that the last printed status showed
as won (a race's board counts as continued, so its pay is added), and no more than the next moment of the flow could
add. Home is then gone through as a player would, and a start after that must read the same: a reward paid at the
start is paid once.
"""

import argparse
import json
import random
import subprocess
import sys
import tempfile
import time
from pathlib import Path

# The fields that a reward moves, and that nothing may take back; `boardPlace` only ever climbs (goes down).
WON = ("coins", "tickets", "rvTickets", "tournamentStars", "racesPlayed", "packsOpened", "cards", "worlds",
       "missionsProMade", "seasonMilestones", "trialTokens", "level")
SAME = ("ball",)

HOME = "until state StateMenu 30\nstatus\n"
# A race's pay by its place: coins, tickets and tournament stars.
RACE_PAY = {place: ((500, 10) if place <= 3 else (250, 6) if place <= 6 else (100, 3)) + (5 * max(1, 9 - place),)
            for place in range(1, 10)}

# Each flow: the options of its first start, the options of every start, its script, and for each status that the
# script prints, what the moments of the flow up to the next status may add to a field, as a range (a kill may land
# after such a moment and before its status is printed).
ANY_PAY = {"coins": (0, 100000), "tickets": (0, 100), "rvTickets": (0, 10)}
FLOWS = {
    "race": {
        "first": ["--level", "15", "--tickets", "20"],
        "every": [],
        "script": """until state StateMenu 30
status
enter race
pilot 120
until finishBoardShown > 0 20
status
until tappable Continue 20
tap Continue
status
until state StateMenu 20
status
""",
        # From the board on, the race is paid as if continued.
        "next": [{"racesPlayed": (0, 1), "tickets": (-10, 20), "coins": (0, 1000), "tournamentStars": (0, 80)}, {},
                 {}, {}],
    },
    "pack": {
        "first": ["--level", "4"],
        "every": [],
        "script": """until state StateMenu 30
status
play
pilot
until visible BonusBoxes 10
wait 0.4
tap Claim
until tappable Drop 20
tap Drop
until tappable Open 30
status
tap Open
status
wait 1
tap Open
status
until tappable Close 5
status
""",
        # The level before the pack is the campaign's: paid at its finish.
        "next": [dict(ANY_PAY, level=(0, 1), cards=(0, 4), packsOpened=(0, 1)), {"cards": (0, 4), "packsOpened": (0, 1)},
                 dict(ANY_PAY, worlds=(0, 1)), dict(ANY_PAY, worlds=(0, 1)), {}],
    },
    "mode": {
        "first": ["--level", "13"],
        "every": [],
        "script": """until state StateMenu 30
until tappable HomeTabBar/Cards 10
status
tap HomeTabBar/Cards
until tappable Play1 5
tap Play1
until state StateGameRL 5
pilot 90
until visible ScreenFinishRace 10
status
until state StateMenu 20
status
""",
        # The mode pays as its result shows.
        "next": [{"coins": (0, 100000)}, {}, {}],
    },
    "mission": {
        "first": ["--level", "20"],
        "every": [],
        "script": """until state StateMenu 30
status
until tappable ButtonMissions 10
tap ButtonMissions
until visible ScreenMissions
tap TabPro
until tappable SkipOne
tap SkipOne
until missionsProDone == 1
until tappable SkipOne
tap SkipOne
until missionsProDone == 2
until tappable SkipOne
tap SkipOne
until tappable Collect
status
tap Collect
status
""",
        # The skips' tickets are spent by the missions' own saves, which come with their progress or not at all.
        "next": [{"rvTickets": (-3, 0)}, dict(ANY_PAY, rvTickets=(-3, 13), missionsProMade=(0, 1)), {}],
    },
    "season": {
        "first": ["--level", "12", "--events", "--season-items", "100"],
        "every": ["--events"],
        "script": """until tappable SeasonScreenRewards/Collect 8
status
tap SeasonScreenRewards/Collect
status
until tappable SeasonScreenRewards/Collect 3
tap SeasonScreenRewards/Collect
status
until tappable SeasonScreenRewards/Collect 3
tap SeasonScreenRewards/Collect
status
""",
        "next": [{"coins": (0, 100000), "seasonMilestones": (0, 1)}, {"rvTickets": (0, 10), "seasonMilestones": (0, 1)},
                 {"seasonMilestones": (0, 1)}, {}],
    },
}


def statuses(text):
    return [json.loads(line) for line in text.splitlines() if line.startswith("{")]


def won(status):
    return {key: len(status[key]) if isinstance(status[key], list) else status[key] for key in WON + SAME}


def settled(status, flow, index):
    """What the status shows as the player's: a race's board is paid as if continued."""
    won_ = won(status)
    if flow == "race" and index == 1:
        coins, tickets, stars = RACE_PAY[status["raceFinishPlace"]]
        won_["coins"] += coins
        won_["tickets"] += tickets
        won_["tournamentStars"] += stars
    return won_


def start(data, options, script, seed):
    game = subprocess.run(["vessa-drive", "--data-dir", str(data), "--seed", str(seed), *options], input=script,
                          capture_output=True, text=True)
    shown = statuses(game.stdout)
    if game.returncode != 0 or not shown:
        raise RuntimeError(f"a start failed:\n{game.stdout[-3000:]}{game.stderr[-3000:]}")
    return shown


def check(round_, flow, before, index, after):
    """`after` must hold all of `before` and at most what the flow's next moment adds."""
    expected = settled(before, flow, index)
    now = won(after)
    may_add = FLOWS[flow]["next"][index]
    for key in WON:
        low, high = (expected[key] + add for add in may_add.get(key, (0, 0)))
        if not low <= now[key] <= high:
            sys.exit(f"round {round_} ({flow}): {key} is {now[key]} at the next start, where the last status shown "
                     f"read {before[key]} and the game may only have reached {low}..{high}:\n{expected}\n{now}")
    if now["ball"] != expected["ball"] and flow not in ("pack", "season"):
        sys.exit(f"round {round_} ({flow}): the ball is {now['ball']}, where it was {expected['ball']}")
    if before["boardPlace"] < after["boardPlace"] and not (flow == "race" and index == 0):
        sys.exit(f"round {round_} ({flow}): the board place fell from {before['boardPlace']} to {after['boardPlace']}")


def run_flow(folder, name, seed, kill_after=None):
    """Plays the flow on a new save, killed after `kill_after` seconds or to its end; gives the first start's home,
    the statuses printed and the seconds it ran."""
    flow = FLOWS[name]
    data = Path(folder) / "data"
    # The save is made on its own first, so that the kill lands in the flow rather than in the making.
    base = start(data, flow["first"], HOME, seed)[-1]
    log = open(Path(folder) / "run.log", "w+b")
    began = time.monotonic()
    game = subprocess.Popen(["stdbuf", "-oL", "vessa-drive", "--data-dir", str(data), "--seed", str(seed + 1),
                             *flow["every"]], stdin=subprocess.PIPE, stdout=log, stderr=subprocess.STDOUT)
    game.stdin.write(flow["script"].encode())
    game.stdin.close()
    try:
        game.wait(timeout=kill_after)
    except subprocess.TimeoutExpired:
        game.kill()
        game.wait()
    seconds = time.monotonic() - began
    log.seek(0)
    text = log.read().decode(errors="replace")
    if kill_after is None and game.returncode != 0:
        sys.exit(f"the flow {name} failed without a kill:\n{text[-3000:]}")
    return data, base, statuses(text), seconds


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--count", type=int, default=100)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--flow", action="append", choices=sorted(FLOWS), help="only these flows (all by default)")
    arguments = parser.parse_args()
    names = sorted(arguments.flow or FLOWS)
    rng = random.Random(arguments.seed)
    began = time.monotonic()
    # Each flow is played once to its end first: how long it runs tells where a kill can land.
    lengths = {}
    for name in names:
        with tempfile.TemporaryDirectory(prefix="reward-kills-") as folder:
            lengths[name] = run_flow(folder, name, rng.randrange(1 << 30))[3]
    found = {name: [0, 0] for name in names}  # kills, of which landed after a status was printed
    for round_ in range(arguments.count):
        name = rng.choice(names)
        every = FLOWS[name]["every"]
        with tempfile.TemporaryDirectory(prefix="reward-kills-") as folder:
            data, base, shown, _ = run_flow(folder, name, rng.randrange(1 << 30),
                                            rng.uniform(0.0, lengths[name]))
            before, index = (shown[-1], len(shown) - 1) if shown else (base, 0)
            found[name][0] += 1
            found[name][1] += bool(shown)
            first = start(data, every, HOME + "proceed 40\nstatus\n", round_)
            check(round_, name, before, index, first[0])
            again = start(data, every, HOME, round_ + 1)
            for key in WON + SAME:
                if won(again[0])[key] != won(first[-1])[key]:
                    sys.exit(f"round {round_} ({name}): {key} was {first[-1][key]} when the game was left, and is "
                             f"{again[0][key]} at the start after")
    flows = ", ".join(f"{name} {length:.1f} s" for name, length in lengths.items())
    print(f"{arguments.count} kills in {time.monotonic() - began:.0f} s (flows: {flows}); each next start held what "
          f"was shown as won and paid it once; by flow (kills, of which after a status): {found}")


if __name__ == "__main__":
    main()
