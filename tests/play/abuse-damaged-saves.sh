# Every stored key and file of a played save damaged in turn: the game still reaches home and plays, or stops with one
# line that names the file, and keeps what was not damaged.
python3 "$(dirname "$0")/../abuse/damage.py"
