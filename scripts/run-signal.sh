#!/usr/bin/env bash
# Installs what is missing, builds, and starts `signal` in its working folder
# (the build's workdir/, which holds the default parameter tables and the
# report logos). The recent-file list is kept only in a settings file that
# already exists, so an empty one is put into the per-user folder both
# programs share when there is none.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
BUILD_DIR=${BUILD_DIR:-build}
mkdir -p "$BUILD_DIR/workdir"
DATA_DIR=${JUNCTA_USER_HOME:+$JUNCTA_USER_HOME/data}
DATA_DIR=${DATA_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}}
mkdir -p "$DATA_DIR/JunctaLOS"
[ -e "$DATA_DIR/JunctaLOS/zulfile.ini" ] || : > "$DATA_DIR/JunctaLOS/zulfile.ini"
cd "$BUILD_DIR/workdir"
exec ../signal "$@"
