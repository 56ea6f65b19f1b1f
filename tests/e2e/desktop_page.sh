#!/usr/bin/env bash
# A desktop page end to end: in the 1280x800 window a click on the main menu's first entry
# ("O aplikaci") opens the about page in the panel; the screenshot shows its dark-red heading,
# its text and its background where the page puts them.
set -u
proud=$1
content=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
. "$(dirname "$0")/support/checks.bash"

printf '2.0 pointer move 24 712\n2.0 pointer down 24 712\n2.05 pointer up 24 712\n' >"$data/open.script"
SDL_VIDEODRIVER=offscreen "$proud" --seconds 4 --screen 1280x800 --script "$data/open.script" \
  --screenshot "$data/page.png" --content "$content" --data-dir "$data" 2>"$data/log" || fail "exit $? $(cat "$data/log")"
grep -qF "Content Manager URL: pages/About/about_desktop.html" "$data/log" || fail "no page: $(cat "$data/log")"
grep -qF "not shown" "$data/log" && fail "page not shown: $(cat "$data/log")"

python3 - "$data/page.png" <<'PY' || fail "screenshot regions"
import struct, sys, zlib

def read_png(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6)
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up, corner = previous[i], previous[i - channels] if i >= channels else 0
            if kind == 1: line[i] = (line[i] + left) & 255
            elif kind == 2: line[i] = (line[i] + up) & 255
            elif kind == 3: line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(line)
        previous = line
    return width, height, channels, rows

width, height, channels, rows = read_png(sys.argv[1])
assert (width, height) == (1280, 800), (width, height)

def count_near(colour, box, tolerance):
    x0, y0, x1, y1 = box  # top-left origin
    n = 0
    for y in range(y0, y1):
        row = rows[y]
        for x in range(x0, x1):
            px = row[x * channels:x * channels + 3]
            n += all(abs(a - b) <= tolerance for a, b in zip(px, colour))
    return n

checks = [
    ("heading glyphs", (0x8a, 0x2a, 0x35), (400, 85, 1100, 125), 40, 800),
    ("text glyphs", (0x48, 0x37, 0x33), (400, 135, 1100, 195), 40, 800),
    ("page background", (0xfe, 0xef, 0xce), (300, 400, 400, 500), 4, 9000),
]
for name, colour, box, tolerance, least in checks:
    n = count_near(colour, box, tolerance)
    print(f"{name}: {n} pixels near #{colour[0]:02x}{colour[1]:02x}{colour[2]:02x}")
    if n < least:
        sys.exit(f"{name}: {n} < {least}")
PY
echo "desktop page e2e passed"
