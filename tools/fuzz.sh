#!/usr/bin/env bash
# Runs every fuzz target for SECONDS each, from seeds taken from assets/ and tests/. Inputs that
# once crashed a target live in fuzz/regressions/<target>/ and are replayed first; a new crash
# is copied there (so it becomes a test from then on) and fails the run.
set -uo pipefail
build=${1:?build folder}; seconds=${2:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
work="$build/fuzz-work"
seeds() {
  [ -d "$root/fuzz/seeds/$1" ] && find "$root/fuzz/seeds/$1" -type f
  case "$1" in
    data_file) find "$root/assets/Level" "$root/assets/Prefabs" "$root/assets/Scenes" "$root/assets/UI" -name '*.json' ;;
    language_table) find "$root/assets/Localization" -name '*.txt' ;;
    replay_script) find "$root/tests/levels" "$root/tests/replays" -name '*.json' ;;
  esac
}
failed=0
for bin in "$build"/fuzz/fuzz_*; do
  target=$(basename "$bin"); target=${target#fuzz_}
  corpus="$work/corpus/$target"; crashes="$work/crashes/$target"; regressions="$root/fuzz/regressions/$target"
  mkdir -p "$corpus" "$crashes" "$regressions"
  seeds "$target" | head -n 200 | while read -r f; do cp "$f" "$corpus/seed-$(basename "$(dirname "$f")")-$(basename "$f")"; done
  if [ -n "$(ls -A "$regressions")" ] && ! "$bin" "$regressions"/* >"$work/$target-regressions.log" 2>&1; then
    echo "fuzz $target: a stored regression input crashes again (see $work/$target-regressions.log)"; failed=1; continue
  fi
  # One worker, so the time is the target's own; small inputs keep each run fast.
  if "$bin" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="$crashes/" "$corpus" >"$work/$target.log" 2>&1; then
    echo "fuzz $target: nothing found in ${seconds} s ($(ls "$corpus" | wc -l) inputs)"
  else
    for c in "$crashes"/*; do [ -e "$c" ] && cp "$c" "$regressions/"; done
    echo "fuzz $target: FOUND a crash, kept in fuzz/regressions/$target (see $work/$target.log)"; failed=1
  fi
done
exit $failed
