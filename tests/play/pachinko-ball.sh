# A piggy bank that holds the ball prize gives that ball when it breaks, and the ball is the one the player rolls.

mkdir -p data
cat > data/settings.json <<'SAVE'
{"PachinkoData": "{\"gamesPlayed\":3,\"allPrizesWonCount\":0,\"ballsDropped\":9,\"prizeSphere\":10,\"prizesHits\":[30,4],\"prizesTypes\":[0,2],\"prizesCollected\":[true,false],\"targetsHits\":[2,2,1,2,2],\"targetsCoins\":[10,50,100,50,10],\"piggyCoins\":320,\"piggyPrizes\":[0]}"}
SAVE

vessa-drive --data-dir data <<'SCRIPT'
until state StateMenu
expect ball == Tarvik
play
pilot
until tappable Drop 20
tap Drop
until tappable Claim 20
tap Claim
until hidden UIPachinko 10
expect piggyGames == 4
expect piggyBalls == 0
expect ball == Apple
SCRIPT
