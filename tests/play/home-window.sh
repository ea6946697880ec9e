# A new player in a real window, with nothing but the mouse: home comes up by itself, the settings open from their
# button and switch the music off, and the shop opens from the tab bar. What was switched is there after quitting.

rm -rf screen && mkdir screen
Xvfb -displayfd 3 -screen 0 540x960x24 -fbdir "$PWD/screen" -nolisten tcp 3>display 2>/dev/null &
server=$!
for _ in $(seq 100); do [[ -s display ]] && break; sleep 0.1; done
export DISPLAY=:$(<display)

vessa --data-dir data 2>log.txt &
game=$!
for _ in $(seq 100); do xdotool search --name '^Vessa$' >/dev/null 2>&1 && break; sleep 0.1; done
# Loading ends by writing the settings store; then the splash fades and home comes in. A busy machine draws slowly.
for _ in $(seq 600); do grep -qs '"clcl"' data/settings.json && break; sleep 0.1; done
sleep 3
shot() { xwdtopnm screen/Xvfb_screen0 2>/dev/null | pnmtopng >"$1"; }
click() { xdotool mousemove "$1" "$2" click 1 && sleep "${3:-1.5}"; }
shot home.png

# Positions are the window's pixels from its top left; no window manager moves it from the corner.
click 492 47      # the settings' button
shot settings.png
click 388 262     # music
click 270 837     # continue
click 486 911 3   # the shop's tab
shot shop.png

kill -TERM "$game"
wait "$game" || { echo "the game did not quit in order: $?" && cat log.txt && exit 1; }
kill "$server" && wait "$server" || true
[[ ! -s log.txt ]] || { cat log.txt && exit 1; }

grep -q '\\"musicVolume\\":0' data/settings.json || { echo "the music is still on:" && cat data/settings.json && exit 1; }
# Home shows the sky and the road; the shop is a page of its own, mostly sky.
colours() { pngtopnm "$1" | ppmhist -noheader | wc -l; }
(($(colours home.png) > 5000)) || { echo "home.png is nearly blank" && exit 1; }
cmp -s home.png settings.png && { echo "the settings did not open" && exit 1; }
cmp -s home.png shop.png && { echo "the shop did not open" && exit 1; }
exit 0
