#!/usr/bin/env bash
# Rebuilds the committed models, the landscape's textures, the Krajina scene and its detail scenes. Installs the
# authoring library (@gltf-transform/core, from npm) into scripts/models/node_modules the first
# time; the application's build and tests never need it.
set -euo pipefail
cd "$(dirname "$0")"
[ -d node_modules/@gltf-transform/core ] || npm install --no-audit --no-fund
node build.mjs
node krajina.mjs
node scenes.mjs
node pictures.mjs
