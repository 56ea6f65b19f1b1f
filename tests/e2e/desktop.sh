#!/usr/bin/env bash
# The desktop build without a display: SDL's offscreen driver renders the frames, the last one
# is written as PNG at the window's size, and the run ends with 0.
set -u
proud=$1
content=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
. "$(dirname "$0")/support/checks.bash"

png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }'; }

SDL_VIDEODRIVER=offscreen "$proud" --frames 5 --screen 320x200 --screenshot "$data/shot.png" \
  --content "$content" --data-dir "$data" 2>"$data/log" || fail "frames: exit $? $(cat "$data/log")"
grep -q "Screenshot written: $data/shot.png" "$data/log" || fail "no screenshot message: $(cat "$data/log")"
grep -q "Stopped after 5 frames" "$data/log" || fail "frame count: $(cat "$data/log")"
[ "$(head -c 8 "$data/shot.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "not a PNG"
[ "$(png_size "$data/shot.png")" = "320x200" ] || fail "size $(png_size "$data/shot.png")"

SDL_VIDEODRIVER=offscreen "$proud" --seconds 0.25 --screenshot "$data/nested/timed.png" \
  --content "$content" --data-dir "$data" 2>"$data/log" || fail "seconds: exit $?"
grep -q "Stopped after 15 frames" "$data/log" || fail "seconds: $(cat "$data/log")"
[ "$(png_size "$data/nested/timed.png")" = "1280x800" ] || fail "default size $(png_size "$data/nested/timed.png")"
# A mobile kind's window keeps the size given: the application's full-screen request on a
# phone leaves it alone. --fullscreen covers the display (1024x768 under the offscreen driver).
SDL_VIDEODRIVER=offscreen "$proud" --frames 5 --platform android --screen 360x640 --dpi 480 \
  --screenshot "$data/phone.png" --content "$content" --data-dir "$data" 2>"$data/log" || fail "phone: exit $?"
[ "$(png_size "$data/phone.png")" = "360x640" ] || fail "phone size $(png_size "$data/phone.png")"
SDL_VIDEODRIVER=offscreen "$proud" --frames 5 --fullscreen --screen 320x200 --screenshot "$data/full.png" \
  --content "$content" --data-dir "$data" 2>"$data/log" || fail "fullscreen: exit $?"
[ "$(png_size "$data/full.png")" = "1024x768" ] || fail "fullscreen size $(png_size "$data/full.png")"

"$proud" --frames 5 --screenshot "$data" --content "$content" 2>"$data/err"
[ $? -eq 2 ] && [ "$(wc -l <"$data/err")" -eq 1 ] || fail "screenshot folder: $(cat "$data/err")"
echo "desktop e2e passed"
