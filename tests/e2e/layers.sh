#!/usr/bin/env bash
# The landscape on a tablet end to end: a one-finger drag turns the orbit camera (its yaw grows
# by 300 / 320 inch x 60 degrees), the filter button opens the panel, a tap switches the renewable sources
# (wind and solar) off and the button closes the panel again.
set -u
proud=$1
content=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
. "$(dirname "$0")/support/checks.bash"

"$proud" --headless --platform android --screen 2560x1600 --dpi 320 --content "$content" --data-dir "$data" \
  --seconds 10 --script "$(dirname "$0")/tablet-layers.script" 2>"$data/layers.log" || fail "exit $?"
log=$data/layers.log
yaws=$(sed -n 's/^Camera: yaw \([-0-9.]*\) pitch .*/\1/p' "$log")
first=$(echo "$yaws" | head -1)
last=$(echo "$yaws" | tail -1)
[ -n "$first" ] || fail "no camera line in: $(cat "$log")"
awk -v a="$first" -v b="$last" 'BEGIN { d = b - a; exit !(d > 56.1 && d < 56.4) }' ||
  fail "yaw went from $first to $last, not by 56.25: $(cat "$log")"
for line in "Filter panel opened" "Layer off: Obnovitelné zdroje" "Filter panel closed"; do expect "$log" "$line"; done
opened=$(line_of "$log" "Filter panel opened")
off=$(line_of "$log" "Layer off")
closed=$(line_of "$log" "Filter panel closed")
[ "$opened" -lt "$off" ] && [ "$off" -lt "$closed" ] || fail "out of order: $(cat "$log")"
echo "layers e2e passed"
