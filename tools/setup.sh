#!/usr/bin/env bash
# Makes sure every Debian package the project needs is installed. As root it installs what is
# missing; as anyone else it only checks, succeeds when everything is there, and otherwise names
# the missing packages and the command that installs them.
set -euo pipefail
cd "$(dirname "$0")/.."
exec bash .ci/install-deps.sh
