# Banana frenzy left from the pause screen: the run is reported as left, both as a mode's end and as the end of its
# play, and home comes back.

vessa-drive --data-dir data --mode StateGameBanana <<'SCRIPT'
play
wait 0.5
expect ghosts == 8
pilot 3 pace 1.1 lane 0.5
tap PauseButton
until tappable ScreenPause/Quit 2
wait 0.5
tap ScreenPause/Quit
until state StateMenu 10
SCRIPT

grep -q '"event":"game_mode_end".*"gameMode":"BananaFrenzy".*"result":"exit"' data/analytics.jsonl ||
    { echo "the mode's end is not reported" && exit 1; }
grep -q '"event":"gameplay_end".*"triggered_by":"level_exit"' data/analytics.jsonl ||
    { echo "the play's end is not reported" && exit 1; }
