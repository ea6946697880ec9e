# The debug menu: twenty taps open it and mark the install for good; its buttons change coins, level, set-up, clover,
# power-up and remote values; in a run the respawner jumps to the finish, and a cheater's finished level reaches no
# leaderboard; "RESET PROGRESS" makes the next start a new player's, with the keys that it keeps.

corner='tap-at 0.8 0.87'
middle='tap-at 0.5 0.87'
taps() { local count=$1 where=$2; for _ in $(seq "$count"); do echo "$where"; done; }

{
    echo 'until state StateMenu'
    echo 'until tappable Play 10'
    # A tap elsewhere starts the count again.
    taps 2 "$corner"; taps 5 "$middle"; echo 'tap-at 0.5 0.6'
    taps 2 "$corner"; taps 17 "$middle"
    echo 'expect debugPage == Closed'
    echo 'expect cheater == false'
    echo "$middle"
    cat <<'EOF_'
expect debugPage == Main
expect cheater == true
screenshot main.png
tap "+ 1000C"
expect coins == 1010
tap "- 1000C"
tap "- 1000C"
expect coins == 0
tap "+ 1000C"
tap ">>"
tap ">>"
expect level == 3
tap "<<"
expect level == 2
tap "FORCED Level Setup NONE"
until visible "FORCED Level Setup Setup_1" 1
expect clover == 0
tap "FULL CLOVER"
expect clover == 4
until hidden "FULL CLOVER" 1
tap "PowerUP normal"
until visible "PowerUP jetpack" 1
tap "PowerUP jetpack"
tap "PowerUP jump"
until visible "PowerUP normal" 1

# The tests: a switch of the next start-up is stored at once; without an account, sending a level says so.
tap "TESTS"
expect debugPage == Tests
tap "[x] warm sound clips (next launch)"
until visible "Sound clip warming: off, applies on next launch" 1
tap "Send level now"
wait 0.6
until visible "last submit: not connected @ -" 1
# A run's recording prepared as a race record for the backend, which is not sent.
tap "Prepare the run as a race record"
until visible "Race record: prepared from a run of 0 ms, not sent" 1
tap "Prepare the run as a race record"
wait 0.1
expect mediators != [Vessa.MediatorUploadGameRecord]
screenshot tests.png
tap "Close"
expect debugPage == Main

# The ad dashboard: an ordinary rewarded video fails, as no ad is offered; the window closes before it acts.
tap "SHOW AD DEV"
until visible "RV: Unknown (never ago)" 1
screenshot ad-dashboard.png
tap "RV Show"
until hidden "Ad Dashboard" 1
tap "SHOW AD DEV"
wait 0.5
until visible "RV: Failed (0.6s ago)" 1
tap "Close"

tap "Remote Values"
expect debugPage == RemoteValues
until visible "(L) INT_IntervalSeconds: 0:20" 1
tap "(L) INT_IntervalSeconds: 0:20"
until visible "(D) INT_IntervalSeconds: ajkld" 1
tap "(D) INT_IntervalSeconds: ajkld"
until visible "(D) INT_IntervalSeconds: 0:10" 1
tap "(L) WeekendEvent: 1"
until visible "(D) WeekendEvent: 2" 1
screenshot remote-values.png
tap "BACK"
expect debugPage == Main
# The ad controller's pacing takes the override at once.
until visible "Interval: 10" 1

# Five presses of ALL Worlds open the worlds, which apply to home and race each other in the benchmark.
tap "ALL Worlds"
tap "ALL Worlds"
tap "ALL Worlds"
tap "ALL Worlds"
expect debugPage == Main
tap "ALL Worlds"
expect debugPage == Worlds
tap "City"
until visible "Applied City (skybox)" 1
expect environment == City
screenshot worlds.png
tap "Skybox Benchmark: A=Default vs B=City (skybox)"
until visible "Stop" 1
tap "Stop"
until visible "Benchmark aborted: stopped" 1
tap "Skybox Benchmark: A=Default vs B=City (skybox)"
wait 5
screenshot benchmark.png
until visible "Benchmark done (A=Default, B=City, 4 cycles)" 40
expect environment == City
tap "Skybox Benchmark: A=Default vs B=City (skybox)"
wait 2
background
foreground
until visible "Benchmark aborted: app paused" 2
tap "Close"
expect debugPage == Main
tap "Hide"
expect debugPage == Closed
until state StateMenu
until tappable Play 20
expect level == 2
screenshot home-again.png
EOF_
} >opening.play
vessa-drive --data-dir data opening.play
grep -q '"useddebugmenu": 1' data/settings.json || { echo "the menu's use is not stored" && exit 1; }
grep -q '"debug_warm_sound_clips": 0' data/settings.json || { echo "the switch is not stored" && exit 1; }
grep -q '"debugINT_IntervalSeconds": "0:10"' data/settings.json || { echo "the override is not stored" && exit 1; }
grep -q '"featureName":"DebugMenu".*"featureAction":"Open"\|"featureAction":"Open".*"featureName":"DebugMenu"' \
    data/analytics.jsonl || { echo "the opening is not in analytics.jsonl" && exit 1; }

# In a run, in the editor: the respawner lists the level's spawnpoints and the finish, which puts the ball before it.
# The finished level reaches no leaderboard, though the player is signed in.
echo '{"id":"local-1","name":"Tester","bestScores":{}}' >data/profile.json
vessa-drive --data-dir data --level 1 --editor <<'EOF_'
until state StateMenu
play
tap "Show"
expect debugPage == Main
until visible "1457" 2
until visible "0" 1
until visible "1" 1
screenshot respawner.png
tap "1457"
wait 0.5
expect progress > 90
tap "Hide"
pilot 20
proceed
expect level == 2
EOF_
! grep -q QwrTmbe7Lh2VxYpKdA data/profile.json || { echo "a cheater's level reached the leaderboard" && cat data/profile.json && exit 1; }

# The reset: the game starts over and quits by itself; the next start is a new player's.
if reset=$(vessa-drive --data-dir data --coins 500 --editor 2>&1 <<'EOF_'
until state StateMenu
tap "Show"
tap "RESET PROGRESS"
wait 20
EOF_
); then
    echo "the game went on after the reset" && exit 1
fi
grep -q "wait 20: the game has quit" <<<"$reset" || { echo "$reset" && exit 1; }
vessa-drive --data-dir data <<'EOF_'
until state StateMenu
expect level == 1
expect coins == 10
expect cheater == true
EOF_
grep -q '"useddebugmenu": 1' data/settings.json || { echo "the reset forgot the menu's use" && exit 1; }
grep -q '"debugWeekendEvent": 2' data/settings.json || { echo "the reset deleted an override" && exit 1; }
