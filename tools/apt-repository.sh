#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes an apt repository of passplot's Debian packages with Debian's own apt-ftparchive
# (package apt-utils), for apt's line
#   deb [signed-by=/etc/apt/keyrings/passplot-archive-keyring.asc] URL/apt stable main
# FOLDER then holds:
#   pool/main/p/passplot/passplot_<version>_<arch>.deb     the packages as given
#   dists/stable/main/binary-<arch>/Packages, Packages.gz  the index of each architecture
#   dists/stable/Release                                   the indexes' sizes and hashes
#   dists/stable/InRelease, Release.gpg                    Release signed by the release key
#   passplot-archive-keyring.asc                           that key's public part
# The last three only with a release key (tools/release-key.sh: PASSPLOT_RELEASE_GNUPGHOME,
# PASSPLOT_RELEASE_KEY); without one the repository is unsigned, which apt refuses unless told
# to trust it.
# The same packages and SOURCE_DATE_EPOCH (Release's Date; default: now) give the same bytes,
# the two signatures apart: an OpenPGP signature holds the time it was made.
# The last line of the output is the fingerprint of the key that signed, or "unsigned".
#
# Usage: bash tools/apt-repository.sh FOLDER DEB...
set -euo pipefail
tools=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tools/release-key.sh
. "$tools/release-key.sh"
[ $# -ge 2 ] || { echo "usage: bash tools/apt-repository.sh FOLDER DEB..." >&2; exit 2; }
command -v apt-ftparchive >/dev/null ||
  { echo "apt-ftparchive is missing (Debian's package apt-utils)" >&2; exit 1; }
folder=$1
shift
fingerprint=$(release_key_fingerprint)
umask 022

rm -rf "$folder"
mkdir -p "$folder/pool/main/p/passplot"
architectures=()
for deb in "$@"; do
  arch=$(dpkg-deb --field "$deb" Architecture)
  [ "$(dpkg-deb --field "$deb" Package)" = passplot ] || { echo "$deb is not passplot's" >&2; exit 1; }
  cp "$deb" "$folder/pool/main/p/passplot/"
  architectures+=("$arch")
done
mapfile -t architectures < <(printf '%s\n' "${architectures[@]}" | LC_ALL=C sort -u)

cd "$folder"
for arch in "${architectures[@]}"; do
  index=dists/stable/main/binary-$arch
  mkdir -p "$index"
  # Each architecture's folder of the pool holds one package, so the index's order is fixed.
  apt-ftparchive --arch "$arch" packages pool >"$index/Packages"
  gzip -9 --no-name <"$index/Packages" >"$index/Packages.gz"
done
apt-ftparchive \
  -o APT::FTPArchive::Release::Origin=passplot -o APT::FTPArchive::Release::Label=passplot \
  -o APT::FTPArchive::Release::Suite=stable -o APT::FTPArchive::Release::Codename=stable \
  -o APT::FTPArchive::Release::Architectures="${architectures[*]}" \
  -o APT::FTPArchive::Release::Components=main \
  -o APT::FTPArchive::Release::Description="passplot, a navigator's calculator for passing another vessel" \
  release dists/stable >dists/stable/Release.new
# apt-ftparchive writes the time it runs; the release's time makes the bytes the same.
date=$(LC_ALL=C date -u -d "@${SOURCE_DATE_EPOCH:-$(date +%s)}" '+%a, %d %b %Y %H:%M:%S UTC')
sed "s/^Date: .*/Date: $date/" dists/stable/Release.new >dists/stable/Release
rm dists/stable/Release.new

if [ -z "$fingerprint" ]; then
  echo unsigned
  exit 0
fi
release_sign_clear "$fingerprint" dists/stable/Release dists/stable/InRelease
release_sign_detached "$fingerprint" dists/stable/Release dists/stable/Release.gpg
release_export_key "$fingerprint" passplot-archive-keyring.asc
echo "$fingerprint"
