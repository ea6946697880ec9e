# The real game without a sound device, its window squeezed to a pixel and stretched far past the screen in the middle
# of a level: it goes on drawing, says nothing, and quits in order. It also starts in a window of one pixel.
source "$(dirname "$0")/window.bash"
export ALSOFT_DRIVERS=none

rm -rf screen && mkdir screen
Xvfb -displayfd 3 -screen 0 540x960x24 -fbdir "$PWD/screen" -nolisten tcp 3>display 2>/dev/null &
server=$!
for _ in $(seq 100); do [[ -s display ]] && break; sleep 0.1; done
export DISPLAY=:$(<display)
shot() { xwdtopnm screen/Xvfb_screen0 2>/dev/null | pnmtopng >"$1"; }
colours() { pngtopnm "$1" | ppmhist -noheader | wc -l; }
alive() { kill -0 "$game" 2>/dev/null || { echo "the game ended $1" && cat log.txt && exit 1; }; }

vessa --data-dir data 2>log.txt &
game=$!
for _ in $(seq 100); do window=$(xdotool search --name '^Vessa$' 2>/dev/null | head -1) && [[ $window ]] && break; sleep 0.1; done
for _ in $(seq 600); do grep -qs '"clcl"' data/settings.json && break; sleep 0.1; done
sleep 2
shot home.png
# Play, until the screen is no longer home's.
for _ in $(seq 20); do
    xdotool mousemove 270 760 click 1 && sleep 1.5
    shot run.png
    cmp -s home.png run.png || break
done
for size in "1 1" "10000 10000" "2000 100" "100 2000" "540 960"; do
    xdotool windowsize "$window" $size
    sleep 1.5
    alive "at a size of ${size/ /x}"
done
sleep 2
shot after.png
# A huge window gets a picture of at most a large screen's pixels, stretched: memory stays within bounds.
peak=$(awk '/VmHWM/ { print int($2 / 1024) }' /proc/$game/status)
((peak < 2000)) || { echo "the game took $peak MB in a huge window" && exit 1; }
(($(colours after.png) > 5000)) || { echo "after.png is nearly blank" && exit 1; }
kill -TERM "$game"
wait "$game" || { echo "the game did not quit in order: $?" && cat log.txt && exit 1; }
[[ ! -s log.txt ]] || { cat log.txt && exit 1; }

vessa --data-dir data --size 1x1 2>log.txt &
game=$!
sleep 5
alive "in a window of one pixel"
kill -TERM "$game"
wait "$game" || { echo "the game did not quit in order: $?" && cat log.txt && exit 1; }
[[ ! -s log.txt ]] || { cat log.txt && exit 1; }
kill "$server" && wait "$server" || true
