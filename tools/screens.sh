#!/usr/bin/env bash
# Renders every screen of the real game, in English and Chinese, at the screen shapes phones
# have, into docs/screens/<lang>-<shape>-<screen>.png. The inputs that reach each screen are
# the replays in tools/screens/; the ones that close the video's promotion are made here, since
# where its close button sits depends on the screen.
#   tools/screens.sh [BUILD_DIR]        (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
game="${1:-build/release}/src/app/trickfall"
out=docs/screens
scripts=tools/screens
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy TRICKFALL_ADS_LOAD_MS=20

# name:width:height — 20:9 is drawn at half a phone's pixels; the layout scales with it.
shapes=("16x9:1334:750" "4x3:1024:768" "20x9:1200:540" "9x20:540:1200")
langs=("en:English" "zh:Chinese-S")

# The promotion's close button centre (Promotion::LayoutFor) on a w x h screen.
close_at() {
  awk -v w="$1" -v h="$2" 'BEGIN {
    u = w / 1334; if (h / 750 < u) u = h / 750; if (u < 0.4) u = 0.4;
    cw = 760 * u; ch = 430 * u; c = 84 * u;
    x = (w - cw) / 2 + cw - 0.7 * c + c / 2; y = (h - ch) / 2 + ch - 0.7 * c + c / 2;
    printf "[%d, %d]", x, y }'
}

# Level 1's tip screen after its video: the hint and the skip; with "skip", the won level.
tip_open() {
  local at=$1 skip=$2
  cat <<JSON
{"steps": [{"frame": 1, "expect": "adsSettled"},
           {"frame": 32, "tap": "UIRootCanvas/PlayPanel/Root/TipButton"},
           {"frame": 36, "tap": "UIRootCanvas/TipPanel/Root/Card/AdsButton"},
           {"frame": 195, "expect": "adsSettled"},
           {"frame": 200, "touchDown": $at}, {"frame": 201, "touchUp": $at}
           $([ "$skip" = skip ] && echo ', {"frame": 206, "tap": "UIRootCanvas/TipPanel/Root/Card/SkipButton"}')],
 "end": $([ "$skip" = skip ] && echo 230 || echo 206)}
JSON
}

shoot() { # lang shape w h screen args...
  local lang=$1 shape=$2 w=$3 h=$4 screen=$5
  shift 5
  rm -f "$work/settings.db"
  "$game" --settings "$work/settings.db" --size "${w}x${h}" --lang "$lang" \
    --screenshot "$out/$tag-$shape-$screen.png" "$@" > /dev/null
}

for l in "${langs[@]}"; do
  tag=${l%%:*}
  lang=${l#*:}
  for s in "${shapes[@]}"; do
    IFS=: read -r shape w h <<< "$s"
    at=$(close_at "$w" "$h")
    tip_open "$at" no > "$work/tip-open.json"
    tip_open "$at" skip > "$work/result-win.json"
    shoot "$lang" "$shape" "$w" "$h" start --frames 40
    for screen in story chapter level loading promotion rate; do
      shoot "$lang" "$shape" "$w" "$h" "$screen" --replay "$scripts/$screen.json"
    done
    for screen in play pause tip; do
      shoot "$lang" "$shape" "$w" "$h" "$screen" --level Level_C1_Guide1 --replay "$scripts/$screen.json"
    done
    shoot "$lang" "$shape" "$w" "$h" tip-open --level Level_C1_Guide1 --replay "$work/tip-open.json"
    shoot "$lang" "$shape" "$w" "$h" result-win --level Level_C1_Guide1 --replay "$work/result-win.json"
    shoot "$lang" "$shape" "$w" "$h" result-lose --level Level_C1_Run --replay "$scripts/result-lose.json"
  done
done
# The extras in traditional Chinese too, on a wide and a tall phone.
tag=zh-Hant
for s in "16x9:1334:750" "9x20:540:1200"; do
  IFS=: read -r shape w h <<< "$s"
  for screen in promotion rate; do shoot Chinese-T "$shape" "$w" "$h" "$screen" --replay "$scripts/$screen.json"; done
done
echo "wrote $(ls "$out" | wc -l) screenshots to $out"
