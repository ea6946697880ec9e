# The debug menu's "SHOW/HIDE UI" on the finish screen hides the interface and the camera that draws the screen's
# ball with it, and brings both back.

corner='tap-at 0.8 0.87'
middle='tap-at 0.5 0.87'
taps() { local count=$1 where=$2; for _ in $(seq "$count"); do echo "$where"; done; }

{
    echo 'until state StateMenu'
    echo 'play'
    echo 'pilot'
    echo 'until visible ScreenFinish 5'
    echo 'wait 0.5'
    echo 'expect finishBallCamera == true'
    taps 2 "$corner"; taps 18 "$middle"
    cat <<'EOF_'
expect debugPage == Main
tap "SHOW/HIDE UI"
wait 0.2
expect finishBallCamera == false
screenshot hidden.png
tap "SHOW/HIDE UI"
wait 0.2
expect finishBallCamera == true
screenshot shown.png
EOF_
} >hide.play
vessa-drive --data-dir data hide.play
