#!/usr/bin/env bash
# Start-up time: from process start until the main window is mapped on a
# virtual display, for Numirex (all nineteen windows created) and for a bare
# Qt window with a menu and a status line. Each program is closed through the
# window manager's request once its window is seen. Prints the median of N runs.
# Usage: startup.sh <build dir> [runs]
set -euo pipefail
build=$(cd "$1" && pwd)
runs=${2:-30}

if [ -z "${NUMIREX_BENCH_DISPLAY:-}" ]; then
  exec env NUMIREX_BENCH_DISPLAY=1 xvfb-run -a "$0" "$@"
fi
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

wm_close="$build/tests/app/wm_close"

# Milliseconds from start until the window named "Numirex" is mapped.
time_once() {
  local start end
  start=$(date +%s%N)
  "$1" & local pid=$!
  "$wm_close" Numirex 30
  end=$(date +%s%N)
  wait "$pid" || true
  echo $(( (end - start) / 1000 ))
}

median() {
  sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

measure() {
  time_once "$1" >/dev/null  # warm the file cache
  for _ in $(seq 1 "$runs"); do time_once "$1"; done | median
}

numirex=$(measure "$build/app/numirex")
bare=$(measure "$build/bench/startup/bare_window")
awk -v n="$numirex" -v b="$bare" -v r="$runs" 'BEGIN {
  printf "median of %d runs, microseconds to a mapped window\n", r
  printf "  numirex      %8d\n  bare window  %8d\n  ratio        %8.2f\n", n, b, n / b
}'
