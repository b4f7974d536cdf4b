#!/usr/bin/env bash
# Runs a command under a virtual X server: with-virtual-display.sh [xvfb-run options] -- command...
# `xvfb-run -a` picks a free display number by looking for lock files, so two started at the
# same moment on one machine (two test runs side by side) can pick the same one, and one of
# them then finds no display. Only that case is tried again, three tries in all; any other
# failure is the test's own and is reported at once.
set -u
options=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do options+=("$1"); shift; done
shift
status=1
for try in 1 2 3; do
  log=$(mktemp)
  xvfb-run -a "${options[@]}" "$@" >"$log" 2>&1
  status=$?
  if [ "$status" -eq 0 ] || ! grep -q "no display to open a window on" "$log"; then
    cat "$log"; rm -f "$log"; exit "$status"
  fi
  cat "$log"; rm -f "$log"
  echo "with-virtual-display: try $try reached no display; trying again" >&2
done
exit "$status"
