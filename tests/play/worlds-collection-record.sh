# What the worlds collection keeps. A record of the season before is started anew, and home brings its news at once;
# the pack of a first bonus level, opened at home, is kept with the cards it dealt.
mkdir -p season
printf '%s' '{"WDSCOLL_DATA":"{\"season\":1,\"initialized\":true,\"openedPacksCount\":9}"}' > season/settings.json
vessa-drive --data-dir season --level 6 <<'SCRIPT'
until state StateMenu
until tappable OK 5
expect visible == ScreenWorldsCollection
wait 0.5
screenshot new-season.png
tap OK
until tappable Close 3
expect packsOpened == 0
tap Close
until tappable Play 3
SCRIPT
# Seen once is enough.
vessa-drive --data-dir season <<'SCRIPT'
until state StateMenu
until tappable Play 3
wait 1
expect visible != ScreenWorldsCollection
SCRIPT

vessa-drive --data-dir first --level 4 <<'SCRIPT'
until state StateMenu
play
pilot
proceed
expect cards == 4
SCRIPT
python3 - first/settings.json <<'PY'
import json, sys
record = json.loads(json.load(open(sys.argv[1]))["WDSCOLL_DATA"])
cards = sum(world["cardsCount"] for world in record["worlds"])
assert record["openedPacksCount"] == 1 and record["unopenedPacksCount"] == 0, record
assert cards == 4, record
PY
