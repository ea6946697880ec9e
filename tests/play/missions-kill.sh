# Killed right after collecting a pro set, the game starts again with the reward paid and the next set drawn: neither
# lost nor to be collected twice.
mkfifo script
vessa-drive --data-dir data --level 20 script >out.txt 2>&1 &
game=$!
exec 3>script
cat >&3 <<'SCRIPT'
until state StateMenu
until tappable ButtonMissions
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
tap Collect
status
wait 100
SCRIPT
for _ in $(seq 600); do grep -q '^{' out.txt && break; sleep 0.05; done
kill -KILL "$game"
wait "$game" || true
exec 3>&-
grep -q '"coins":1010' out.txt || { cat out.txt && exit 1; }

vessa-drive --data-dir data <<'SCRIPT'
until state StateMenu
expect coins == 1010
expect rvTickets == 1
expect missionsProMade == 2
expect missionsProDone == 0
SCRIPT
