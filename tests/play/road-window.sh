# A new player's first level in a real window, with nothing but the mouse: home comes up, Play, the ball is steered
# along level 1's bends to the finish, and home comes back at level 2. Closed and started again, the game shows the
# level and the coins it had. The steering looks at the screen, as a player does (tools/steer-window).
WINDOW_SECONDS=300
source "$(dirname "$0")/window.bash"
steer=$(realpath "$(dirname "$0")/../../tools/steer-window")

rm -rf screen && mkdir screen
Xvfb -displayfd 3 -screen 0 540x960x24 -fbdir "$PWD/screen" -nolisten tcp 3>display 2>/dev/null &
for _ in $(seq 100); do [[ -s display ]] && break; sleep 0.1; done
export DISPLAY=:$(<display)

# Positions are the window's pixels from its top left; no window manager moves it from the corner.
shot() { xwdtopnm screen/Xvfb_screen0 2>/dev/null | pnmtopng >"$1"; }
# Whether home is up: both ends of its Play button are green, and the tab bar below is dark blue. One pixel alone is
# not enough: an island's trees pass through it during a run.
pixel() { xwdtopnm screen/Xvfb_screen0 2>/dev/null | pamcut -left "$1" -top "$2" -width 1 -height 1 | pnmnoraw | tail -1; }
green() { local rgb && read -ra rgb < <(pixel "$1" "$2") && ((rgb[1] > rgb[0] + 60 && rgb[1] > rgb[2] + 40)); }
navy() { local rgb && read -ra rgb < <(pixel "$1" "$2") && ((rgb[2] > rgb[0] + 30 && rgb[0] < 90 && rgb[1] < 90)); }
play_is_up() { green 150 745 && green 390 745 && navy 80 870; }
wait_for_home() {
    for _ in $(seq "$1"); do play_is_up && break; sleep 0.2; done
    play_is_up || { shot no-home.png && echo "home did not come: see no-home.png" && exit 1; }
    # The splash fades and the counters settle.
    sleep 2
}
# A value of the player's inventory; other records, as the missions' rewards, hold fields of the same names.
stored() { grep '^"UserInventory"' data/settings.json | grep -o "\\\\\"$1\\\\\":[0-9]*" | grep -o '[0-9]*$'; }

start_game() {
    vessa --data-dir data 2>"log-$1.txt" &
    game=$!
    # The splash stands for a moment before home, to be looked at.
    sleep 1.5
    shot "splash-$1.png"
    wait_for_home 300
}
# Closes it as a player closes the window; it quits in order and has said nothing.
close_game() {
    kill -TERM "$game"
    wait "$game" || { echo "the game did not quit in order: $?" && cat "log-$1.txt" && exit 1; }
    [[ ! -s log-$1.txt ]] || { cat "log-$1.txt" && exit 1; }
}

start_game first
shot home-1.png
for _ in $(seq 20); do
    xdotool mousemove 270 761 click 1 && sleep 1
    play_is_up || break
done
play_is_up && { echo "Play does not start the level" && exit 1; }
shot run.png

"$steer" screen/Xvfb_screen0 150 &
steering=$!
# Home comes back once the finish has counted up and the pachinko's ball is dropped, with a tap where its Drop
# button stands, once the level must be over.
for tick in $(seq 750); do
    play_is_up && break
    ((tick > 125 && tick % 5 == 0)) && xdotool mousemove 137 890 click 1
    sleep 0.2
done
kill -TERM "$steering" && wait "$steering"
play_is_up || { shot lost.png && echo "home did not come back after level 1: see lost.png" && exit 1; }
# The coins' counter settles from its count-up.
sleep 4
shot home-2.png
close_game first
coins=$(stored coins)
[[ $(stored lastUnlockedLevel) == 2 ]] || { echo "level 1 was not finished" && exit 1; }
echo "level 1 finished with $coins coins and $(grep -c '"LevelFall"' data/analytics.jsonl || true) falls"
((coins > 10)) || { echo "level 1 paid nothing" && exit 1; }

start_game again
shot home-again.png
close_game again

# The coins' counter and the level's title, as home shows them: the white digits on their dark pill, and the title's
# dark outline. The clouds drift behind both.
counters() { pngtopnm "$1" | pamcut -left 100 -top 30 -width 62 -height 28 | ppmtopgm | pgmtopbm -threshold -value 0.9; }
title() { pngtopnm "$1" | pamcut -left 170 -top 145 -width 200 -height 60 | ppmtopgm | pgmtopbm -threshold -value 0.25; }
# The grey levels of a part of a picture, one a line.
levels() { pngtopnm "$1" | pamcut "${@:2}" | ppmtopgm | pnmnoraw | tail -n +4 | tr -s ' ' '\n' | grep .; }
# Whether a part has changed between two pictures: some pixel lies above HIGH in one and below LOW in the other. The
# clouds behind shift the edges of the digits and the outline by a few levels, never across the whole band between.
changed() {
    local low=$1 high=$2 first=$3 second=$4
    shift 4
    paste <(levels "$first" "$@") <(levels "$second" "$@") |
        awk -v low="$low" -v high="$high" '($1 > high && $2 < low) || ($2 > high && $1 < low) { n++ } END { exit !n }'
}
changed 190 230 home-2.png home-again.png -left 100 -top 30 -width 62 -height 28 &&
    { echo "home's counters changed with the restart" && exit 1; }
changed 64 100 home-2.png home-again.png -left 170 -top 145 -width 200 -height 60 &&
    { echo "home's title changed with the restart" && exit 1; }
for part in counters title; do
    cmp -s <($part home-1.png) <($part home-again.png) && { echo "home's $part are as before level 1" && exit 1; }
done
exit 0
