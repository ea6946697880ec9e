# A real mouse drag in real windows of two sizes: the same stroke, as a share of the window, rolls the ball as far,
# and neither the ball nor the camera stutters from frame to frame. The scene logs where both are drawn.
source "$(dirname "$0")/window.bash"

# Drags up over three tenths of a window of that size, and keeps the log as trace-WxH.txt.
drag_in_window() {
    local width=$1 height=$2
    rm -f display
    Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3>display 2>/dev/null &
    local server=$!
    for _ in $(seq 100); do [[ -s display ]] && break; sleep 0.1; done
    export DISPLAY=:$(<display)
    vessa --data-dir "data-$width" --size "${width}x${height}" --verbose --scene BallTrace >"log-$width.txt" 2>&1 &
    local game=$!
    # The log counts the frames drawn, whatever the machine's load.
    frames() { grep -c 'info: trace ' "log-$width.txt" || true; }
    for _ in $(seq 300); do (($(frames) >= 120)) && break; sleep 0.1; done
    local x=$((width / 2)) from=$((height * 7 / 10)) to=$((height * 4 / 10))
    xdotool mousemove "$x" "$from" mousedown 1
    for step in $(seq 12); do
        xdotool mousemove "$x" $((from - (from - to) * step / 12))
        sleep 0.016
    done
    xdotool mouseup 1
    local after=$(($(frames) + 300))
    for _ in $(seq 300); do (($(frames) >= after)) && break; sleep 0.1; done
    kill -TERM "$game" && wait "$game"
    kill "$server" && wait "$server" 2>/dev/null || true
    grep -v 'info: trace ' "log-$width.txt" | grep -i error && exit 1
    sed -n 's/^info: trace //p' "log-$width.txt" >"trace-$width.txt"
}

drag_in_window 540 960
drag_in_window 360 640

# Columns: time, ball x y z, camera x y z.
# How far the ball has rolled four seconds after it set off.
far() { awk '!start && $4 > 0.01 { start = $1 } start && $1 >= start + 4 { print $4; exit }' "trace-$1.txt"; }
awk -v a="$(far 540)" -v b="$(far 360)" 'BEGIN {
    if (a < 3) { print "the drag rolled the ball only " a " m"; exit 1 }
    if ((a - b) / a > 0.03 || (b - a) / a > 0.03) { print "the same drag rolled it " a " m and " b " m"; exit 1 } }'

# Once the finger is off, the ball only slows down: its speed, and the camera's, change smoothly from frame to frame.
for width in 540 360; do
    awk -v width="$width" '
        { t[NR] = $1; ball[NR] = $4; camera[NR] = $7 }
        END {
            for (i = 2; i <= NR; ++i) if (ball[i] > 0.01 && !start) start = i
            # Leaves out the second after the drag began.
            for (i = start + 60; i < NR; ++i) {
                dt1 = t[i] - t[i - 1]; dt2 = t[i + 1] - t[i]
                if (dt1 <= 0 || dt2 <= 0) continue
                for (k = 0; k < 2; ++k) {
                    x0 = k ? camera[i - 1] : ball[i - 1]; x1 = k ? camera[i] : ball[i]; x2 = k ? camera[i + 1] : ball[i + 1]
                    jump = (x2 - x1) / dt2 - (x1 - x0) / dt1
                    if (jump < 0) jump = -jump
                    if (jump > 0.1) { printf "at %s px wide the %s jumps by %.2f m/s at %.2f s\n", width, k ? "camera" : "ball", jump, t[i]; exit 1 }
                }
                ++frames
            }
            if (frames < 60) { print "only " frames " frames to look at"; exit 1 }
        }' "trace-$width.txt"
done
