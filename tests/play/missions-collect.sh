# A daily set found complete opens the missions' window as home comes up, with the checks of the missions done since
# the last look; its Collect pays the set's coins and tickets and leaves no set until the next day, and the payment
# is kept when the game starts again. At the same level a finished set no longer opens the window by itself; at the
# next it does, and Play is reached past it as a player would, collecting it.

vessa-drive --data-dir data --level 7 --coins 1000 <<'SCRIPT'
until state StateMenu
until tappable ButtonMissions
expect missionsDaily == "PICK UP COINS 0 / 50"
SCRIPT

# The set is finished as play would finish it, short of the window having shown it.
finish_set() {
    python3 - data/settings.json "$1" <<'PYTHON'
import json, sys
path, kept = sys.argv[1], sys.argv[2]
settings = json.load(open(path))
missions = json.loads(settings["MISSIONS_DATA"])
if kept == "keep":
    open("finished.json", "w").write(settings["MISSIONS_DATA"])
else:
    kept = json.loads(open("finished.json").read())
    missions["missionsDaily"], missions["rewardsDaily"] = kept["missionsDaily"], kept["rewardsDaily"]
    missions["shownCompletedMissionsDaily"] = [False] * 3
for mission in missions["missionsDaily"]:
    mission["progress"] = mission["goal"]
    mission["completeEventFired"] = True
settings["MISSIONS_DATA"] = json.dumps(missions)
json.dump(settings, open(path, "w"))
PYTHON
}
finish_set keep

vessa-drive --data-dir data <<'SCRIPT'
until state StateMenu
until visible ScreenMissions
expect tappable != Collect
until tappable Collect 10
screenshot complete.png
expect coins == 1000
expect tickets == 0
tap Collect
expect coins == 1500
expect tickets == 9
expect missionsDailyDone == 1
expect missionsDaily != "PICK UP COINS 50 / 50 done"
until visible Daily/NoMissions
tap Window/Close
until hidden ScreenMissions
until tappable Play
SCRIPT

vessa-drive --data-dir data <<'SCRIPT'
until state StateMenu
until tappable Play
wait 2
expect visible != ScreenMissions
expect coins == 1500
expect missionsDailyDone == 1
SCRIPT

finish_set again
vessa-drive --data-dir data <<'SCRIPT'
until state StateMenu
until tappable Play
wait 2
expect visible != ScreenMissions
expect missionsDaily == "PICK UP COINS 50 / 50 done"
SCRIPT

vessa-drive --data-dir data --level 8 <<'SCRIPT'
until state StateMenu
until visible ScreenMissions
play
expect missionsDailyDone == 2
expect coins == 2000
SCRIPT

grep '"Resources"' data/analytics.jsonl | grep -q '"source":"MissionsCompleted_Daily","virtualCurrencyAmount":9' ||
    { echo "no tickets earned from the missions in analytics.jsonl"; exit 1; }
