# A built-in run made again from its line of tools/recordings/manifest is the committed file, byte for byte: the
# runs are the pilot's, replayed, and nothing else. Remake them all (tools/recordings/make) when a course, the ball's
# physics or the pilot changes.
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(dirname "$(command -v vessa-drive)")
for run in "race_004_v01 7" "Bananas_002_v01 13"; do
    read -r course number <<<"$run"
    RECORDINGS_OUT=$PWD/remade "$root/tools/recordings/make" --build "$build" --jobs 1 "$course" "$number"
    cmp "remade/$course/$number.txt" "$root/assets/GameRecordings/$course/$number.txt"
done
