# Killed at home, the game starts again with all that the run before changed: the level, its coins, and the music and
# sound switched off in the pause screen.
mkfifo script
vessa-drive --data-dir data script >out.txt 2>&1 &
game=$!
exec 3>script
cat >&3 <<'SCRIPT'
until state StateMenu
play
pilot 2
tap PauseButton
wait 0.5
tap Music
tap Sound
tap Resume
pilot
proceed
status
SCRIPT
for _ in $(seq 600); do grep -q '^{' out.txt && break; sleep 0.05; done
kill -KILL "$game"
wait "$game" || true
exec 3>&-
grep -q '"level":2' out.txt || { cat out.txt && exit 1; }

vessa-drive --data-dir data <<'SCRIPT'
until state StateMenu
expect level == 2
expect coins > 10
expect music == 0
expect sound == 0
SCRIPT

# Now and then, from a few random moments of a run on.
python3 "$(dirname "$0")/../abuse/kills.py" --count 6 --seed 3
