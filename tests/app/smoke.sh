#!/usr/bin/env bash
# Starts the real program on a virtual display, waits for its main window,
# closes it as a window manager would, and expects the program to exit with 0.
# Usage: smoke.sh <numirex binary> <wm_close binary>
set -euo pipefail
numirex=$1
wm_close=$2

if [ -z "${NUMIREX_SMOKE_DISPLAY:-}" ]; then
  exec env NUMIREX_SMOKE_DISPLAY=1 xvfb-run -a "$0" "$@"
fi
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

"$numirex" & pid=$!
if ! "$wm_close" Numirex 30; then
  kill "$pid" 2>/dev/null || true
  exit 1
fi
for _ in $(seq 1 100); do
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    status=$?
    echo "numirex exited with $status"
    exit "$status"
  fi
  sleep 0.1
done
echo "numirex did not exit after the close request" >&2
kill "$pid"
exit 1
