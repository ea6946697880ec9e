# Home's season, road-trip and practice buttons each open their own, and are reported as the player's taps.

tapped() {
    grep -q "\"featureName\":\"HomeScreen\",\"featureAction\":\"UserTap\",\"featureSource\":\"\",\"featureTarget\":\"$1\"" \
        "$2/analytics.jsonl" || { echo "no tap of $1 in analytics.jsonl"; exit 1; }
}

vessa-drive --data-dir season --level 10 --events <<'SCRIPT'
until tappable SeasonScreenDetails/Close 8
tap SeasonScreenDetails/Close
until hidden SeasonScreenDetails 3
until tappable UISeasonHomeContainer 3
tap UISeasonHomeContainer
until tappable SeasonScreenDetails/Close 3
SCRIPT
tapped Season season

vessa-drive --data-dir trip --now 2027-07-15T12:00:00Z --level 6 --events <<'SCRIPT'
until tappable RoadTripScreenDetails/Close 8
tap RoadTripScreenDetails/Close
until hidden RoadTripScreenDetails 3
until tappable UIRoadTripHomeButton 3
tap UIRoadTripHomeButton
until tappable RoadTripScreenDetails/Close 3
SCRIPT
tapped RoadTrip trip

# Practice, from its button, is a game mode that home started.
vessa-drive --data-dir practice --level 20 --practice --popups-seen <<'SCRIPT'
until tappable Practice 10
tap Practice
until state StateGamePractice
until visible "GO!" 10
SCRIPT
tapped Practice practice
grep '"game_mode_start"' practice/analytics.jsonl | grep -q '"triggered_by":"homescreen","source":"menu"' ||
    { echo "practice's start does not say that home started it"; exit 1; }
