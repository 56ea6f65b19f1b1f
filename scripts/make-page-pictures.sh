#!/usr/bin/env bash
# Draws the pages' SVG drawings as PNGs at twice their size, beside them, for the desktop page
# renderer (which reads x.png for x.svg). Run after changing a drawing; the PNGs are committed.
# Needs rsvg-convert (Debian's librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../content/data/Content/pages/img"
for svg in *.svg; do
  rsvg-convert --zoom 2 --output "${svg%.svg}.png" "$svg"
done
