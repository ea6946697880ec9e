# The old ball prototype: a drag starts its game, a fall off the road brings it back to its spawn point, a ball that
# takes the bend rolls into the finish line and stops there, and its tuning is kept in the scene's own store, never in
# a player's.

# Without --data-dir the scene keeps its data in a store of its own.
vessa-drive --scene OldBall <<'EOF_'
wait 1
expect oldBallState == "ReadyToStart"
expect oldBallFromSpawn < 0.05
screenshot ready.png
drag 0.5 0.3 0.5 0.6 0.3
until oldBallState == "Playing" 1
drag 0.5 0.3 0.5 0.7 0.2
drag 0.5 0.3 0.5 0.7 0.2
drag 0.5 0.3 0.5 0.7 0.2
drag 0.5 0.3 0.5 0.7 0.2
drag 0.5 0.3 0.5 0.7 0.2
until oldBallZ > 35 5
screenshot ice.png
until oldBallY < -5 10
until oldBallState == "ReadyToContinue" 10
wait 0.5
expect oldBallFromSpawn < 0.05
screenshot respawned.png
tap "Tuning"
until visible "applyTorque: False" 1
screenshot tuning.png
expect scratchStore == true
tap "applyTorque: False"
until visible "applyTorque: True" 1
expect oldBallStoredApplyTorque == false
background
foreground
expect oldBallStoredApplyTorque == true
drag 0.5 0.3 0.5 0.6 0.3
until oldBallState == "Playing" 1
until oldBallZ > 1 2
EOF_

# Past the crate, the ball is steered round the bend to the right, pushed over the rise, and rolls into the finish.
vessa-drive --scene OldBall <<'EOF_'
wait 1
drag 0.5 0.3 0.5 0.6 0.3
until oldBallState == "Playing" 1
drag 0.5 0.3 0.5 0.7 0.2
drag 0.5 0.3 0.5 0.7 0.2
drag 0.5 0.3 0.5 0.7 0.2
until oldBallZ > 62 20
drag 0.45 0.3 0.6 0.35 0.2
until oldBallZ > 68 20
drag 0.45 0.3 0.6 0.35 0.2
until oldBallZ > 72 20
drag 0.5 0.3 0.5 0.6 0.2
until oldBallState == "Finished" 30
expect oldBallX > 9
expect oldBallY > 0
wait 1
expect oldBallState == "Finished"
expect oldBallZ > 104
screenshot finished.png
EOF_

# Given a player's store, the prototype leaves it as it was.
mkdir -p data && echo '{"UserInventory": "a player'"'"'s"}' >data/settings.json
vessa-drive --data-dir data --scene OldBall <<'EOF_'
wait 1
tap "Tuning"
tap "applyForce: True"
until visible "applyForce: False" 1
background
foreground
expect oldBallStoredApplyTorque == null
EOF_
grep -q '"UserInventory"' data/settings.json || { echo "the prototype changed a player's store" && exit 1; }
! grep -q 'applyForce' data/settings.json || { echo "the tuning went into a player's store" && exit 1; }
