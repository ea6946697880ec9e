# Whatever stops the game from starting gets one clear line and a failure.

refuses() {
    local expected=$1 output
    shift
    if output=$("$@" 2>&1 </dev/null); then echo "did not fail: $*" && exit 1; fi
    [[ $output == *"$expected"* && $output != *$'\n'* ]] || { echo "$*: expected '$expected', got: $output" && exit 1; }
}

unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
[[ $(vessa --version) == [0-9]*.*.* ]]
[[ $(vessa --help) == *--data-dir* ]]
refuses 'not a valid WxH' vessa --size huge
refuses 'Scenes/Nowhere' vessa-drive --scene Nowhere

mkdir taken
refuses 'Another copy of the game' flock taken vessa-drive --data-dir taken
touch file
refuses 'Cannot use the data folder file' vessa-drive --data-dir file

echo 'expect errors > 0' >wrong.play
refuses 'wrong.play:1' vessa-drive wrong.play
