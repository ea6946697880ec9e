# Every level and course of the campaign, as campaign-whole plays them: each clear of itself, with its pickups within
# reach and a ball at rest on each of its spawnpoints able to go on; and a thumb that only pushes straight ahead gets
# through hardly any of the levels.
root=$(dirname "$(realpath "$0")")/../..
build=$(dirname "$(command -v vessa-drive)")
"$root/tools/drive/campaign" --build "$build" --jobs 3 --checks | tee checks.txt | tail -1
"$root/tools/drive/campaign" --build "$build" --jobs 3 --straight | tee straight.txt | tail -1
