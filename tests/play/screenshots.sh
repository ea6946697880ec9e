# With --editor, Space takes the road's pictures at two sizes, twice; in a player's game the tool removes itself.

vessa-drive --data-dir shots --editor --scene Screenshots <<'EOF_'
wait 0.5
key Space
wait 0.5
EOF_
count=$(find shots -name 'road_*.png' | wc -l)
[[ $count == 4 ]] || { echo "$count pictures, not 4" && ls shots && exit 1; }
[[ -f "shots/road_1 640x360 GameCamera.png" && -f "shots/road_4 360x640 GameCamera.png" ]] ||
    { echo "the pictures are not named by count, size and camera" && ls shots && exit 1; }

vessa-drive --data-dir plain --scene Screenshots <<'EOF_'
wait 0.5
key Space
wait 0.5
EOF_
[[ -z $(find plain -name '*.png') ]] || { echo "the tool took pictures in a player's game" && exit 1; }
