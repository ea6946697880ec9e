# The art pages open cleanly and show their art: the piggy bank on its floor, the worlds collection filled from its
# tables with its 3D cards, and six cards revealed one after another.

vessa-drive --scene PiggyArt <<'SCRIPT'
wait 1
screenshot piggy.png
SCRIPT

vessa-drive --scene WorldsCardsArt <<'SCRIPT'
wait 1
until visible "TOILET" 1
until visible "WESTERN" 1
screenshot worlds-cards.png
SCRIPT

vessa-drive --scene CardMotions <<'SCRIPT'
wait 0.5
screenshot card-motions-revealing.png
wait 2.5
screenshot card-motions.png
SCRIPT
