#!/usr/bin/env bash
# Draws the Tickora logo (a rising price line on a red rounded square) at every size the
# desktop icon theme wants, into packaging/icons/NxN.png, the 64-pixel copy that is built
# into the program (resources/icon_logo.png) and the Windows program icon with all of those sizes
# (resources/tickora.ico, the icon resource ICON_LOGO of tickora.exe). Run it again after changing the drawing; the
# results are committed so that a build needs no image tools.
set -euo pipefail
cd "$(dirname "$0")/.."

# The drawing on a 64-unit grid, drawn 16 times larger and scaled down for smooth edges.
S=16
RED='#C62828'
scale() { # "x,y x,y ..." on the 64 grid -> the same points on the large canvas
    local out=() p
    for p in "$@"; do
        out+=("$(awk -F, -v s="$S" '{ printf "%g,%g", $1 * s, $2 * s }' <<<"$p")")
    done
    echo "${out[*]}"
}
BOX="roundrectangle $(scale 2,2 62,62) $((10 * S)),$((10 * S))"
LINE="polyline $(scale 11,47 25,34 34,42 51,21)"
HEAD="polygon $(scale 58.5,12 43.5,16.5 56.5,27.5)"

draw() { # size file
    convert -size $((64 * S))x$((64 * S)) xc:none \
        -fill "$RED" -draw "$BOX" \
        -fill none -stroke white -strokewidth $((6 * S)) \
        -draw "stroke-linecap round stroke-linejoin round $LINE" \
        -stroke none -fill white -draw "$HEAD" \
        -filter Lanczos -resize "$1x$1" -strip "PNG32:$2"
}

mkdir -p packaging/icons
for size in 16 32 48 64 128 256; do
    draw "$size" "packaging/icons/${size}x${size}.png"
done
cp packaging/icons/64x64.png resources/icon_logo.png
# 256 pixels are stored as PNG inside the icon file, the smaller sizes as bitmaps.
convert packaging/icons/{16x16,32x32,48x48,64x64,128x128,256x256}.png resources/tickora.ico
