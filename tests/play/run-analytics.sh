# A run leaves its events in analytics.jsonl: its start, a fall, a checkpoint with the frame rate measured on the way
# to it, its finish and its end.

vessa-drive --data-dir data <<'SCRIPT'
until state StateMenu
play
wait 1
drag 0.3 0.1 0.95 0.5 0.5
drag 0.3 0.1 0.95 0.5 0.5
wait 4
expect falls == 1
pilot
proceed
expect level == 2
SCRIPT

for event in LevelStart LevelFall checkpoints LevelFinish game_end gameplay_end collect; do
    grep -q "\"$event\"" data/analytics.jsonl || { echo "no $event in analytics.jsonl"; exit 1; }
done
grep -q '"featureName":"FPS","featureAction":"","featureSource":"Spawnpoint"' data/analytics.jsonl ||
    { echo "no frame rate in analytics.jsonl"; exit 1; }
