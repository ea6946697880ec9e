# Five levels played, piloted and proceeded from level 1 leave home with as many live objects as three played from
# level 3: nothing a round makes, such as a parked view of the ball, is left behind. What waits on checkpoints comes
# from pools that keep as many as the level with the most checkpoints needed, level 3 among these. The particle
# effects' pools keep as many hits and puffs as came at once, which the pins knocked over at each finish vary, so they
# are left out of the count.

homeAfterRounds() {  # homeAfterRounds FIRST_LEVEL ROUNDS: the status at home once the rounds are done
    {
        echo "until state StateMenu"
        for _ in $(seq "$2"); do printf 'play\npilot\nproceed\n'; done
        echo "expect level == 6"
        echo "status"
    } | vessa-drive --seed 5 --level "$1" --data-dir "data$1" | grep '^{' | tail -1
}

fieldOf() { sed -n "s/.*\"$2\":\([0-9]*\).*/\1/p" <<<"$1"; }
objectsOf() { echo $(($(fieldOf "$1" objects) - $(fieldOf "$1" pooledEffects))); }

many=$(objectsOf "$(homeAfterRounds 1 5)")
three=$(objectsOf "$(homeAfterRounds 3 3)")
echo "live objects at home: $many after five rounds, $three after three"
[[ -n $many && $many == "$three" ]] || { echo "the live objects grew over the rounds"; exit 1; }
