#!/usr/bin/env bash
# --scene: the shell opens the test game's scene first; the game screen starts the test game
# and one Escape leaves it (with an empty history the application quits). --no-shell runs a
# scene alone.
set -u
proud=$1
content=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
. "$(dirname "$0")/support/checks.bash"

printf '2.0 key Escape\n' >"$data/escape.script"
for platform in windows android; do
  "$proud" --headless --platform "$platform" --scene GameTest --seconds 10 --script "$data/escape.script" \
    --content "$content" --data-dir "$data" 2>"$data/$platform.log" || fail "$platform: exit $?"
  expect "$data/$platform.log" "Game started: GameTest"
  expect "$data/$platform.log" "Quit"
  expect "$data/$platform.log" "Stopped after 120 frames"
done

# The screen's own back button, clicked at the top left of a 1280x800 desktop.
printf '2.0 pointer down 32 768\n2.1 pointer up 32 768\n' >"$data/click.script"
"$proud" --headless --scene GameTest --seconds 10 --script "$data/click.script" --content "$content" \
  --data-dir "$data" 2>"$data/click.log" || fail "click: exit $?"
expect "$data/click.log" "Quit"
expect "$data/click.log" "Stopped after 126 frames"

"$proud" --headless --scene Krajina --no-shell --frames 30 --content "$content" --data-dir "$data" \
  2>"$data/alone.log" || fail "alone: exit $?"
absent "$data/alone.log" "package name: "
expect "$data/alone.log" "Stopped after 30 frames"

"$proud" --headless --no-shell --frames 1 --content "$content" 2>"$data/bad.log" && fail "--no-shell alone accepted"
expect "$data/bad.log" "--no-shell needs --scene NAME"
echo "game screen e2e passed"
