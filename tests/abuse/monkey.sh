#!/usr/bin/env bash
# Lets the monkey loose on a prepared save, then checks that a player can still get home and start a level:
#   monkey.sh DATA_DIR SECONDS LEVEL SEED [DATE]         (vessa-drive on the path)
# The monkey plays SECONDS of game time in stretches of five minutes at most, and between them the clock jumps: a day
# or a week on, or back by a year. Any error the game logs, a crash or a leak fails it. DATE is the date at the start.
# The driver's status is printed on the fresh save and after each stretch, so that every field of it is read whatever
# state the monkey left.
set -euo pipefail
data=$1 seconds=$2 level=$3 seed=$4 now=${5:-2027-01-15T12:00:00Z}
RANDOM=$seed
jumps=(86400 604800 -31536000 3600)
{
    echo "until state StateMenu 60"
    echo "until tappable Play 10"
    echo "status"
    for ((left = seconds; left > 0; left -= 300)); do
        echo "monkey $((left < 300 ? left : 300))"
        echo "status"
        ((left <= 300)) || echo "clock ${jumps[RANDOM % ${#jumps[@]}]}"
    done
} >"$data.monkey.play"
vessa-drive --data-dir "$data" --seed "$seed" --now "$now" --level "$level" --coins 5000 "$data.monkey.play"

# However the monkey left it, the next start reaches home with the save's level or a later one, and plays.
vessa-drive --data-dir "$data" --seed "$seed" --now "$now" <<SCRIPT
until state StateMenu 60
proceed 60
expect level >= $level
play 30
expect state == StateGame
pilot 5
SCRIPT
