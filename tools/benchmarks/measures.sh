# What the benchmarks' scripts share, sourced by tools/benchmarks/run and tools/benchmarks/side-by-side.
load() { cut -d' ' -f1 /proc/loadavg; }
# The median of the numbers on standard input.
median() { sort -g | awk '{ all[NR] = $1 } END { print NR ? all[int((NR + 1) / 2)] : "-" }'; }
# A field of the JSON lines on standard input that measure LABEL: field LABEL NAME
field() { python3 -c '
import json, sys
for line in sys.stdin:
    if line.startswith("{") and json.loads(line).get("measure") == sys.argv[1]: print(json.loads(line)[sys.argv[2]])
' "$1" "$2"; }
# "1" or "62 Circus" as the options of vessa-drive.
levelOptions() {
    [[ $1 == race ]] && echo "--mode StateGameRL" && return
    [[ $1 == tournament ]] && echo "--level 15" && return
    local words=($1) && echo "--level ${words[0]}${words[1]:+ --world ${words[1]}}"
}
