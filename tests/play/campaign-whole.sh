# Every level from 1 to 248, the levels of the second table, every hard course and every part behind a bonus portal,
# each driven to its end by the pilot without a logged error; each clear of itself, with its pickups within reach and a
# ball at rest on each of its spawnpoints able to go on; and a thumb that only pushes straight ahead gets through
# hardly any of the levels. The whole takes more than five minutes beside the other tests, so this plays every other
# one, a different half each day; `tools/drive/campaign` without `--sample` plays them all.
root=$(dirname "$(realpath "$0")")/../..
build=$(dirname "$(command -v vessa-drive)")
"$root/tools/drive/campaign" --build "$build" --sample 2 | tee campaign.txt | tail -1
"$root/tools/drive/campaign" --build "$build" --sample 2 --checks | tee checks.txt | tail -1
"$root/tools/drive/campaign" --build "$build" --sample 2 --straight | tee straight.txt | tail -1
