# Whatever stops the game from starting gets one clear line and a failure.

refuses() {
    local expected=$1 output
    shift
    if output=$("$@" 2>&1 </dev/null); then echo "did not fail: $*" && exit 1; fi
    [[ $output == *"$expected"* && $output != *$'\n'* ]] || { echo "$*: expected '$expected', got: $output" && exit 1; }
}

unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER
[[ $(vessa --version) == [0-9]*.*.* ]]
[[ $(vessa --help) == *--data-dir* ]]
refuses 'not a valid WxH' vessa --size huge
refuses 'no display' vessa --data-dir shown --scene Proving
refuses 'Scenes/Nowhere' vessa-drive --scene Nowhere

# The first copy holds the folder while it waits for its script.
mkdir taken && mkfifo script
vessa-drive --data-dir taken script >/dev/null &
first=$!
exec 3>script
# A loaded machine may take a while to start it. Whether it holds the folder is read from the kernel's table of locks:
# taking the lock to see would, if the first copy came to it in that moment, have it find the folder taken and give up.
inode=$(stat -c %i taken)
holds() { grep -Eq "^[0-9]+: FLOCK +ADVISORY +WRITE +[0-9]+ [0-9a-f]+:[0-9a-f]+:$inode " /proc/locks; }
for _ in $(seq 600); do holds && break; sleep 0.05; done
holds || { echo "the first copy never took its folder" && exit 1; }
refuses 'Another copy of the game' vessa-drive --data-dir taken
exec 3>&-
wait "$first"
touch file
refuses 'Cannot use the data folder file' vessa-drive --data-dir file

echo 'expect errors > 0' >wrong.play
refuses 'wrong.play:1' vessa-drive wrong.play
