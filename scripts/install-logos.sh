#!/usr/bin/env bash
# Installs the two report logos where the programs find them:
#  - into the given working folder, where start-up looks for them by name;
#  - into the per-user data folder's "WEXO/Img/", where the reports take them
#    from ($JUNCTA_USER_HOME/data/ when that is set, as the programs do, else
#    $XDG_DATA_HOME or ~/.local/share).
# A picture already in the data folder is kept, so a user's own logo survives
# a rebuild; delete it to get the product's logo back.
# Usage: install-logos.sh WORKING_FOLDER
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "usage: $0 WORKING_FOLDER" >&2
  exit 2
fi
src="$(cd "$(dirname "$0")/../resources/logos" && pwd)"
work=$1

if [ -n "${JUNCTA_USER_HOME:-}" ]; then
  data="${JUNCTA_USER_HOME%/}/data"
elif [ -n "${XDG_DATA_HOME:-}" ] && [ "${XDG_DATA_HOME#/}" != "$XDG_DATA_HOME" ]; then
  data="${XDG_DATA_HOME%/}"
else
  data="$HOME/.local/share"
fi
img="$data/WEXO/Img"

mkdir -p "$work" "$img"
for name in KUV.gif kuv_logo_s.gif; do
  install -m 0644 -C "$src/$name" "$work/$name"
  [ -e "$img/$name" ] || install -m 0644 "$src/$name" "$img/$name"
done
