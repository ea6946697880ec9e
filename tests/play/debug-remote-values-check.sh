# The scene that holds the debug menu open on the remote values: "Hide" closes it for a frame alone, without marking
# the player; an override is stored as in the game, and a trip to the background empties the scene's own store.
vessa-drive --scene RemoteValuesCheck <<'EOF_'
until state StateMenu
until debugPage == RemoteValues 2
until visible "(L) WeekendEvent: 1" 1
tap "(L) WeekendEvent: 1"
until visible "(D) WeekendEvent: 2" 1
screenshot remote-values.png
tap "Hide"
expect debugPage == RemoteValues
expect cheater == false
background
foreground
until visible "(L) WeekendEvent: 1" 1
EOF_

# A player's own store is never emptied: with it, the scene only warns.
vessa-drive --scene RemoteValuesCheck --data-dir data <<'EOF_'
until state StateMenu
until debugPage == RemoteValues 2
tap "(L) WeekendEvent: 1"
background
foreground
until visible "(D) WeekendEvent: 2" 1
EOF_
grep -q '"debugWeekendEvent": 2' data/settings.json || { echo "a player's store was emptied" && exit 1; }
