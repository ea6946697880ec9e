# The inventory maker against vessa-backend: a player with times on levels 1 to 5 and 8 gets levels 1 to 8, with 6 and 7
# filled in as missing, and two balls for levels 1 and 6.

source "$(dirname "$0")/inventory-maker.bash"
serve_player 1 2 3 4 5 8

vessa-drive --data-dir data --scene InventoryMaker --backend "http://127.0.0.1:$(head -1 port)" <<'EOF_'
wait 0.2
tap "From this install's credentials"
tap "Generate"
until visible "Missing levels: 2 (6,7)" 150
until visible "Last Unlocked: Level 8" 1
screenshot done.png
EOF_
