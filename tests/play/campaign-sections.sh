# Every section that a row of the tables names is written, and no two sections are the same list of figures.
root=$(dirname "$(realpath "$0")")/../..
"$root/tools/lay-sections" --check | tail -1
