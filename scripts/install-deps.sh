#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; only those that are missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config ccache
  libgtest-dev libgmock-dev libbenchmark-dev
  libglm-dev libstb-dev libtinygltf-dev fonts-dejavu-core
  libpugixml-dev nlohmann-json3-dev
  libcurl4-openssl-dev libzip-dev libcpp-httplib-dev zip unzip curl openssl
  liblitehtml-dev
  python3
  libsdl2-dev libgl-dev libgl1-mesa-dev libegl-dev libgles-dev libgl1-mesa-dri libegl-mesa0
  xvfb xauth
  emscripten node-acorn chromium
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "install-deps: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo_cmd=(sudo)
fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
