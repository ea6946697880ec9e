# Every level from 1 to 248, the levels of the second table, every hard course and every part behind a bonus portal,
# each driven to its end by the pilot without a logged error; each clear of itself, with its pickups within reach and a ball at rest on each of its
# spawnpoints able to go on; and a thumb that only pushes straight ahead gets through hardly any of the levels.
root=$(dirname "$(realpath "$0")")/../..
build=$(dirname "$(command -v vessa-drive)")
"$root/tools/drive/campaign" --build "$build" | tee campaign.txt | tail -1
"$root/tools/drive/campaign" --build "$build" --checks | tee checks.txt | tail -1
"$root/tools/drive/campaign" --build "$build" --straight | tee straight.txt | tail -1
