# A tap that the game does not take fails the script: "CLAIM x2" is tapped the moment it shows, while the result's
# window still slides in under it, and the finger lands beside the button. `until tappable` waits until it would be
# taken, as tests/play/goalball-win.play does.
if vessa-drive --data-dir data >out.txt 2>&1 <<'SCRIPT'; then
until state StateMenu
mode StateGameGoalBall
until hidden ScreenPVPStart 8
pilot goal 240
until visible "CLAIM x2" 5
tap "CLAIM x2"
SCRIPT
    echo "a tap that the game did not take was reported done" && cat out.txt && exit 1
fi
grep -q 'tap "CLAIM x2": the tap on "CLAIM x2" was not taken: it landed on .*ScreenFinishPVP$' out.txt ||
    { cat out.txt && exit 1; }
