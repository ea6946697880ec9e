# Killed on the board after a tournament race, before CONTINUE, the game starts again with the race counted as
# continued: its pay in, its place kept and the races tab open on the board. The start after that pays nothing more.
mkfifo script
vessa-drive --data-dir data --level 15 --tickets 20 script >out.txt 2>&1 &
game=$!
exec 3>script
cat >&3 <<'SCRIPT'
until state StateMenu
enter race
pilot 120
until finishBoardShown > 0 20
status
wait 100
SCRIPT
for _ in $(seq 1200); do grep -q '^{' out.txt && break; sleep 0.05; done
kill -KILL "$game"
wait "$game" || true
exec 3>&-
grep -q '"finishBoard":"[0-9]' out.txt || { cat out.txt && exit 1; }

# What the board showed, and what continuing would have paid for its place.
read -r coins tickets place < <(python3 -c '
import json
board = [json.loads(line) for line in open("out.txt") if line.startswith("{")][-1]
place = board["raceFinishPlace"]
coins, tickets = (500, 10) if place <= 3 else (250, 6) if place <= 6 else (100, 3)
print(board["coins"] + coins, board["tickets"] + tickets, board["boardPlace"])')

vessa-drive --data-dir data <<SCRIPT
until state StateMenu
expect coins == $coins
expect tickets == $tickets
expect racesPlayed == 1
expect boardPlace == $place
# The week's board opens as after CONTINUE (this save's week had never begun, so a new one starts on it).
until boardShown > 0 10
SCRIPT

vessa-drive --data-dir data <<SCRIPT
until state StateMenu
expect coins == $coins
expect tickets == $tickets
SCRIPT
