#!/usr/bin/env bash
# Opens the host's window on a virtual X server: a timed run that must draw
# frames, then the script in the window with the flags on its "# run with:"
# line. Exit 77 (skipped) without xvfb-run.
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
# The application names its GL context before the window is made.
if ! grep -q "GL context asked for: RGBA 8/8/8/8, depth 24, stencil 8" <<<"$log"; then
  echo "FAIL: the application's GL context attributes were not asked for"
  exit 1
fi

flags=$(sed -n 's/^# run with: //p' "$script")
# shellcheck disable=SC2086 # the flags are words
if ! log=$(run $flags --script "$script"); then
  echo "$log"
  echo "FAIL: the scripted window run did not exit 0"
  exit 1
fi
echo "$log"
if [ ! -s "$work/data/shots/window.png" ]; then
  echo "FAIL: the scripted window run wrote no screenshot"
  exit 1
fi
echo "PASS"
