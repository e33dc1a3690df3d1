#!/usr/bin/env bash
# Builds Numirex (Release) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Numirex needs a graphical desktop, but no display is available (DISPLAY and WAYLAND_DISPLAY are unset)." >&2
  exit 1
fi

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target numirex
exec build/app/numirex
