# What the scripts that play in real windows share, sourced at their top. The whole script is bounded in time
# (WINDOW_SECONDS, 180), and whatever it started in the background, X servers and games, ends with it however it ends.
if [[ ! -v windowIsTimed ]]; then
    export windowIsTimed=1
    # A stuck server or game ends in the limit's time: the signal goes to the script's whole process group.
    status=0
    timeout --kill-after=10 "${WINDOW_SECONDS:-180}" bash -euo pipefail "$0" "$@" || status=$?
    ((status != 124)) || echo "$(basename "$0") took more than ${WINDOW_SECONDS:-180} s" >&2
    exit "$status"
fi
# Only what this script started, by its process ids.
trap 'started=$(jobs -pr) && disown -a && kill -KILL $started 2>/dev/null || true' EXIT
