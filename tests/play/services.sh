# The publisher's services on their page: the reminders' panel, the account and its leaderboard, each ad whatever the
# network does, and the reminders that a trip to the background leaves.

vessa-drive --data-dir data --level 8 --scene Services <<'EOF'
# The page opens clean, its account's box at hand; the reminders' panel waits behind its corner button. Opened, it
# covers the page: asked for and allowed from the first start, and nothing earned yet.
until visible "Ads" 3
until tappable Connect 1
screenshot page.png
tap "Ads"
until visible "Auth:request True, granted True" 1
until visible "0 earnings!" 1
screenshot offline-earnings.png
tap "X"
until tappable Connect 1
tap Connect
wait 0.2
screenshot connecting.png
until visible Leaderboard 3
screenshot connected.png
tap UseName
wait 0.2
expect tappable != UseName
tap Leaderboard
until visible "7" 2
screenshot leaderboard.png
tap Close
wait 0.5

tap Rewarded
wait 0.5
screenshot overlay.png
until visible "RewardedFinished_GiveReward" 5
tap Interstitial
until visible "InterstitialFinished" 5

# No fill, then a show that fails.
tap Network
tap Rewarded
until visible "Failed" 1
tap Network
tap Interstitial
until visible "Failed" 1

# A close without its reward waits a moment for it, in vain.
tap Network
tap Rewarded
until visible "RewardedFinished_NoReward" 8

# An ad that never reports its end: the overlay offers a way out, and an interstitial times out by itself.
tap Network
tap Rewarded
wait 5.5
screenshot overlay-close.png
tap ButtonClose
until visible "RewardedFinished_GiveReward" 1
tap Interstitial
until visible "InterstitialFinished" 50
background
EOF

scheduled() { grep -c '"fireTime"' data/notifications.json || true; }
[[ $(scheduled) == 3 ]] || { echo "the background scheduled $(scheduled) reminders, not 3" && exit 1; }
ends=$(grep -c '"event":"session_end".*"client_ab_tests":"{}"' data/analytics.jsonl || true)
[[ $ends == 1 ]] || { echo "leaving, and quitting while away, sent $ends session_end events with the envelope" && exit 1; }
grep -q '": 7$' data/profile.json || { echo "the seven completed levels are not on the leaderboard" && exit 1; }

vessa-drive --data-dir data --scene Services <<'EOF'
wait 1
background
foreground
EOF
[[ $(scheduled) == 0 ]] || { echo "returning left $(scheduled) reminders" && exit 1; }
