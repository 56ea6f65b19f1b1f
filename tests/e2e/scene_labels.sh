#!/usr/bin/env bash
# The landscape's labels end to end on a tablet: a touch on a label flies to its view, whose
# content id reaches the menu; the menu's first entry opens its page; Escape closes the panel,
# then flies back to the overview, then quits.
set -u
proud=$1
content=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
. "$(dirname "$0")/support/checks.bash"

"$proud" --headless --platform android --screen 2048x1536 --dpi 264 --content "$content" --data-dir "$data" \
  --seconds 12 --script "$(dirname "$0")/tablet-labels.script" 2>"$data/run.log" || fail "exit $?"
log=$data/run.log
for line in "Content ID: MainMenu" "Content ID: Prenos" "Menu content opened: Transmission" \
  "Content Manager URL: pages/Grid/transmission" "Menu content closed" "Quit"; do
  expect "$log" "$line"
done
absent "$log" "[error]"
flown=$(line_of "$log" "Content ID: Prenos")
opened=$(line_of "$log" "Menu content opened")
page=$(line_of "$log" "Content Manager URL")
closed=$(line_of "$log" "Menu content closed")
home=$(last_of "$log" "Content ID: MainMenu")
quit=$(line_of "$log" "Quit")
[ "$flown" -lt "$opened" ] && [ "$opened" -lt "$page" ] && [ "$page" -lt "$closed" ] && [ "$closed" -lt "$home" ] &&
  [ "$home" -lt "$quit" ] || fail "out of order: $(cat "$log")"
[ "$(grep -c '^Quit$' "$log")" -eq 1 ] || fail "quit more than once: $(cat "$log")"
echo "scene labels e2e passed"
