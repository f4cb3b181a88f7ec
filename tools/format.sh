#!/usr/bin/env bash
# Formats the C++ sources with the project's .clang-format.
#   tools/format.sh            rewrite every tracked source and header in place
#   tools/format.sh --check    change nothing; list the files that are not formatted, exit 1 if any
#   tools/format.sh FILE...    rewrite just these files
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format is missing: tools/setup.sh installs it" >&2; exit 2; }
check=0
if [ "${1:-}" = "--check" ]; then check=1; shift; fi
if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h' '*.inl')
fi
unformatted=0
for f in "${files[@]}"; do
  if [ $check -eq 1 ]; then
    if ! clang-format --style=file "$f" | cmp -s - "$f"; then echo "$f"; unformatted=1; fi
  else
    clang-format --style=file -i "$f"
  fi
done
exit $unformatted
