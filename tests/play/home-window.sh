# A new player in a real window, with nothing but the mouse: home comes up by itself, the settings open from their
# button and switch the music off, and the shop opens from the tab bar. What was switched is there after quitting.
source "$(dirname "$0")/window.bash"

rm -rf screen && mkdir screen
Xvfb -displayfd 3 -screen 0 540x960x24 -fbdir "$PWD/screen" -nolisten tcp 3>display 2>/dev/null &
server=$!
for _ in $(seq 100); do [[ -s display ]] && break; sleep 0.1; done
export DISPLAY=:$(<display)

vessa --data-dir data 2>log.txt &
game=$!
for _ in $(seq 100); do xdotool search --name '^Vessa$' >/dev/null 2>&1 && break; sleep 0.1; done

# Positions are the window's pixels from its top left; no window manager moves it from the corner.
shot() { xwdtopnm screen/Xvfb_screen0 2>/dev/null | pnmtopng >"$1"; }
# Whether a pixel is the green of a switch that is on, or of a button that goes on; the sky and the road are not.
green() {
    local rgb
    read -ra rgb < <(xwdtopnm screen/Xvfb_screen0 2>/dev/null | pamcut -left "$1" -top "$2" -width 1 -height 1 | pnmnoraw |
        tail -1)
    ((rgb[1] > rgb[0] + 60 && rgb[1] > rgb[2] + 40))
}
# Clicks until the pixel is green, or is no longer: a busy machine draws slowly, and home takes a while to come.
click_until() {
    local wanted=$1 x=$2 y=$3 px=$4 py=$5
    for _ in $(seq 40); do
        xdotool mousemove "$x" "$y" click 1 && sleep 1
        if green "$px" "$py"; then [[ $wanted == green ]] && return 0; else [[ $wanted != green ]] && return 0; fi
    done
    echo "the click at $x $y did not make $px $py $wanted" && exit 1
}

for _ in $(seq 600); do grep -qs '"clcl"' data/settings.json && break; sleep 0.1; done
sleep 2
shot home.png
click_until green 492 47 388 262       # the settings' button, until the music's switch shows
shot settings.png
click_until grey 388 262 388 262       # music
click_until grey 270 837 270 850       # continue, until its button is gone
xdotool mousemove 486 911 click 1 && sleep 3   # the shop's tab
shot shop.png

kill -TERM "$game"
wait "$game" || { echo "the game did not quit in order: $?" && cat log.txt && exit 1; }
kill "$server" && wait "$server" || true
[[ ! -s log.txt ]] || { cat log.txt && exit 1; }

grep -q '\\"musicVolume\\":0' data/settings.json || { echo "the music is still on:" && cat data/settings.json && exit 1; }
# Home shows the sky and the road; the shop is a page of its own.
colours() { pngtopnm "$1" | ppmhist -noheader | wc -l; }
(($(colours home.png) > 5000)) || { echo "home.png is nearly blank" && exit 1; }
cmp -s home.png shop.png && { echo "the shop did not open" && exit 1; }
exit 0
