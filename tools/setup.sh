#!/usr/bin/env bash
# Installs every Debian package the project needs (as root, or through sudo when not root).
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ $(id -u) -eq 0 ]]; then
  exec bash .ci/install-deps.sh
fi
exec sudo bash .ci/install-deps.sh
