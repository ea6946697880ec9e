# Rolling through a portal changes the world without a flash or a stall: the frame just after the switch looks like the
# one just before it, since the window already showed the world beyond, and the crossing makes no new object.
{
    printf '%s\n' "wait 1" "drag 0.5 0.2 0.5 0.8 0.4" "wait 1.2" "drag 0.5 0.2 0.5 0.8 0.4" "until z > 32.8 10" "mark"
    for frame in $(seq 0 59); do printf '%s\n' "screenshot frame$frame.png" "status"; done
} | vessa-drive --data-dir data --scene PortalTest >statuses

switched=$(grep -m1 -n '"environment":"Space"' statuses | cut -d: -f1)
[[ -n $switched ]] || { echo "the world did not switch" && exit 1; }
head -1 statuses | grep -q '"environment":"Default"' || { echo "the world switched too early" && exit 1; }
((switched > 1)) || exit 1
after=$((switched - 1))
before=$((after - 1))
sed -n "${switched}p" statuses | grep -q '"objectsSinceMark":0,' || {
    echo "the crossing made objects: $(sed -n "${switched}p" statuses | grep -o '"objectsSinceMark":-\?[0-9]*')" && exit 1
}

# The mean difference of two pictures, 0 to 255 on each channel, over their top HEIGHT pixels.
difference() {
    pamarith -difference <(pngtopam "$1" | pamcut -top 0 -height "$3") <(pngtopam "$2" | pamcut -top 0 -height "$3") |
        pamsumm -mean -brief
}
# The top of the screen is mostly sky; the road below changes its light with the world, as it should.
sky=$(difference frame$before.png frame$after.png 300)
whole=$(difference frame$before.png frame$after.png 960)
rolling=$(difference frame$((before - 1)).png frame$before.png 300)
echo "across the switch the sky changes by $sky and the whole picture by $whole; a frame of rolling changes the sky by $rolling"
# A flash, or a window that showed another world than the one that comes, changes the sky by far more (space against
# the default world's blue differs by some 60).
awk -v sky="$sky" -v whole="$whole" 'BEGIN { exit !(sky < 15 && whole < 30) }' || {
    echo "the switch flashes: see frame$before.png and frame$after.png" && exit 1
}
