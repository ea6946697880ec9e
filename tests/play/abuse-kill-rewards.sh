# Killed at random moments of a tournament race and its board, a worlds pack, a mode from the cards tab, a pro set's
# collect, a season's claims, the trials' milestone and a road trip's end, the game starts again with all that was
# shown as won, paid once. The long run, `tests/abuse/reward-kills.py --count 100`, takes about two minutes.
python3 "$(dirname "$0")/../abuse/reward-kills.py" --count 12 --seed 4
