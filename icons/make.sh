#!/bin/sh
# Remakes every icon file from logo.svg. Needs rsvg-convert (librsvg2-bin) and icotool (icoutils).
set -eu
cd "$(dirname "$0")"

draw() { rsvg-convert --width "$1" --height "$1" --output "$2" logo.svg; }

draw 32 32x32.png
draw 128 128x128.png
draw 256 128x128@2x.png
draw 512 icon.png
draw 256 ../ui/public/brand-logo.png

sizes=$(mktemp -d)
trap 'rm -r "$sizes"' EXIT
for size in 016 024 032 048 064 128; do draw "${size#0}" "$sizes/$size.png"; done
icotool --create --bit-depth=32 --output icon.ico "$sizes"/*.png --raw 128x128@2x.png
