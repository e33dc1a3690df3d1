#!/usr/bin/env bash
# Takes the README's screenshots from the real program on a virtual display:
# the main window, and the pq window after "Berechnen".
# Usage: scripts/screenshots.sh [path/to/numirex]
set -euo pipefail
cd "$(dirname "$0")/.."
binary=${1:-build/app/numirex}
out=docs

if [ -z "${NUMIREX_SCREENSHOT_DISPLAY:-}" ]; then
  exec env NUMIREX_SCREENSHOT_DISPLAY=1 xvfb-run -a -s '-screen 0 1024x768x24' "$0" "$binary"
fi
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

"$binary" & pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
main=$(timeout 20 xdotool search --sync --onlyvisible --name '^Numirex$' | head -n 1)
sleep 0.5
import -window "$main" "$out/main-window.png"

# Numirex > pq-Formel, then click "Berechnen".
xdotool mousemove 60 10 click 1
sleep 0.3
xdotool mousemove 100 28 click 1
pq=$(timeout 20 xdotool search --sync --onlyvisible --name '^Numirex - pq Formel$' | head -n 1)
xdotool windowmove "$pq" 220 0
sleep 0.3
xdotool mousemove --window "$pq" 144 104 click 1
sleep 0.5
import -window "$pq" "$out/pq-window.png"
echo "Wrote $out/main-window.png and $out/pq-window.png"
