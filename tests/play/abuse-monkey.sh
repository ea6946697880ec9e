# A short monkey on saves at a low level and a high one, with the clock jumping between its stretches; afterwards home
# and a level start as they should. The long runs use tests/abuse/monkey.sh the same way, under the sanitizers.
monkey=$(dirname "$0")/../abuse/monkey.sh
bash "$monkey" low 120 5 11
bash "$monkey" high 120 150 12 2026-03-01T06:00:00Z
# The run that found a skip taken while the pot of gold's coins flew losing the pot's claim.
bash "$monkey" pot 900 150 44 2028-06-01T12:00:00Z
