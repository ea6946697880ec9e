# The inventory maker against vessa-backend, for a player who has raced no level yet: the record keeps the first
# level open, as every new player has it, and nothing is missing below it.

servers=()
trap 'kill "${servers[@]}" 2>/dev/null || true' EXIT

# The server knows the player and their races, each of the level's own version.
mkdir -p store data
python3 - "$(dirname "$(realpath "$(command -v vessa-drive)")")/assets/Settings/LevelSettingsData.json" <<'PY'
import json, re, sys
levels = json.loads(re.sub(r"//.*", "", open(sys.argv[1]).read()))["levels"]
version = {level["levelID"]: level["levelVersion"] for level in levels}
races = [{"Id": i + 1, "UserGUID": "guid-1", "Race": {"Id": i + 1, "UserName": "Ann", "Track": track,
          "TrackVersion": version[track], "Time": 20000, "RaceStatus": 0}}
         for i, track in enumerate([])]
user = {"GameCenterId": "", "GUID": "guid-1", "InstallID": "install-1", "PlayerName": "Ann", "AppVersion": "2.0.0",
        "Segment": 0, "Inventory": ""}
json.dump({"nextRaceId": 1, "users": [user], "races": races, "progress": []}, open("store/backend.json", "w"))
PY
echo '{"UserGUID": "guid-1", "UserInstallID": "install-1", "UserRemoteInstallID": "install-1", "UserPlayerName": "Ann"}' \
    >data/settings.json

vessa-backend --port 0 --data store >port &
servers+=($!)
for _ in $(seq 50); do [[ -s port ]] && break; sleep 0.1; done

vessa-drive --data-dir data --scene InventoryMaker --backend "http://127.0.0.1:$(head -1 port)" <<'EOF_'
wait 0.2
tap "From this install's credentials"
tap "Generate"
until visible "Missing levels: 0" 150
until visible "Last Unlocked: Level 1" 1
screenshot done.png
EOF_
