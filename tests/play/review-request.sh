# What is kept about asking for a store review, on the services' page: a fresh install was never asked and counts
# none; two requests count two, marking it asked sets the count back to one, and both facts outlast the game's run.

vessa-drive --data-dir data --scene Services <<'EOF_'
until visible "REVIEW ASKED IN THIS VERSION: NO  TIMES: 0" 3
tap Review/Buttons/Count
tap Review/Buttons/Count
until visible "REVIEW ASKED IN THIS VERSION: NO  TIMES: 2" 1
screenshot review.png
tap Review/Buttons/Mark
until visible "REVIEW ASKED IN THIS VERSION: YES  TIMES: 1" 1
tap Review/Buttons/Count
until visible "REVIEW ASKED IN THIS VERSION: YES  TIMES: 2" 1
EOF_

vessa-drive --data-dir data --scene Services <<'EOF_'
until visible "REVIEW ASKED IN THIS VERSION: YES  TIMES: 2" 3
EOF_
