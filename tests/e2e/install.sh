#!/usr/bin/env bash
# The expansion file's whole flow on an Android tablet, headless: with the file missing from
# the shared storage (--external-storage) the install screen downloads it from a loopback
# content server; the next start unpacks it into the data folder.
set -u
proud=$1
content=$2
work=$(mktemp -d)
server=
trap '[ -n "$server" ] && kill "$server"; rm -rf "$work"' EXIT
. "$(dirname "$0")/support/checks.bash"

obb=main.100.cz.proud.energie.obb
mkdir -p "$work/site/obb" "$work/external" "$work/data"
python3 - "$work/site/obb/$obb" <<'PY' || fail "cannot write the package"
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w") as z:
    z.writestr("assets/Content/pages/Test/test.html", "<p>Ahoj</p>")
    z.writestr("assets/bin/Data/level0", "binary")
PY
python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$work/site" >"$work/server.log" 2>&1 &
server=$!
for _ in $(seq 100); do grep -q "port" "$work/server.log" && break; sleep 0.05; done
port=$(sed -n 's/.*port \([0-9]*\).*/\1/p' "$work/server.log" | head -1)
[ -n "$port" ] || fail "no server: $(cat "$work/server.log")"

# The real content with the expansion switch on and the loopback server's address.
cp -r "$content" "$work/content"
sed -i 's/"usingObb": false/"usingObb": true/' "$work/content/scenes/Main.json"
sed -i "s|<ObbServerPrefix>[^<]*</ObbServerPrefix>|<ObbServerPrefix>http://127.0.0.1:$port/obb/</ObbServerPrefix>|" \
  "$work/content/resources/Config/Config.xml"
# The frames run unthrottled: 600 s of them leave the loopback download and the unpacking ample
# real time.
run() {
  "$proud" --headless --platform android --screen 2560x1600 --dpi 320 --seconds 600 --content "$work/content" \
    --data-dir "$work/data" --external-storage "$work/external" 2>"$work/$1.log" || fail "$1: exit $?"
}

run first
expect "$work/first.log" "Nelze najit rozsirujici instalacni balicek OBB: $work/external/Android/obb/cz.proud.energie/$obb"
expect "$work/first.log" "obbUrl: http://127.0.0.1:$port/obb/$obb"
expect "$work/first.log" "Obb balicek uspesne stazen"
cmp -s "$work/site/obb/$obb" "$work/external/Android/obb/cz.proud.energie/$obb" || fail "the file was not moved into place"
[ ! -e "$work/external/Android/obb/cz.proud.energie/${obb}_download" ] || fail "the download file stayed"

run second
expect "$work/second.log" "OBB UNPACKED"
[ -f "$work/data/obb/assets/Content/pages/Test/test.html" ] || fail "the page was not unpacked"
[ ! -e "$work/data/obb/assets/bin" ] || fail "assets/bin was kept"
echo "install e2e passed"
