#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test suite: the desktop build's, then the
# browser build's (suites and end-to-end scripts under node, the page in headless Chromium).
# PROUD_WEB=0 leaves the browser build out.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
build=${PROUD_BUILD_DIR:-build}
jobs=${PROUD_JOBS:-$(nproc)}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${PROUD_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$jobs" "$@"
if [ "${PROUD_WEB:-1}" != 0 ]; then
  ./scripts/build-web.sh
  # The browser test compares the page with the desktop build's offscreen picture.
  PROUD_NATIVE="$(pwd)/$build/proud" ctest --test-dir "${PROUD_WEB_BUILD_DIR:-build-web}" --output-on-failure \
    -j "$jobs" "$@"
fi
