#!/usr/bin/env bash
# Makes the installable game: build/trickfall-<version>.tar.gz with the stripped binary, the
# assets and the CJK font cut down to the characters our data and code can show, so it runs
# without a system font package.  Usage: tools/package.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: tools/package.sh BUILD_DIR}
root=$(cd "$(dirname "$0")/.." && pwd)
font=/usr/share/fonts/truetype/wqy/wqy-microhei.ttc
binary=$build/src/app/trickfall
[ -x "$binary" ] || { echo "package: $binary is not built" >&2; exit 1; }
[ -f "$font" ] || { echo "package: $font is missing (tools/setup.sh installs it)" >&2; exit 1; }
command -v pyftsubset >/dev/null || { echo "package: pyftsubset is missing (tools/setup.sh installs fonttools)" >&2; exit 1; }

version=$(git -C "$root" describe --always --dirty 2>/dev/null || echo unknown)
name=trickfall-$version
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
dest=$stage/$name
mkdir -p "$dest"

strip --strip-all -o "$dest/trickfall" "$binary"
cp -r "$root/assets" "$dest/assets"

# Every character a text table, level, panel or line of code can put on screen, plus printable ASCII.
chars=$stage/chars.txt
{
  find "$root/assets" -type f \( -name '*.json' -o -name '*.txt' \) -print0 | xargs -0 cat
  find "$root/src" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 cat
} > "$chars"
mkdir -p "$dest/assets/Fonts"
pyftsubset "$font" --font-number=0 --text-file="$chars" --unicodes=U+0020-007E,U+00A0-00FF,U+3000-303F,U+FF00-FFEF \
  --layout-features='*' --output-file="$dest/assets/Fonts/Default.ttf"

out=$root/build/$name.tar.gz
mkdir -p "$root/build"
tar -C "$stage" -czf "$out" "$name"
ln -sf "$name.tar.gz" "$root/build/trickfall.tar.gz"
echo "$out: $(du -k "$out" | cut -f1) KiB"
