#!/usr/bin/env bash
# The assembly puzzle opened as "PuzzleGame:Parni turbina": the intro, its text answered, every
# part dragged from the top of the menu onto its place, the outro, and Escape, which leaves the
# solved puzzle at once (with an empty history the application quits).
set -u
proud=$1
content=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
. "$(dirname "$0")/support/checks.bash"

# Screen places of the parts at the solving distance on 1280x800, in the order they are offered
# (the partner of the front bearing comes with it).
python3 - "$data/puzzle.script" <<'PY'
import sys
places = [(463, 366), (283, 400), (463, 400), (367, 400), (527, 400), (459, 438), (658, 400), (772, 400),
          (772, 400), (919, 400)]
lines = ["13.3 pointer down 640 321", "13.4 pointer up 640 321"]
t = 13.8
for x, y in places:
    lines.append("%.2f pointer down 1193 700" % t)
    for k in range(1, 11):
        lines.append("%.2f pointer move %.1f %.1f" % (t + 0.03 * k, 1193 + (x - 1193) * k / 10, 700 + (y - 700) * k / 10))
    lines.append("%.2f pointer up %d %d" % (t + 0.4, x, y))
    t += 0.8
lines.append("%.2f key Escape" % (t + 6))
open(sys.argv[1], "w").write("\n".join(lines) + "\n")
PY

"$proud" --headless --scene "PuzzleGame:Parni turbina" --seconds 40 --script "$data/puzzle.script" \
  --content "$content" --data-dir "$data" 2>"$data/puzzle.log" || fail "exit $?"
expect "$data/puzzle.log" "Puzzle model: Parni turbina"
for part in "Spodni skrin" "Lozisko predni" "Hridel" "Lopatky VT" "Lopatky NT" "Horni skrin" "Spojka" \
  "Rotor generatoru" "Stator generatoru" "Budic"; do
  expect "$data/puzzle.log" "Puzzle part placed: $part"
done
expect "$data/puzzle.log" "Puzzle solved"
expect "$data/puzzle.log" "Quit"
absent "$data/puzzle.log" "[error]"
echo "puzzle e2e passed"
