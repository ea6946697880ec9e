# A race of vessa-backend's seed replayed in the playtest: its id stepped to in the panel, LOAD lays its level and runs
# its recording with the camera behind it, and PLAY starts the replay and the clock again. K then restarts the tester's
# ball on the race's level, as on any other.
server=
trap '[[ -n $server ]] && kill "$server" 2>/dev/null || true' EXIT
vessa-backend --port 0 --seed world-records >server.port &
server=$!
for _ in $(seq 50); do [[ -s server.port ]] && break; sleep 0.1; done
address=http://127.0.0.1:$(head -1 server.port)

vessa-drive --data-dir data --scene PlayARace --backend "$address" <<'EOF_'
until playtestState == "StateDebugGame" 5
until visible "RACE ID" 1
tap "ID +"
tap "ID +"
tap "LOAD"
until playtestLevel == "002_v01" 5
until playtestRecordingsShown == 1 5
wait 2
expect playtestRunTime > 1500
screenshot play-a-race.png
tap "PLAY"
wait 0.2
expect playtestRunTime < 500
expect playtestRecordingsShown == 1
key K
wait 0.3
expect playtestBallInPlay == true
expect playtestLevel == "002_v01"
expect errors == 0
EOF_
echo "The race was replayed"
