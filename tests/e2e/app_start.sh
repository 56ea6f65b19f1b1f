#!/usr/bin/env bash
# Start-up of the application on an Android phone and on a Windows desktop, and the back key
# quitting with an empty scene history.
set -u
proud=$1
content=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
. "$(dirname "$0")/support/checks.bash"

"$proud" --headless --platform android --screen 1080x1920 --dpi 480 --seconds 3 --content "$content" \
  --data-dir "$data" 2>"$data/android.log" || fail "android: exit $?"
for line in "package name: " "bundle version code: " \
  "DPI: 480; Platform: mobile; Default Platform DPI: 132; Scale: 2.909091" "Show preloader" "Hide preloader"; do
  expect "$data/android.log" "$line"
done

"$proud" --headless --platform windows --screen 1920x1080 --dpi 96 --seconds 1 --content "$content" \
  --data-dir "$data" 2>"$data/windows.log" || fail "windows: exit $?"
expect "$data/windows.log" "DPI: 96; Platform: desktop; Default Platform DPI: 96; Scale: 1"

rm -f "$data/settings.json"
"$proud" --headless --seconds 10 --script "$(dirname "$0")/escape.script" --content "$content" --data-dir "$data" \
  2>"$data/escape.log" || fail "escape: exit $?"
expect "$data/escape.log" "Quit"
expect "$data/escape.log" "Stopped after 120 frames"
[ -f "$data/settings.json" ] || fail "no settings file after quit"
echo "app start e2e passed"
