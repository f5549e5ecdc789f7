#!/usr/bin/env bash
# Makes the README's pictures in docs/images anew. Needs ImageMagick, which nothing else here does.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/setup.sh
command -v convert >/dev/null || { echo "Install imagemagick first." >&2 && exit 1; }

shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
build release pictures
build/release/pictures "$shots"

mkdir -p docs/images
for name in menu level win skins; do
  convert "$shots/$name.png" -alpha off -strip "docs/images/$name.png"
done

# A dot stands in for the pointer, which is not part of what the game draws.
frames=()
for file in "$shots"/film/*.png; do
  IFS=_ read -r _ x y <<<"$(basename "$file" .png)"
  dot=()
  ((x == 0)) || dot=(-fill '#2B2D5250' -stroke white -strokewidth 3 -draw "circle $x,$y $((x + 18)),$y")
  frames+=('(' "$file" -alpha off "${dot[@]}" -resize 360x640 ')')
done
# One palette and no dithering: what stands still is then the same in every frame, and is stored once.
convert "$shots"/film/*1_*.png -sample 25% -append +dither -colors 255 "$shots/palette.gif"
convert -delay 5 "${frames[@]}" +dither -remap "$shots/palette.gif" -layers Optimize docs/images/play.gif
