# The proving scene in real windows on X servers of their own: it draws a whole picture, quits in order when it is
# told to, and ends when its display goes away.
source "$(dirname "$0")/window.bash"

# Starts a server whose screen is written to screen/; sets `server` and DISPLAY.
start_server() {
    rm -rf screen && mkdir screen
    Xvfb -displayfd 3 -screen 0 540x960x24 -fbdir "$PWD/screen" -nolisten tcp 3>display 2>/dev/null &
    server=$!
    for _ in $(seq 100); do [[ -s display ]] && break; sleep 0.1; done
    export DISPLAY=:$(<display)
}

# Starts the game and waits until it has drawn for a few seconds; sets `game`.
start_game() {
    vessa --data-dir data --scene Proving 2>log.txt &
    game=$!
    for _ in $(seq 100); do xdotool search --name '^Vessa$' >/dev/null 2>&1 && break; sleep 0.1; done
    sleep 4
}

# No window manager stands on the server, so the window fills the screen from its corner.
start_server
start_game
xwdtopnm screen/Xvfb_screen0 2>/dev/null | pnmtopng >window.png
kill -TERM "$game"
wait "$game" || { echo "the game did not quit in order: $?" && cat log.txt && exit 1; }
[[ ! -s log.txt ]] || { cat log.txt && exit 1; }
kill "$server" && wait "$server" || true

# A blank or half-drawn window has few colours; sky, road, ball and shadows have thousands.
colours=$(pngtopnm window.png | ppmhist -noheader | wc -l)
((colours > 5000)) || { echo "window.png has only $colours colours" && exit 1; }
# The sky is blue above, and the road and the ball are warm below it.
warmth() { pngtopnm window.png | pamcut "$@" >part.ppm && echo $(($(channel 0) - $(channel 2))); }
channel() { pamchannel -infile part.ppm "$1" | pamsumm -mean -brief | cut -d. -f1; }
(($(warmth -bottom 200) < 0 && $(warmth -top 640) > 0)) || { echo "window.png shows no road under a sky" && exit 1; }

start_server
start_game
kill "$server"
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game" 2>/dev/null; then
    kill -KILL "$game"
    echo "the game went on without its display" && exit 1
fi
