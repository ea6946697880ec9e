# The inventory maker against vessa-backend, for a player who has raced no level yet: the record keeps the first
# level open, as every new player has it, and nothing is missing below it.

source "$(dirname "$0")/inventory-maker.bash"
serve_player

vessa-drive --data-dir data --scene InventoryMaker --backend "http://127.0.0.1:$(head -1 port)" <<'EOF_'
wait 0.2
tap "From this install's credentials"
tap "Generate"
until visible "Missing levels: 0" 150
until visible "Last Unlocked: Level 1" 1
screenshot done.png
EOF_
