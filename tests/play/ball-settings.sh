# The ball's tuning panel: it stops the game while open, keeps a preset between runs, takes typed values (a text that
# is no number counts as 0, and a number beyond the slider is brought within it), and leaves alone the settings of a
# store that it was not given for its own.

mkdir -p data && echo '{"UserInventory": "a player'"'"'s"}' >data/settings.json
vessa-drive --data-dir data --scene BallSettings <<'EOF_'
wait 0.5
tap "Settings"
expect timeScale == 0
until visible "Ball settings" 1
tap "Preset 0"
until visible "Preset 5" 1
screenshot open-list.png
tap "Preset 5"
tap "Load preset"
screenshot panel.png
tap "Close"
expect timeScale == 1
EOF_
grep -q '"UserInventory"' data/settings.json || { echo "the tuning emptied a store that was not its own" && exit 1; }
grep -q '"topSpeed": 50' data/settings.json || { echo "preset 5 was not kept" && cat data/settings.json && exit 1; }

vessa-drive --data-dir data --scene BallSettings <<'EOF_'
wait 0.5
tap "Settings"
until visible "Ball settings" 1
screenshot again.png
tap-at 0.83 0.94
type "75"
key Return
tap-at 0.83 0.84
type "abc"
key Return
screenshot typed.png
tap "Close"
EOF_
grep -q '"topSpeed": 60' data/settings.json || { echo "a typed top speed was not brought within the slider" && cat data/settings.json && exit 1; }
grep -q '"grip": 0\b' data/settings.json || { echo "a typed text that is no number did not count as 0" && cat data/settings.json && exit 1; }
