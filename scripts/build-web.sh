#!/usr/bin/env bash
# Builds the browser build into build-web/ (PROUD_WEB_BUILD_DIR): the WebAssembly libraries
# when their cache folder lacks them, the module with its hosting page in build-web/site, the
# test suites for node, and the test driver's npm package (playwright-core) in web/node_modules.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${PROUD_WEB_BUILD_DIR:-build-web}
jobs=${PROUD_JOBS:-$(nproc)}
export NODE_PATH=/usr/share/nodejs
if [ ! -f web/node_modules/playwright-core/package.json ]; then
  (cd web && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
fi
emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DPROUD_BENCH=OFF \
  "-DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node;--no-experimental-fetch" ${PROUD_WEB_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j "$jobs"
