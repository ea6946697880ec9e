# Every level from 1 to 248, every hard course and every part behind a bonus portal, each driven to its end by the
# pilot without a logged error; and a thumb that only pushes straight ahead gets through hardly any of the levels.
root=$(dirname "$(realpath "$0")")/../..
build=$(dirname "$(command -v vessa-drive)")
"$root/tools/drive/campaign" --build "$build" | tee campaign.txt | tail -1
"$root/tools/drive/campaign" --build "$build" --straight | tee straight.txt | tail -1
