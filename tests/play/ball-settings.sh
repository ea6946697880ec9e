# The ball's tuning panel: it stops the game while open, keeps a preset between runs, and leaves alone the settings of a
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
EOF_
