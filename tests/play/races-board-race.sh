# Across a race from the tab, its board and a trip to the background from there, the board keeps every rival met
# before the race, and the next start reads back the board as it was left.
source "$(dirname "$0")/races-board.bash"
open_tab_first

vessa-drive --data-dir data >race.txt <<'SCRIPT'
until state StateMenu
until tappable Play 5
tap HomeTabBar/Races
until tappable Race 6
tap Race
until state StateGameRaces 10
pilot 120
until visible ScreenFinishRacesLeaderboard 20
wait 2
background
wait 1
status
foreground
wait 0.5
status
SCRIPT
left=$(status_field race.txt boardRivals)
all_in "$shown" "$(status_field race.txt boardRivals 0)" || { echo "rivals lost at the board: $shown"; exit 1; }

vessa-drive --data-dir data >after-race.txt <<'SCRIPT'
until state StateMenu 30
status
SCRIPT
same "$left" "$(status_field after-race.txt storedRivals)"
