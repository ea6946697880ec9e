# Buying a ball in the garage reports the coins spent on it and the ball bought.

vessa-drive --data-dir data --coins 2300 <<'SCRIPT'
until state StateMenu
until tappable Play 3
tap HomeTabBar/Balls
until state StateBallsProgression 2
until visible "CONTINUE" 1
tap ScreenBallsProgression/Next
tap ScreenBallsProgression/Next
tap ScreenBallsProgression/Next
tap ScreenBallsProgression/Next
tap ScreenBallsProgression/Next
tap ScreenBallsProgression/Next
tap ScreenBallsProgression/Next
tap ScreenBallsProgression/Next
tap ScreenBallsProgression/Next
tap ScreenBallsProgression/Next
tap ScreenBallsProgression/Next
expect ballOnShow == Cookie
until tappable Actions/Unlock 1
tap Actions/Unlock
expect coins == 0
SCRIPT

spent=$(grep '"Resources"' data/analytics.jsonl | grep '"Balls_Buy"' || true)
[[ -n $spent ]] || { echo "no coins spent on the ball in analytics.jsonl"; exit 1; }
grep -q '"Spend"' <<<"$spent" && grep -q '"virtualCurrencyAmount":2300' <<<"$spent" ||
    { echo "the coins spent are wrong: $spent"; exit 1; }
grep '"unlockBall"' data/analytics.jsonl | grep -q Cookie || { echo "no purchase of the cookie"; exit 1; }
