# Ten finishes fill the piggy bank. The game is left on the break panel; the next visit opens there, and the claim
# breaks the piggy and pays all its coins.

vessa-drive --data-dir data <<'SCRIPT'
until state StateMenu
play
pilot
until visible Drop
expect piggyBalls == 0
expect piggyCoins == 0
tap Drop
until state StateMenu
expect piggyBalls == 1
expect piggyCoins >= 10
SCRIPT

for visit in 2 3 4 5 6 7 8 9; do
vessa-drive --data-dir data <<SCRIPT
until state StateMenu
play
pilot
proceed
expect piggyBalls == $visit
SCRIPT
done

# The tenth ball: the break panel comes up, and the game is quit there.
vessa-drive --data-dir data <<'SCRIPT' > tenth.txt
until state StateMenu
play
pilot
until visible Drop
tap Drop
until visible Claim 20
expect piggyBalls == 10
expect piggyCoins >= 100
expect piggyGames == 0
status
SCRIPT
piggy=$(grep -o '"piggyCoins":[0-9]*' tenth.txt | tail -1 | cut -d: -f2)
coins=$(grep -o '"coins":[0-9]*' tenth.txt | tail -1 | cut -d: -f2)

# The next finish opens on the unpaid piggy bank, and the claim pays it.
vessa-drive --data-dir data <<SCRIPT
until state StateMenu
expect coins == $coins
expect piggyBalls == 10
play
pilot
until visible Claim 20
expect piggyBalls == 10
tap Claim
wait 1
expect piggyBalls == 0
expect piggyGames == 1
expect piggyCoins == 0
expect coins >= $((coins + piggy))
proceed
expect piggyBalls == 0
SCRIPT
