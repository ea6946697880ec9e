# The backend's bench against vessa-backend: a race saved, read back and ranked, a missing race, the conflict that a new
# install id makes, a progress record queued before a restart and sent once, and servers that misbehave.

servers=()
trap 'kill "${servers[@]}" 2>/dev/null || true' EXIT
# Starts a server on a free port, with the options given, and sets $address to it.
serve() {
    local output=server-$((${#servers[@]} + 1)).port
    vessa-backend --port 0 "$@" >"$output" &
    servers+=($!)
    for _ in $(seq 50); do [[ -s $output ]] && break; sleep 0.1; done
    address=http://127.0.0.1:$(head -1 "$output")
}
stopLast() { kill "${servers[-1]}" && wait "${servers[-1]}" 2>/dev/null || true; }
count() { python3 -c "import json,sys; print(len(json.load(open('store/backend.json'))[sys.argv[1]]))" "$1"; }

serve --data store
vessa-drive --data-dir data --scene BackendTest --backend "$address" <<'EOF_'
wait 0.2
# The race's fields lie further down the panel.
drag 0.1 0.12 0.1 0.5 0.5
tap "none"
tap "Melon"
tap "Tier 1"
tap "Tier 3"
drag 0.1 0.5 0.1 0.12 0.5
tap "Save Race"
until visible "RaceId: 1" 5
tap "Get Race"
until visible "RaceData: this is the recording" 5
until visible "SphereModel: 3" 1
until visible "SphereTier: 3" 1
screenshot race.png
drag 0.1 0.12 0.1 0.5 0.5
tap "Time ms -"
tap "Time ms -"
drag 0.1 0.5 0.1 0.12 0.5
tap "Save Race"
until visible "RaceId: 2" 5
tap "Get Leaderboard"
until visible "RaceCount: 2" 5
expect errors == 0
until visible "UserTime: 8000" 1
screenshot leaderboard.png

tap "Race ID +"
tap "Race ID +"
tap "Get Race"
until visible "null (No race found on server)" 5

# Another device on the same account.
tap "From current"
tap "New Install ID"
tap "set custom credentials"
tap "Check Conflict"
until visible "ConflictType: 2" 5
until visible "Login: in conflict" 1
screenshot conflict.png
tap "None"
tap "DeviceChange"
tap "Solve Conflict"
until visible "Backend: working" 1
until visible "Backend: ready" 5
tap "Check Conflict"
until visible "ConflictType: 0" 5
until visible "Login: no conflict" 1

EOF_
[[ $(count races) == 2 ]] || { echo "the server holds $(count races) races, not 2" && exit 1; }

# Queued while no server is named, and sent once after a restart.
vessa-drive --data-dir data --scene BackendTest <<'EOF_'
wait 0.2
tap "Queue Progress"
until visible "Send queue (1)" 1
EOF_
[[ -f data/Progress/1 ]] || { echo "the queued record is not in its file" && ls data/Progress && exit 1; }
vessa-drive --data-dir data --scene BackendTest --backend "$address" <<'EOF_'
until visible "Send queue (1)" 1
tap "Send queue (1)"
until visible "Send queue (0)" 5
wait 40
EOF_
[[ $(count progress) == 1 ]] || { echo "the server received $(count progress) progress records, not 1" && exit 1; }
stopLast

# A server that never answers: the call ends with nothing within the time-out, not before.
serve --fault silent
vessa-drive --scene BackendTest --backend "$address" <<'EOF_'
wait 0.2
tap "Get Time"
wait 14
until hidden "null (no data)" 0.1
until visible "null (no data)" 2
EOF_
stopLast

# Status 500 gives no data, though the answer holds some.
serve --fault status500 --data failing
vessa-drive --scene BackendTest --backend "$address" <<'EOF_'
wait 0.2
tap "Save Race"
until visible "null (No race found on server)" 5
screenshot status500.png
EOF_
stopLast
! grep -qs '"Race"' failing/backend.json || { echo "a failed call was kept" && exit 1; }
