#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing passplot need.
# Runs apt-get only for what is missing, so that a machine that has everything needs no network.
set -euo pipefail

packages=(
  build-essential cmake
  libgtest-dev googletest libbenchmark-dev
  g++-mingw-w64-x86-64 wine64
  desktop-file-utils appstream dpkg-dev
  qt6-base-dev qt6-base-dev-tools qt6-wayland
  xvfb xauth xdotool x11-utils imagemagick
  locales strace
  clang libclang-rt-14-dev valgrind
  dbus-daemon at-spi2-core python3-pyatspi orca weston
  fonts-dejavu-core fonts-noto-core fonts-noto-cjk fonts-cantarell qt6ct
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
  fi
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
