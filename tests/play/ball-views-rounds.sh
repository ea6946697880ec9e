# Five levels played, piloted and proceeded from level 1 leave home with as many live objects as two played from
# level 4: nothing a round makes, such as a parked view of the ball, is left behind.

homeAfterRounds() {  # homeAfterRounds FIRST_LEVEL ROUNDS: the status at home once the rounds are done
    {
        echo "until state StateMenu"
        for _ in $(seq "$2"); do printf 'play\npilot\nproceed\n'; done
        echo "expect level == 6"
        echo "status"
    } | vessa-drive --seed 5 --level "$1" --data-dir "data$1" | grep '^{' | tail -1
}

objectsOf() { sed -n 's/.*"objects":\([0-9]*\).*/\1/p' <<<"$1"; }

many=$(objectsOf "$(homeAfterRounds 1 5)")
two=$(objectsOf "$(homeAfterRounds 4 2)")
echo "live objects at home: $many after five rounds, $two after two"
[[ -n $many && $many == "$two" ]] || { echo "the live objects grew over the rounds"; exit 1; }
