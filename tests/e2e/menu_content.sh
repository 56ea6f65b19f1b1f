#!/usr/bin/env bash
# The tablet menu end to end: a touch on the main menu's first button opens the content panel
# and, 1.1 s later, its page; Escape closes the panel, a second Escape quits.
set -u
proud=$1
content=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
. "$(dirname "$0")/support/checks.bash"
tablet=(--headless --platform android --screen 2560x1600 --dpi 320 --content "$content" --data-dir "$data")

script=$(dirname "$0")/tablet-menu.script
{ grep '^[0-9.]* *touch ' "$script"; echo '3.1 quit'; } >"$data/early.script"
"$proud" "${tablet[@]}" --seconds 10 --script "$data/early.script" 2>"$data/early.log" || fail "early: exit $?"
expect "$data/early.log" "Content ID: MainMenu"
expect "$data/early.log" "Menu content opened: About"
grep -qF "Content Manager URL" "$data/early.log" && fail "the page came before 1.1 s: $(cat "$data/early.log")"

"$proud" "${tablet[@]}" --seconds 10 --script "$script" 2>"$data/menu.log" || fail "menu: exit $?"
for line in "Menu content opened: About" "Content Manager URL: pages/About/about_mobile.html" "Menu content closed" \
  "Quit" "Stopped after 330 frames"; do
  expect "$data/menu.log" "$line"
done
opened=$(line_of "$data/menu.log" "Menu content opened")
page=$(line_of "$data/menu.log" "Content Manager URL")
closed=$(line_of "$data/menu.log" "Menu content closed")
quit=$(line_of "$data/menu.log" "Quit")
[ "$opened" -lt "$page" ] && [ "$page" -lt "$closed" ] && [ "$closed" -lt "$quit" ] ||
  fail "out of order: $(cat "$data/menu.log")"
[ "$(grep -c '^Quit$' "$data/menu.log")" -eq 1 ] || fail "quit more than once: $(cat "$data/menu.log")"
echo "menu content e2e passed"
