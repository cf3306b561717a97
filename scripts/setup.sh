#!/usr/bin/env bash
# Installs what the build, the programs and the tests need on Debian 12, and
# configures and builds. Safe to run again: it installs only what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(build-essential cmake libgtest-dev libbenchmark-dev qt6-base-dev
          qt6-webengine-dev qt6-translations-l10n libchm-dev xvfb xauth
          poppler-utils fonts-arphic-ukai libxrandr-dev locales)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The reports name the Kai face; map it onto the installed Kai font.
conf=/etc/fonts/conf.d/61-juncta-kai.conf
if ! cmp -s resources/fontconfig/61-juncta-kai.conf "$conf"; then
  $SUDO install -m 0644 resources/fontconfig/61-juncta-kai.conf "$conf"
  $SUDO fc-cache -f >/dev/null 2>&1 || true
fi

# A locale with a decimal comma, for the test that numbers ignore the locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  $SUDO localedef -i de_DE -f UTF-8 de_DE.UTF-8 || true
fi

BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" -j "$(nproc)"

# The report logos: into the working folder and the per-user data folder.
bash scripts/install-logos.sh "$BUILD_DIR/workdir"
