#!/usr/bin/env bash
# Installs what is missing, builds, and starts `signal` in its working folder
# (the build's workdir/, which holds the default parameter tables and the
# report logos).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
BUILD_DIR=${BUILD_DIR:-build}
mkdir -p "$BUILD_DIR/workdir"
cd "$BUILD_DIR/workdir"
exec ../signal "$@"
