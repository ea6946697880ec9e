# The chase camera runs under the hammers of level 62 while they swing; a handle that passes a hand's breadth from it
# is cut away, not drawn as a dark wall over the road and the ball: no frame as it passes is a fifth dark.
{
    echo "until state StateMenu"
    echo "play"
    echo "pilot 7.8"
    for frame in $(seq 0 14); do
        echo "screenshot frame-$frame.png"
        echo "wait 0.0333"
    done
} | vessa-drive --data-dir data --level 62 --world Circus

# The share of a frame's pixels that are darker than the darkest colours of the Circus road and its scenery.
dark_share() {
    pngtopnm "$1" | python3 -c '
import sys
data = sys.stdin.buffer.read()
fields, at = [], 0
while len(fields) < 4:
    while data[at:at + 1].isspace():
        at += 1
    end = at
    while not data[end:end + 1].isspace():
        end += 1
    fields.append(data[at:end])
    at = end
pixels = data[at + 1:]
count = len(pixels) // 3
dark = sum(1 for i in range(0, len(pixels), 3) if pixels[i] + pixels[i + 1] + pixels[i + 2] < 300)
print(round(100 * dark / count))'
}

for frame in $(seq 0 14); do
    share=$(dark_share "frame-$frame.png")
    if ((share > 20)); then
        echo "frame-$frame.png is $share % dark: something stands right in front of the camera"
        exit 1
    fi
done
