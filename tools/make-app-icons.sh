#!/usr/bin/env bash
# Renders the application icon's PNG sizes for the hicolor theme from its SVG sources (Debian
# librsvg2-bin). The PNGs are kept in the repository, so building needs no SVG renderer; run this
# after changing either SVG. Up to 24 pixels the simpler drawing (no viewfinder corners) is used.
set -euo pipefail
cd "$(dirname "$0")/../resources/icons/app"
id=org.quarlo.quarlo
for size in 16 22 24 32 48 64 128 256 512; do
    source=$id.svg
    [ "$size" -le 24 ] && source=$id.small.svg
    mkdir -p "hicolor/${size}x${size}/apps"
    rsvg-convert --width "$size" --height "$size" "$source" -o "hicolor/${size}x${size}/apps/$id.png"
done
