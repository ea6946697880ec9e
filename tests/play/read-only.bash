# What the scripts that play on a read-only data folder share, sourced at their top: a save at level 9 with 900
# coins in a folder that the game may read but not write, and the check that it stays as it was.
vessa-drive --data-dir data --level 9 --coins 900 <<<'until state StateMenu' >/dev/null
chmod -R a+rX,a-w data
before=$(cat data/*.json | md5sum)
# Root writes anywhere, so the game runs as nobody.
asOther=()
((EUID != 0)) || asOther=(setpriv --reuid=nobody --regid=nogroup --clear-groups)

# The save on disk as it was, and a game that may write again starting on it.
expectSaveKept() {
    [[ $(cat data/*.json | md5sum) == "$before" ]] || { echo "the save changed" && exit 1; }
    chmod -R u+w data
    vessa-drive --data-dir data <<'SCRIPT'
until state StateMenu
expect level == 9
expect coins == 900
SCRIPT
}
