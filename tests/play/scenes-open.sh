# Every scene of assets/Scenes opens and runs for two seconds without a logged error, and is drawn at a phone's size
# and at a tablet's, to be looked at.
scenes=$(dirname "$(command -v vessa-drive)")/assets/Scenes
count=0
for scene in "$scenes"/*.json; do
    name=$(basename "$scene" .json)
    vessa-drive --data-dir "data-$name" --scene "$name" <<EOF_ || { echo "The scene $name failed" >&2 && exit 1; }
wait 2
expect errors == 0
screenshot $name.png
resize 768 1024
wait 0.2
screenshot $name-tablet.png
EOF_
    count=$((count + 1))
done
((count > 0)) || { echo "No scene in $scenes" >&2 && exit 1; }
echo "$count scenes opened"
