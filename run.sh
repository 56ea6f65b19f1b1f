#!/usr/bin/env bash
# Installs what is missing, builds, and starts the application: in a window when a display is
# available, otherwise rendered without one (SDL's offscreen driver) for 3 seconds into
# out/proud.png. With --web: builds the browser build and serves it on 127.0.0.1 (port
# PROUD_WEB_PORT, 8080 by default) until stopped.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
if [ "${1:-}" = "--web" ]; then
  ./scripts/build-web.sh >/dev/null
  exec ./scripts/serve-web.py "${PROUD_WEB_BUILD_DIR:-build-web}/site" --port "${PROUD_WEB_PORT:-8080}"
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target proud
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/proud "$@"
fi
mkdir -p out
echo "run.sh: no display (DISPLAY and WAYLAND_DISPLAY are unset): rendering 3 seconds offscreen into out/proud.png"
SDL_VIDEODRIVER=offscreen ./build/proud --seconds 3 --screenshot out/proud.png "$@"
echo "run.sh: the last frame is in $(pwd)/out/proud.png"
