# The real game on a data folder that it may read but not write, played for a while and quit: however often it saves,
# it names each file that it cannot write once, with the reason, and the save on disk stays as it was.
source "$(dirname "$0")/window.bash"
source "$(dirname "$0")/read-only.bash"

rm -rf screen && mkdir screen
Xvfb -displayfd 3 -screen 0 540x960x24 -fbdir "$PWD/screen" -nolisten tcp 3>display 2>/dev/null &
for _ in $(seq 100); do [[ -s display ]] && break; sleep 0.1; done
export DISPLAY=:$(<display)
"${asOther[@]}" vessa --data-dir "$PWD/data" 2>log.txt &
game=$!
# Home; the settings, where each switch of the haptics saves; and a level begun and steered a little.
shot() { xwdtopnm screen/Xvfb_screen0 2>/dev/null | pnmtopng >"$1"; }
# The lower edge of the settings' purple title, more red than green, where home and the splash show sky.
channel() { pngtopnm "$1" | pamcut -left 200 -top 88 -width 140 -height 8 | pamchannel "$2" | pamsumm -mean -brief |
    cut -d. -f1; }
titleShows() { (($(channel "$1" 0) > $(channel "$1" 1) + 20)); }
for _ in $(seq 20); do
    sleep 1.5
    xdotool mousemove 490 42 click 1 sleep 1.5
    shot settings.png
    ! titleShows settings.png || break
done
titleShows settings.png || { echo "the settings did not open" && exit 1; }
for _ in 1 2 3; do xdotool mousemove 387 401 click 1 sleep 0.5; done
xdotool mousemove 270 836 click 1 sleep 1.5
xdotool mousemove 270 760 click 1 sleep 4
xdotool mousemove 270 700 mousedown 1 mousemove 300 650 sleep 0.5 mousemove 250 600 mouseup 1 sleep 2
kill -TERM "$game"
wait "$game" || { echo "the game did not quit in order: $?" && cat log.txt && exit 1; }

grep -q "^error: Cannot save $PWD/data/settings.json: Permission denied$" log.txt || { cat log.txt && exit 1; }
[[ -z $(grep -v "^\(error\|warning\): Cannot save $PWD/data/[^ ]*: Permission denied$" log.txt) ]] ||
    { echo "more than the files that cannot be saved was said" && cat log.txt && exit 1; }
[[ -z $(sort log.txt | uniq -d) ]] || { echo "a file was named twice" && cat log.txt && exit 1; }
expectSaveKept
