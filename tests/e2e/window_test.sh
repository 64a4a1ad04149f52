#!/usr/bin/env bash
# Opens the host's window on a virtual X server: a timed run that must draw
# frames, then a scripted run in the window. Exit 77 (skipped) without xvfb-run.
set -u
host="$1"
script="$2"
if ! command -v xvfb-run >/dev/null; then
  echo "xvfb-run not found: skipped"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

run() {
  xvfb-run -a -s "-screen 0 800x900x24" "$host" --window 450x800 --data "$work/data" "$@" 2>&1
}

if ! log=$(run --exit-after 2); then
  echo "$log"
  echo "FAIL: the timed window run did not exit 0"
  exit 1
fi
echo "$log"
if ! grep -Eq "drew [1-9][0-9]* frames with the (accelerated|software) renderer" <<<"$log"; then
  echo "FAIL: no frames were drawn"
  exit 1
fi

if ! log=$(run --ads none --script "$script"); then
  echo "$log"
  echo "FAIL: the scripted window run did not exit 0"
  exit 1
fi
echo "$log"
if [ ! -s window.png ]; then
  echo "FAIL: the scripted window run wrote no screenshot"
  exit 1
fi
echo "PASS"
