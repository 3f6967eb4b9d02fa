#!/usr/bin/env bash
# Installs every Debian package the project builds, tests and runs with.
# Idempotent. As root it installs what is missing (CI runs it on a fresh machine); as anyone
# else it checks only, and names what is missing and how to install it.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  python3                 # content generator and its sync check
  libsqlite3-dev          # persistent key/value store
  libcurl4-openssl-dev    # HTTP client
  ca-certificates         # certificate checks for https
  libpugixml-dev          # XML catalogues
  nlohmann-json3-dev      # JSON scenes, configuration, server requests
  libglm-dev              # maths
  libbullet-dev           # physics
  librecast-dev           # navigation
  libsdl2-dev             # window, GL context, touch, keys
  libepoxy-dev            # GL entry points
  libopenal-dev           # audio
  libstb-dev              # fonts, images, OGG decoding of packaged assets
  libpng-dev libjpeg-dev  # downloaded pictures
  libgtest-dev libgmock-dev libbenchmark-dev   # tests and benchmarks
  clang-format            # the format check of CI
  clang libclang-rt-dev   # the libFuzzer targets (tools/fuzz.sh)
  xvfb xauth              # screenshot check of the desktop game
  libxtst-dev             # the desktop recording test plays mouse and keys into the window
  fonts-dejavu-core       # the TrueType font the GL renderer's text tests draw with
  libgl1-mesa-dri         # software OpenGL 3.3 (llvmpipe) for the desktop game under Xvfb
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  if [[ $(id -u) -ne 0 ]]; then
    echo "install-deps: missing packages: ${missing[*]}" >&2
    echo "install-deps: install them with:  sudo bash tools/setup.sh" >&2
    echo "install-deps: or:  sudo apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
echo "install-deps: all ${#PACKAGES[@]} packages present"
