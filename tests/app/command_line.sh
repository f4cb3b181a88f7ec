#!/usr/bin/env bash
# The program as a user starts it: usage errors for flags without a usable value, and a
# headless run that ends cleanly on SIGTERM instead of running until SIGKILL.
set -u
bin=${1:?path to trickfall}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

for flag in --settings --describe --level --replay --lang --data; do
  out=$("$bin" "$flag" "" 2>&1); rc=$?
  [ $rc -eq 2 ] || fail "$flag \"\" exited $rc, not 2"
  grep -qe "$flag needs a value" <<<"$out" || fail "$flag \"\" said: $out"
done

"$bin" --headless --frames 100000000 --settings "$dir/s.db" >"$dir/out" 2>&1 &
pid=$!
sleep 1
kill -TERM $pid
for _ in $(seq 1 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill -0 $pid 2>/dev/null && { kill -KILL $pid; fail "a headless run ignored SIGTERM"; }
wait $pid; rc=$?
[ $rc -eq 0 ] || fail "a headless run ended with $rc on SIGTERM"
[ -s "$dir/s.db" ] || fail "no settings were written before the run ended"
echo "command line: ok"
