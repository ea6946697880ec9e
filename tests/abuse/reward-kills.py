#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments of the flows that pay rewards away from a level's finish, and checks
at each next start that nothing shown to the player as won is gone and nothing is paid twice.

    reward-kills.py [--count N] [--seed N] [--flow NAME]...      (vessa-drive on the path)

Each round takes one flow on a new save: a tournament race with its board, a worlds pack torn and dealt, a mode
played from the cards tab to its finish, a pro set skipped through and collected in the missions' window, a season's
milestones collected, two trials runs with the milestone they reach claimed, or a road trip's end collected. The
flow's script prints the status at each moment that shows something won. The game is fed the script a line at a
time and killed just after a line chosen at random, while it waits for the next, or some time into that line, or at
any moment from its start. The next start is read as it reaches home: it must hold all that the last printed status
showed as won (a race's board counts as continued, so its pay is added), and no more than the next moment of the
flow could add. Home is then gone through as a player would, and a start after that must read the same: a reward
paid at the start is paid once.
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
       "missionsProMade", "seasonMilestones", "roadTripsDone", "trialTokens", "trialMilestone",
       "level")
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
        # The set is drawn as the window opens; each skip is stored with the set, its mission done and its ticket spent.
        "next": [{"rvTickets": (-3, 0), "missionsProMade": (0, 1)}, dict(ANY_PAY, rvTickets=(-3, 13), missionsProMade=(0, 1)), {}],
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
    "trials": {
        "first": ["--level", "13", "--coins", "1000", "--remote", "DailyTrialsRetest=4"],
        "every": ["--remote", "DailyTrialsRetest=4"],
        "script": """until state StateMenu 30
until tappable Play 10
status
tap HomeTabBar/Cards
until visible ScreenGameModesHome 3
until carousel == "settled" 3
turn-carousel PortalRun
tap ScreenGameModesHome/Play
until state StateGamePortals 5
pilot portals 8 400
pilot 60
until state StateMenu 15
status
until visible ScreenGameModesHome 5
until carousel == "settled" 3
tap ScreenGameModesHome/Play
until state StateGamePortals 5
pilot portals 8 400
pilot 60
until state StateMenu 15
status
until tappable ScreenDailyTrialsCollect/Claim 5
tap ScreenDailyTrialsCollect/Claim
status
until visible ScreenWorldsOpenPack 10
proceed
status
""",
        # A run's price is spent as it starts and stored with its result, which pays 1000 tokens as it shows; the
        # milestone's claim pays a pack, opened at once.
        "next": [{"coins": (-1000, 0), "trialTokens": (0, 1000)}, {"coins": (-1000, 0), "trialTokens": (0, 1000)},
                 dict(ANY_PAY, trialMilestone=(0, 1), packsOpened=(0, 1), cards=(0, 4), worlds=(0, 1)),
                 dict(ANY_PAY, packsOpened=(0, 1), cards=(0, 4), worlds=(0, 1)), {}],
    },
    "roadtrip": {
        "first": ["--now", "2027-07-15T12:00:00Z", "--level", "6", "--events", "--road-trip-items", "30"],
        "every": ["--now", "2027-07-15T12:00:00Z", "--events"],
        "script": """until tappable RoadTripScreenRewards/Collect 8
status
tap RoadTripScreenRewards/Collect
status
until state StateBallsProgression 5
status
""",
        # The trip's end pays its ball, selected.
        "next": [dict(ANY_PAY, roadTripsDone=(0, 1)), {}, {}],
    },
}


def statuses(text):
    # A line cut short by the kill was never shown whole.
    return [json.loads(line) for line in text.splitlines(keepends=True) if line.startswith("{") and line.endswith("}\n")]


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


def check(round_, flow, before, index, after, kill):
    """`after` must hold all of `before` and at most what the flow's next moment adds."""
    expected = settled(before, flow, index)
    now = won(after)
    may_add = FLOWS[flow]["next"][index]
    for key in WON:
        low, high = (expected[key] + add for add in may_add.get(key, (0, 0)))
        if not low <= now[key] <= high:
            sys.exit(f"round {round_} ({flow}, killed {kill}): {key} is {now[key]} at the next start, where the last status shown "
                     f"read {before[key]} and the game may only have reached {low}..{high}:\n{expected}\n{now}")
    if now["ball"] != expected["ball"] and flow not in ("pack", "season", "roadtrip", "trials"):
        sys.exit(f"round {round_} ({flow}, killed {kill}): the ball is {now['ball']}, where it was {expected['ball']}")
    if before["boardPlace"] < after["boardPlace"] and not (flow == "race" and index == 0):
        sys.exit(f"round {round_} ({flow}, killed {kill}): the board place fell from {before['boardPlace']} to {after['boardPlace']}")


