#!/usr/bin/env bash
# Regenerates the report logos (GIF, the format the reports refer to) from
# their SVG sources in this folder. Needs rsvg-convert and ImageMagick
# (Debian: librsvg2-bin imagemagick). The GIFs are kept in the repository, so
# this runs only after a source was edited.
set -euo pipefail
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for name in KUV kuv_logo_s; do
  rsvg-convert "$name.svg" -o "$tmp/$name.png"
  # Flat colours on white: no dithering, one opaque palette.
  convert "$tmp/$name.png" -background white -alpha remove +dither -colors 256 "$name.gif"
done
