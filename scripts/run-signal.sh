#!/usr/bin/env bash
# Installs what is missing, builds, and starts `signal` in its working folder
# (the build's workdir/, which holds the default parameter tables and the
# report logos). The recent-file list is kept only in a settings file that
# already exists, so an empty one is put into each program's own per-user
# folder when there is none (`tavrik`, started from the same folder, keeps
# its list beside `signal`'s).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
BUILD_DIR=${BUILD_DIR:-build}
mkdir -p "$BUILD_DIR/workdir"
DATA_DIR=${JUNCTA_USER_HOME:+$JUNCTA_USER_HOME/data}
DATA_DIR=${DATA_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}}
for program in signal tavrik; do
  mkdir -p "$DATA_DIR/JunctaLOS/$program"
  [ -e "$DATA_DIR/JunctaLOS/$program/zulfile.ini" ] || : > "$DATA_DIR/JunctaLOS/$program/zulfile.ini"
done
cd "$BUILD_DIR/workdir"
exec ../signal "$@"
