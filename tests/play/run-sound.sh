# A run is heard: the music, the rolling ball, its impacts, the pickups and the interface's cues are each in the mix,
# and it never clips. Each switch of the settings silences its own sounds and nothing else, also after the game is
# started again; with both off the run is silent.

# The loudest sample of a 16-bit WAV, past its 44-byte header.
peak() {
    od -An -v -td2 -j44 "$1" | awk '{ for (i = 1; i <= NF; ++i) { v = $i < 0 ? -$i : $i; if (v > m) m = v } } END { print m + 0 }'
}


# Level 3 drops off a ledge and over a gap, so the ball lands hard; a knock on a gentle bump can fall below hearing
# when the levels before it change length. The pause button's click and its window end the recording.
run() {
    local file=$1
    shift
    vessa-drive --data-dir data --level 3 <<SCRIPT
until state StateMenu
listen home-$file 2
play
pilot 1
record-sound
pilot 7
tap PauseButton
wait 0.5
save-sound $file
$(for expectation in "$@"; do echo "expect heard $expectation"; done)
SCRIPT
}

# Turns the settings' switches, which the game keeps.
switch() {
    vessa-drive --data-dir data <<SCRIPT
until state StateMenu
until tappable ScreenHomeTabs/Settings 3
tap ScreenHomeTabs/Settings
until tappable ScreenSettings/Continue 2
$(for toggle in "$@"; do echo "tap $toggle/Toggle"; done)
tap ScreenSettings/Continue
SCRIPT
}

run all.wav '== "SkyRoad"' '== "Roll"' '== "Hit"' '== "Coin"' '== "Click"'
for file in home-all.wav all.wav; do
    loudest=$(peak $file)
    ((loudest > 1000)) || { echo "$file is silent" && exit 1; }
    ((loudest < 32700)) || { echo "$file clips: $loudest" && exit 1; }
done

switch Music
run no-music.wav '!= "SkyRoad"' '== "Roll"' '== "Hit"' '== "Coin"' '== "Click"'

switch Music Sound
run no-sound.wav '== "SkyRoad"' '!= "Roll"' '!= "Hit"' '!= "Coin"' '!= "Click"'

switch Music
run muted.wav '!= "SkyRoad"' '!= "Roll"'
for file in home-muted.wav muted.wav; do
    (($(peak $file) == 0)) || { echo "$file is not silent: $(peak $file)" && exit 1; }
done
