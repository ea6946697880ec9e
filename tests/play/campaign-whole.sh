# Every level from 1 to 248, the levels of the second table, every hard course and every part behind a bonus portal,
# each driven to its end by the pilot without a logged error. campaign-checks checks the same courses in other ways.
root=$(dirname "$(realpath "$0")")/../..
build=$(dirname "$(command -v vessa-drive)")
"$root/tools/drive/campaign" --build "$build" --jobs 4 | tee campaign.txt | tail -1
