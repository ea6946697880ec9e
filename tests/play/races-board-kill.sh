# Killed once the board after a race has shown, the next start still has every rival that the tab showed before it.
source "$(dirname "$0")/races-board.bash"
open_tab_first

mkfifo script
vessa-drive --data-dir data script >killed.txt 2>&1 &
game=$!
exec 3>script
cat >&3 <<'SCRIPT'
until state StateMenu 30
proceed 60
tap HomeTabBar/Races
until tappable Race 6
status
tap Race
until state StateGameRaces 10
pilot 120
until visible ScreenFinishRacesLeaderboard 20
wait 1
status
SCRIPT
for _ in $(seq 1200); do [[ $(grep -c '^{' killed.txt) -ge 2 ]] && break; sleep 0.05; done
kill -KILL "$game"
wait "$game" || true
exec 3>&-
[[ $(grep -c '^{' killed.txt) -ge 2 ]] || { cat killed.txt && exit 1; }
before=$(status_field killed.txt boardRivals 0)
all_in "$shown" "$before" || { echo "rivals lost before the race: $shown"; exit 1; }

vessa-drive --data-dir data >after-kill.txt <<'SCRIPT'
until state StateMenu 30
status
SCRIPT
all_in "$before" "$(status_field after-kill.txt storedRivals)" || { echo "rivals lost to the kill: $before"; exit 1; }
