# The inventory maker against vessa-backend: a server that knows the player Ann and her races on the given tracks,
# each at the level's own version and in 20 s, and the game's data signed in as her on this install. Sourced by the
# inventory maker's scripts; the server is stopped when the script ends.
# serve_player TRACK...

servers=()
trap 'kill "${servers[@]}" 2>/dev/null || true' EXIT

serve_player() {
    mkdir -p store data
    python3 - "$(dirname "$(realpath "$(command -v vessa-drive)")")/assets/Settings/LevelSettingsData.json" "$@" <<'PY'
import json, re, sys
levels = json.loads(re.sub(r"//.*", "", open(sys.argv[1]).read()))["levels"]
version = {level["levelID"]: level["levelVersion"] for level in levels}
tracks = [int(track) for track in sys.argv[2:]]
races = [{"Id": i + 1, "UserGUID": "guid-1", "Race": {"Id": i + 1, "UserName": "Ann", "Track": track,
          "TrackVersion": version[track], "Time": 20000, "RaceStatus": 0}}
         for i, track in enumerate(tracks)]
user = {"GameCenterId": "", "GUID": "guid-1", "InstallID": "install-1", "PlayerName": "Ann", "AppVersion": "2.0.0",
        "Segment": 0, "Inventory": ""}
json.dump({"nextRaceId": len(races) + 1, "users": [user], "races": races, "progress": []},
          open("store/backend.json", "w"))
PY
    echo '{"UserGUID": "guid-1", "UserInstallID": "install-1", "UserRemoteInstallID": "install-1", "UserPlayerName": "Ann"}' \
        >data/settings.json

    vessa-backend --port 0 --data store >port &
    servers+=($!)
    for _ in $(seq 50); do [[ -s port ]] && break; sleep 0.1; done
}
