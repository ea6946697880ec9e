# What the scripts of the races tab's stored rivals share, sourced at their top. Each rival is
# [position, name index, ball, stars]; `boardRivals` is the board as the game holds it, `storedRivals` as the store
# keeps it ("LeaderData").
status_field() {  # FILE FIELD [NTH]: the field of the NTH status line of FILE (the last by default)
    python3 - "$@" <<'PY'
import json, sys
lines = [line for line in open(sys.argv[1]) if line.startswith("{")]
print(json.dumps(json.loads(lines[int(sys.argv[3]) if len(sys.argv) > 3 else -1])[sys.argv[2]]))
PY
}
# Whether every rival of the first list, by name and ball, is somewhere in the second: the scramble and a climb move
# rivals about, and never change who they are.
all_in() {
    python3 - "$1" "$2" <<'PY'
import json, sys
first, second = ([(r[1], r[2]) for r in json.loads(text)] for text in sys.argv[1:3])
sys.exit(0 if first and all(second.count(r) >= first.count(r) for r in set(first)) else 1)
PY
}
same() { [[ "$1" == "$2" ]] || { echo "expected $1"; echo "     got $2"; exit 1; }; }

# A player at level 21 opens the tab for the first time: its rivals are drawn, shown and stored at once. `shown` holds
# them.
open_tab_first() {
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
}
