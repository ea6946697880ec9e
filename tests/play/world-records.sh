# The world-record check against vessa-backend's seed of five fastest races, whose stated times stand 0, -0.25,
# +0.5, +1.5 and -3.5 s from what their recordings last: the first two are "OK", the others "NOT OK", and the file
# keeps the three disagreements, "!!!" past 1 s and "OMG" past 3 s.
server=
trap '[[ -n $server ]] && kill "$server" 2>/dev/null || true' EXIT
vessa-backend --port 0 --seed world-records >server.port &
server=$!
for _ in $(seq 50); do [[ -s server.port ]] && break; sleep 0.1; done
address=http://127.0.0.1:$(head -1 server.port)

vessa-drive --data-dir data --scene WorldRecords --backend "$address" <<'EOF_'
wait 0.2
tap "CHECK WORLD RECORDS"
until worldRecordsChecking == false 60
until visible "CHECK AGAIN" 1
expect worldRecordsVerdicts == "OK"
expect worldRecordsVerdicts == "NOT OK"
screenshot world-records.png
expect errors == 0
EOF_

output=data/WorldRecords/world_records_test.txt
expected=$(printf '3\t1\t50.500\t50.000\t0.500\t[NOT OK] \n4\t1\t51.500\t50.000\t1.500\t[NOT OK]\t!!! \n5\t1\t46.500\t50.000\t-3.500\t[NOT OK]\t!!!\tOMG ')
[[ $(cat "$output") == "$expected" ]] || { echo "The check wrote:" >&2 && cat "$output" >&2 && exit 1; }

echo "The world records were checked"
