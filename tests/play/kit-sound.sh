# The interface is heard through its bus, in what `listen` writes, and not at all once that bus is muted.

# The loudest sample of a 16-bit WAV, past its 44-byte header.
peak() {
    od -An -v -td2 -j44 "$1" | awk '{ for (i = 1; i <= NF; ++i) { v = $i < 0 ? -$i : $i; if (v > m) m = v } } END { print m + 0 }'
}

vessa-drive --scene Kit <<'SCRIPT'
until visible "100"
wait 0.5
tap Play
listen opened.wav 0.6
tap Sound
wait 0.2
tap Buy
listen muted.wav 0.6
tap-at 0.5 0.08
wait 0.4
tap Sound
wait 0.2
tap Buy
listen reopened.wav 0.6
SCRIPT

for file in opened reopened; do
    (($(peak $file.wav) > 1000)) || { echo "$file.wav is silent" && exit 1; }
done
(($(peak muted.wav) == 0)) || { echo "muted.wav is not silent: $(peak muted.wav)" && exit 1; }
