# The races tab's rivals outlast the game: opened, left and opened again on the same data, the tab reads back the
# stored rivals and shows them where they were.
source "$(dirname "$0")/races-board.bash"
open_tab_first

vessa-drive --data-dir data >again.txt <<'SCRIPT'
until state StateMenu
until tappable Play 5
status
tap HomeTabBar/Races
until visible "OPPONENTS READY" 4
until boardOnPlace == true 8
wait 0.5
status
SCRIPT
same "$shown" "$(status_field again.txt storedRivals 0)"
same "$shown" "$(status_field again.txt boardRivals)"
