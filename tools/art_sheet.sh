#!/usr/bin/env bash
# Renders every SVG under assets/Art into one contact sheet, to review the set at a glance.
# Usage: tools/art_sheet.sh [OUT.png] [FOLDER]   (default build/art_sheet.png, assets/Art)
# Needs rsvg-convert (librsvg2-bin). Also leaves one PNG per sprite beside the sheet.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/art_sheet.png}
src=${2:-assets/Art}
pngs="${out%.png}_png"
command -v rsvg-convert >/dev/null || { echo "rsvg-convert missing (apt-get install librsvg2-bin)" >&2; exit 1; }
mkdir -p "$(dirname "$out")" "$pngs"

mapfile -t files < <(find "$src" -name '*.svg' | sort)
cell=200 label=22 cols=8
rows=$(( (${#files[@]} + cols - 1) / cols ))
sheet="${out%.png}.svg"
{
  echo "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"$((cols * cell))\" height=\"$((rows * (cell + label)))\">"
  echo "<rect width=\"100%\" height=\"100%\" fill=\"#B9C6D3\"/>"
  i=0
  for f in "${files[@]}"; do
    rel=${f#"$src"/}
    rsvg-convert "$f" -o "$pngs/$(echo "${rel%.svg}" | tr / _).png"
    w=$(grep -o -m1 'width="[0-9.]*"' "$f" | head -1 | tr -dc '0-9.')
    h=$(grep -o -m1 'height="[0-9.]*"' "$f" | head -1 | tr -dc '0-9.')
    x=$(( (i % cols) * cell )) y=$(( (i / cols) * (cell + label) ))
    # nest the sprite as an inner <svg> scaled to fit its cell; checker squares show the canvas
    echo "<rect x=\"$((x + 4))\" y=\"$((y + 4))\" width=\"$((cell - 8))\" height=\"$((cell - 8))\" fill=\"#CFD8E2\"/>"
    sed -e '1s|<svg [^>]*>|<svg x="'$((x + 10))'" y="'$((y + 10))'" width="'$((cell - 20))'" height="'$((cell - 20))'" viewBox="0 0 '"$w $h"'">|' "$f"
    echo "<text x=\"$((x + cell / 2))\" y=\"$((y + cell + 14))\" font-family=\"sans-serif\" font-size=\"12\" text-anchor=\"middle\">$rel ${w}x${h}</text>"
    i=$((i + 1))
  done
  echo "</svg>"
} > "$sheet"
rsvg-convert "$sheet" -o "$out"
echo "$out (${#files[@]} sprites; single PNGs in $pngs)"
