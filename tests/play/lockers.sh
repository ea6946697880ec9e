# Two keys held and the one that the level gives make three, which open the lockers at the finish. The first game's
# three picks come out as three tickets and win them; the second game's three picks match nothing, and its lockers stay open for the next visit, which goes on from there
# and completes it.

vessa-drive --data-dir data --keys 2 --level 2 <<'SCRIPT'
until state StateMenu
expect keys == 2
play
pilot
until visible UIMatchThree 20
until tappable Locker0 2
record-sound
tap Locker4
tap Locker0
tap Locker11
expect lockersOpen == 3
save-sound lockers.wav
expect heard == "Key"
until hidden UIMatchThree 5
proceed
expect keys == 0
expect lockersGames == 1
expect tickets >= 31
SCRIPT

vessa-drive --data-dir data --keys 2 <<'SCRIPT'
until state StateMenu
play
pilot
until tappable Locker0 25
tap Locker1
tap Locker2
tap Locker3
expect lockersOpen == 3
until hidden UIMatchThree 5
proceed
expect keys == 0
expect lockersGames == 1
SCRIPT

vessa-drive --data-dir data --keys 2 --level 5 <<'SCRIPT'
until state StateMenu
play
pilot
until tappable Locker0 25
expect lockersOpen == 3
expect tappable != Locker2
tap Locker5
tap Locker6
tap Locker7
expect lockersOpen == 6
until hidden UIMatchThree 5
until visible Drop 20
tap Drop
until hidden UIPachinko 20
wait 1
expect lockersGames == 2
expect keys == 0
SCRIPT
