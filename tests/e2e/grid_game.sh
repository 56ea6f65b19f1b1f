#!/usr/bin/env bash
# The grid game from the application's start (--scene GameZivur): level 1 solved by a script
# of pointer, key and text events at the best price the level search found, the result logged,
# a Czech name typed into the best results, shown in the table and kept in TopScoreData.json;
# a second run reads it back, and a corrupt file is kept aside.
set -u
proud=$1
content=$2
here=$(cd "$(dirname "$0")" && pwd)
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
. "$(dirname "$0")/support/checks.bash"

nbsp=$(printf '\xc2\xa0')
"$proud" --headless --scene GameZivur --seconds 14 --script "$here/grid_level1.script" --content "$content" \
  --data-dir "$data" 2>"$data/run.log" || fail "exit $?"
expect "$data/run.log" "Game started: GameZivur"
expect "$data/run.log" "Level finished: level1; price 6${nbsp}738; time 0:08"
expect "$data/run.log" "Best result entered: level1; place 1; Příliš žluťoučký kůň"
expect "$data/TopScoreData.json" '{"level1":[{"Name":"Příliš žluťoučký kůň","ScorePrize":6737.5'
expect "$data/TopScoreData.json" '"level2":[],"level3":[]}'

# Again: the second result (same price, same time) is kept after the first.
"$proud" --headless --scene GameZivur --seconds 14 --script "$here/grid_level1.script" --content "$content" \
  --data-dir "$data" 2>"$data/again.log" || fail "again: exit $?"
expect "$data/again.log" "Best result entered: level1; place 2; Příliš žluťoučký kůň"
[ "$(grep -o '"Name":"Příliš žluťoučký kůň"' "$data/TopScoreData.json" | wc -l)" = 2 ] || fail "two records expected: $(cat "$data/TopScoreData.json")"

# A corrupt file: one error line, the file kept aside, the tables start empty and the new result is saved.
printf '{"level1": [{"Name": 7}]}' >"$data/TopScoreData.json"
"$proud" --headless --scene GameZivur --seconds 14 --script "$here/grid_level1.script" --content "$content" \
  --data-dir "$data" 2>"$data/bad.log" || fail "bad: exit $?"
[ "$(grep -c "TopScoreData.json unusable" "$data/bad.log")" = 1 ] || fail "one error line expected: $(cat "$data/bad.log")"
expect "$data/TopScoreData.json.bad" '{"level1": [{"Name": 7}]}'
[ "$(grep -o '"Name":"Příliš žluťoučký kůň"' "$data/TopScoreData.json" | wc -l)" = 1 ] || fail "a fresh table expected"
echo "grid game e2e passed"
