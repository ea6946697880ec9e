# The trainer, two short generations twice over: the same command gives the same weights, a 22-16-2 network, and its
# report says how the opponent did on the courses it learned on and on those it never saw.
for run in a b; do
    vessa-train --drive-generations 2 --generations 2 --population 4 --jobs 2 --seconds 30 --out $run.json --report $run.txt
done
cmp a.json b.json
cmp a.txt b.txt
grep -q '"inputs": *22' a.json && grep -q '"hidden": *16' a.json && grep -q '"outputs": *2' a.json
grep -q '^training: ' a.txt && grep -q '^validation: ' a.txt
