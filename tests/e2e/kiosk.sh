#!/usr/bin/env bash
# The application as an exhibit left alone: no quit from the back key at the start, the reset
# and the attract state after the idle time, a visitor ending it and the operator's exit.
set -u
proud=$1
content=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
. "$(dirname "$0")/support/checks.bash"

"$proud" --headless --kiosk --seconds 130 --script "$(dirname "$0")/kiosk.script" --content "$content" \
  --data-dir "$data" 2>"$data/kiosk.log" || fail "kiosk: exit $?"
for line in "Kiosk: on, idle time 90 s" "Kiosk: idle" "Kiosk: reset" "Kiosk: attract" "Kiosk: visitor" \
  "Kiosk: operator exit"; do
  expect "$data/kiosk.log" "$line"
done
absent "$data/kiosk.log" "Quit"
# The reset loads the first scene again, behind the preloader.
[ "$(grep -c "Content ID: MainMenu" "$data/kiosk.log")" -ge 2 ] || fail "no second load of the first scene"
# Quitting at 120 s, not at the end of the 130 s.
expect "$data/kiosk.log" "Stopped after 7206 frames"
echo "kiosk e2e passed"
