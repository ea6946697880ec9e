# A data folder that the game may read but not write: it starts on the save, plays, and says which file it cannot
# save, and the save on disk stays as it was.
source "$(dirname "$0")/read-only.bash"
if "${asOther[@]}" vessa-drive --data-dir "$PWD/data" >out.txt 2>&1 <<'SCRIPT'; then
until state StateMenu
expect level == 9
expect coins == 900
status
play
pilot
proceed
SCRIPT
    echo "a save that cannot be written was not reported" && exit 1
fi
grep -q "Cannot save $PWD/data/settings.json: Permission denied" out.txt || { cat out.txt && exit 1; }
grep -q '"level":9' out.txt || { cat out.txt && exit 1; }
expectSaveKept
