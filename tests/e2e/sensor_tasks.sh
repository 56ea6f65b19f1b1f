#!/usr/bin/env bash
# The turbine task from its scene with a raw PCM file as the microphone: start, blow, the
# confirm button and back (with an empty history the application quits). Silence never
# finishes it, so the same confirm click does nothing.
set -u
proud=$1
content=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
. "$(dirname "$0")/support/checks.bash"

# 32-bit float mono at 44.1 kHz: 2.5 s of silence, then 4 s of blowing (amplitude 0.7).
python3 - "$data" <<'PY'
import random, struct, sys
random.seed(7)
rate = 44100
blow = [0.0] * int(2.5 * rate) + [random.choice((-0.7, 0.7)) for _ in range(4 * rate)]
open(sys.argv[1] + "/blow.raw", "wb").write(struct.pack("<%df" % len(blow), *blow))
open(sys.argv[1] + "/silence.raw", "wb").write(struct.pack("<%df" % (8 * rate), *([0.0] * (8 * rate))))
PY
# The start button, then the confirm button in its place, at the bottom centre of 1280x800.
printf '2.0 pointer down 640 106\n2.1 pointer up 640 106\n6.0 pointer down 640 106\n6.1 pointer up 640 106\n' >"$data/turbina.script"

"$proud" --headless --scene GameTurbina --seconds 10 --script "$data/turbina.script" --mic-file "$data/blow.raw" \
  --content "$content" --data-dir "$data" 2>"$data/blow.log" || fail "blow: exit $?"
expect "$data/blow.log" "Game started: GameTurbina"
expect "$data/blow.log" "Quit"
expect "$data/blow.log" "Stopped after 366 frames"

"$proud" --headless --scene GameTurbina --seconds 8 --script "$data/turbina.script" --mic-file "$data/silence.raw" \
  --content "$content" --data-dir "$data" 2>"$data/silence.log" || fail "silence: exit $?"
absent "$data/silence.log" "Quit"
expect "$data/silence.log" "Stopped after 480 frames"
echo "sensor tasks e2e passed"
