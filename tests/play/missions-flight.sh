# A mission finished during a run flies the missions' button in from the right edge with its check, and out again.

vessa-drive --data-dir data --level 7 <<'SCRIPT'
until state StateMenu
expect missionsDaily == "PICK UP COINS 0 / 50"
SCRIPT

# One coin short of the goal.
python3 - data/settings.json <<'PYTHON'
import json, sys
path = sys.argv[1]
settings = json.load(open(path))
missions = json.loads(settings["MISSIONS_DATA"])
missions["missionsDaily"][1]["progress"] = 49.0
settings["MISSIONS_DATA"] = json.dumps(missions)
json.dump(settings, open(path, "w"))
PYTHON

vessa-drive --data-dir data <<'SCRIPT'
until state StateMenu
play
until hidden ButtonMissions 3
pilot 2
expect state == StateGame
expect missionsDaily != "PICK UP COINS 49 / 50"
expect visible == ButtonMissions
screenshot flight.png
expect tappable != ButtonMissions
until hidden ButtonMissions 5
pilot
proceed
expect visible == ButtonMissions
SCRIPT
