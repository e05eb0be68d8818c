#!/usr/bin/env bash
# Installs every Debian package that Vyn, its build, its tests and its benchmarks need.
# Works as root, or through sudo for another user. Safe to run again: apt-get skips what is there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-svg-dev libqt6svg6 qt6-webengine-dev
  qt6-image-formats-plugins libemf2svg-dev libwmf-dev
  libqscintilla2-qt6-dev
  libtidy-dev libhunspell-dev hunspell-pl
  qt6-translations-l10n qt6-qpa-plugins
  libgl-dev libxkbcommon-dev
  desktop-file-utils appstream libglib2.0-bin dpkg-dev file
  fonts-liberation fonts-dejavu-core adwaita-icon-theme breeze-icon-theme
  xvfb xauth imagemagick locales poppler-utils
  clang libclang-rt-14-dev
)

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "setup-debian.sh: run this as root or install sudo" >&2
  exit 1
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update
  "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The Polish locale for tests of locale-dependent formats (decimal comma, collation).
if ! locale -a 2>/dev/null | grep -qi '^pl_PL\.utf8$'; then
  if [ -f /etc/locale.gen ]; then
    "${as_root[@]}" sed -i 's/^# *pl_PL.UTF-8 UTF-8/pl_PL.UTF-8 UTF-8/' /etc/locale.gen
    grep -q '^pl_PL.UTF-8 UTF-8' /etc/locale.gen || echo 'pl_PL.UTF-8 UTF-8' | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
    "${as_root[@]}" locale-gen >/dev/null
  fi
fi
