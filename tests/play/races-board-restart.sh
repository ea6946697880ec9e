# The races tab's rivals outlast the game. Each rival is [position, name index, ball, stars]. Opened, left and opened
# again on the same data, the tab shows the same rivals where they were; across a race, its board and a trip to the
# background, the next start reads back the board as it was left, holding every rival met before the race; and killed
# once the board after a race has shown, the next start still has them all.
status_field() {  # FILE FIELD [NTH]: the field of the NTH status line of FILE (the last by default)
    python3 - "$@" <<'PY'
import json, sys
lines = [line for line in open(sys.argv[1]) if line.startswith("{")]
print(json.dumps(json.loads(lines[int(sys.argv[3]) if len(sys.argv) > 3 else -1])[sys.argv[2]]))
PY
}
# Whether every rival of the first list, by name and ball, is somewhere in the second.
all_in() {
    python3 - "$1" "$2" <<'PY'
import json, sys
first, second = ([(r[1], r[2]) for r in json.loads(text)] for text in sys.argv[1:3])
sys.exit(0 if first and all(second.count(r) >= first.count(r) for r in set(first)) else 1)
PY
}
same() { [[ "$1" == "$2" ]] || { echo "expected $1"; echo "     got $2"; exit 1; }; }

vessa-drive --data-dir data --level 21 --tickets 40 --popups-seen >first.txt <<'SCRIPT'
until state StateMenu
until tappable Play 5
expect storedRivals == null
tap HomeTabBar/Races
until visible "OPPONENTS READY" 4
until boardOnPlace == true 8
wait 0.5
status
SCRIPT
shown=$(status_field first.txt boardRivals)
same "$shown" "$(status_field first.txt storedRivals)"

vessa-drive --data-dir data >again.txt <<'SCRIPT'
until state StateMenu
until tappable Play 5
status
tap HomeTabBar/Races
until visible "OPPONENTS READY" 4
until boardOnPlace == true 8
wait 0.5
status
SCRIPT
same "$shown" "$(status_field again.txt storedRivals 0)"
same "$shown" "$(status_field again.txt boardRivals)"

# A race from the tab, its board, and a trip to the background from there.
vessa-drive --data-dir data >race.txt <<'SCRIPT'
until state StateMenu
until tappable Play 5
tap HomeTabBar/Races
until tappable Race 6
tap Race
until state StateGameRaces 10
pilot 120
until visible ScreenFinishRacesLeaderboard 20
wait 2
background
wait 1
status
foreground
wait 0.5
status
SCRIPT
left=$(status_field race.txt boardRivals)
all_in "$shown" "$(status_field race.txt boardRivals 0)" || { echo "rivals lost at the board: $shown"; exit 1; }

vessa-drive --data-dir data >after-race.txt <<'SCRIPT'
until state StateMenu 30
status
SCRIPT
same "$left" "$(status_field after-race.txt storedRivals)"

# Killed on the board after a race.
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

vessa-drive --data-dir data >after-kill.txt <<'SCRIPT'
until state StateMenu 30
status
SCRIPT
all_in "$before" "$(status_field after-kill.txt storedRivals)" || { echo "rivals lost to the kill: $before"; exit 1; }
