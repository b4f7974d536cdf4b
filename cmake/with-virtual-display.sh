#!/usr/bin/env bash
# Runs a command under a virtual X server: with-virtual-display.sh [-s "server args"] -- command...
# `xvfb-run -a` picks a free display number by looking for lock files, so two started at the
# same moment on one machine (two test runs side by side) can pick the same one, and one of
# them then finds no display. Only that case is tried again, three tries in all; any other
# failure is the test's own and is reported at once.
# The server runs with -noreset: by default it resets when its last client leaves, and a
# program that connects again at once (the next window test of the same process) is turned
# away while a busy machine is still resetting it.
set -u
server="-screen 0 1280x1024x24"
options=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  if [ "$1" = "-s" ] && [ $# -gt 1 ]; then server="$2"; shift 2; continue; fi
  options+=("$1"); shift
done
shift
status=1
for try in 1 2 3; do
  log=$(mktemp)
  xvfb-run -a -s "$server -noreset" "${options[@]}" "$@" >"$log" 2>&1
  status=$?
  if [ "$status" -eq 0 ] || ! grep -q "no display to open a window on" "$log"; then
    cat "$log"; rm -f "$log"; exit "$status"
  fi
  cat "$log"; rm -f "$log"
  echo "with-virtual-display: try $try reached no display; trying again" >&2
done
exit "$status"
