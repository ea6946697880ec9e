# A run is heard, music and ball and pickups together, and never clips; with both switches off and the game started
# again it is silent.

# The loudest sample of a 16-bit WAV, past its 44-byte header.
peak() {
    od -An -v -td2 -j44 "$1" | awk '{ for (i = 1; i <= NF; ++i) { v = $i < 0 ? -$i : $i; if (v > m) m = v } } END { print m + 0 }'
}

vessa-drive --data-dir data <<'SCRIPT'
until state StateMenu
listen home.wav 2
play
pilot 2
listen run.wav 4
until tappable PauseButton 2
SCRIPT

for file in home run; do
    loudest=$(peak $file.wav)
    ((loudest > 1000)) || { echo "$file.wav is silent" && exit 1; }
    ((loudest < 32700)) || { echo "$file.wav clips: $loudest" && exit 1; }
done

vessa-drive --data-dir data <<'SCRIPT'
until state StateMenu
until tappable ScreenHomeTabs/Settings 3
tap ScreenHomeTabs/Settings
until tappable ScreenSettings/Continue 2
tap Music/Toggle
tap Sound/Toggle
tap ScreenSettings/Continue
SCRIPT

vessa-drive --data-dir data <<'SCRIPT'
until state StateMenu
expect music == 0
expect sound == 0
play
pilot 2
listen muted.wav 3
SCRIPT

(($(peak muted.wav) == 0)) || { echo "muted.wav is not silent: $(peak muted.wav)" && exit 1; }