def wait_for_statuses(game, log_path, count):
    """Until the game has printed `count` statuses into the file `log_path`, and is waiting for its next line; false if it
    ended first."""
    while game.poll() is None:
        # Read through a file of its own: the game writes at the offset of the one it was given.
        if len(statuses(log_path.read_text(errors="replace"))) >= count:
            return True
        time.sleep(0.005)
    return False


def run_flow(folder, name, seed, kill=None):
    """Plays the flow on a new save to its end, or killed as `kill` says: `("after", N)` kills the game as it has
    played the script's first N lines and waits, still, for the next; `("during", N, S)` kills it S seconds into
    the Nth line, or after it when it is done sooner; `("time", S)` kills it S seconds after it starts. Gives the first
    start's home, the statuses printed and the seconds it ran."""
    flow = FLOWS[name]
    data = Path(folder) / "data"
    # The save is made on its own first, so that the kill lands in the flow rather than in the making.
    base = start(data, flow["first"], HOME, seed)[-1]
    log_path = Path(folder) / "run.log"
    log = open(log_path, "w+b")
    lines = flow["script"].splitlines(keepends=True)
    began = time.monotonic()
    game = subprocess.Popen(["stdbuf", "-oL", "vessa-drive", "--data-dir", str(data), "--seed", str(seed + 1),
                             *flow["every"]], stdin=subprocess.PIPE, stdout=log, stderr=subprocess.STDOUT)

    def feed(text):
        game.stdin.write(text.encode())
        game.stdin.flush()

    # A status of its own, which the statuses of the flow leave out, shows when the game has played the lines before
    # it: the game stands still while it waits for a line.
    sync = None
    if kill is None or kill[0] == "time":
        feed(flow["script"])
        if kill is None:
            game.stdin.close()
        try:
            game.wait(timeout=kill and kill[1])
        except subprocess.TimeoutExpired:
            pass
    else:
        before = lines[: kill[1] - 1]
        shown_before = sum(line.strip() == "status" for line in before)
        feed("".join(before) + "status\n")
        if wait_for_statuses(game, log_path, shown_before + 1):
            sync = shown_before
            feed(lines[kill[1] - 1])
            if kill[0] == "after":
                feed("status\n")
                wait_for_statuses(game, log_path, shown_before + 2 + (lines[kill[1] - 1].strip() == "status"))
            else:
                time.sleep(kill[2])
    ran_out = game.poll() is not None
    game.kill()
    game.wait()
    seconds = time.monotonic() - began
    if kill:
        game.stdin.close()
    log.seek(0)
    text = log.read().decode(errors="replace")
    # A game fed part of its script ends only by the kill; one fed all of it, by the kill or at the script's end.
    if kill is None and game.returncode != 0 or kill and kill[0] != "time" and ran_out or \
            kill and kill[0] == "time" and game.returncode not in (0, -9):
        sys.exit(f"the flow {name} failed{' before its kill' if kill else ''}:\n{text[-3000:]}")
    shown = statuses(text)
    if sync is not None:
        # The flow's own: those before the first sync, and the one the last line printed, if it is a status.
        shown = shown[:sync] + [status for status in shown[sync + 1: sync + 2]
                                if lines[kill[1] - 1].strip() == "status"]
    return data, base, shown, seconds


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
    # For each flow, how many kills followed each of its statuses (the first: home), and how many came before home.
    found = {name: [0] * (len(FLOWS[name]["next"]) + 1) for name in names}
    for round_ in range(arguments.count):
        name = rng.choice(names)
        every = FLOWS[name]["every"]
        lines = len(FLOWS[name]["script"].splitlines())
        # Most kills come just after a command of the flow or in the middle of one, some at any moment from the start.
        line = rng.randint(1, lines)
        kill = rng.choice([("after", line), ("during", line, rng.choice([rng.uniform(0.0, 0.01), rng.uniform(0.0, 0.4)])),
                           ("time", rng.uniform(0.0, lengths[name]))])
        with tempfile.TemporaryDirectory(prefix="reward-kills-") as folder:
            data, base, shown, _ = run_flow(folder, name, rng.randrange(1 << 30), kill)
            before, index = (shown[-1], len(shown) - 1) if shown else (base, 0)
            found[name][len(shown)] += 1
            first = start(data, every, HOME + "proceed 40\nstatus\n", round_)
            check(round_, name, before, index, first[0], kill)
            again = start(data, every, HOME, round_ + 1)
            for key in WON + SAME:
                if won(again[0])[key] != won(first[-1])[key]:
                    sys.exit(f"round {round_} ({name}, killed {kill}): {key} was {first[-1][key]} when the game was left, and is "
                             f"{again[0][key]} at the start after")
    flows = ", ".join(f"{name} {length:.1f} s" for name, length in lengths.items())
    print(f"{arguments.count} kills in {time.monotonic() - began:.0f} s (flows: {flows}); each next start held what "
          f"was shown as won and paid it once; kills by flow, before home and after each status in turn: {found}")


if __name__ == "__main__":
    main()
