#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a release of one commit: builds it from a clean clone, as anyone can build it again,
# and writes into FOLDER (default release/) what a release page holds:
#   passplot_<version>_amd64.deb      the Debian package
#   passplot_<version>_arm64.deb      the Debian package for 64-bit ARM (with the arm64 build's
#                                     tools, tools/install-packages.sh arm64)
#   passplot.exe                      the program for 64-bit Windows (Qt linked in)
#   passplot-<version>-x64.msi        its installer (with msitools installed)
#   passplot-<version>.html           the page in a browser, one self-contained file (with
#                                     emscripten and MPFR for WebAssembly, tools/build-mpfr.sh)
#   passplot-<version>-web.zip        the same page as a folder to host
#   passplot-<version>.tar.gz         the source (git archive)
#   passplot-<version>.spdx.json      what each of them contains (SPDX 2.3)
#   SHA256SUMS                        their SHA-256, for `sha256sum -c SHA256SUMS`
#   SHA256SUMS.asc                    its signature by the release key, for `gpg --verify`
#   apt/                              the packages as an apt repository (tools/apt-repository.sh):
#                                     apt/dists/stable/{Release,InRelease,Release.gpg},
#                                     apt/dists/stable/main/binary-<arch>/Packages{,.gz},
#                                     apt/pool/main/p/passplot/*.deb and the release key's public
#                                     part apt/passplot-archive-keyring.asc
# The release key is a setting, never in the tree (tools/release-key.sh): the one secret key in
# the GnuPG home PASSPLOT_RELEASE_GNUPGHOME, or the one of them PASSPLOT_RELEASE_KEY names by
# fingerprint. Without it the release is unsigned (no SHA256SUMS.asc, no InRelease, no key), and
# the last line says so. The release is checked at the end as a user checks it
# (tools/check-release.sh: the signatures, every sum).
# PASSPLOT_VERSION, when set, is the version the build calls itself instead of the one the
# commit's CMakeLists.txt writes: the same commit as its next version (the apt upgrade test).
#
# Usage: bash tools/release.sh [FOLDER] [COMMIT]     (COMMIT defaults to HEAD)
#        bash tools/release.sh --from-builds FOLDER
# The build tree is FOLDER/.build/. With --from-builds the files come instead from this work
# tree's own build/ (the release preset), build-windows/ (the windows preset), build-arm64/ (the
# arm64 preset) and build-web/ (the web preset), as a test run leaves them; the work tree must
# be HEAD without changes. tools/check-reproducible.sh holds a clean release against that.
# SOURCE_DATE_EPOCH, when unset, is the commit's time, so the same commit gives the same bytes.
# The Windows files need Qt for Windows (tools/build-qt-windows.sh); PASSPLOT_SKIP_WINDOWS=1, or
# no such Qt, leaves them out, as PASSPLOT_SKIP_ARM64=1 (or no arm64 Qt) does the arm64 package
# and PASSPLOT_SKIP_WEB=1 (or no MPFR for WebAssembly) the page.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
from_builds=false
if [ "${1:-}" = --from-builds ]; then
  from_builds=true
  shift
  [ -n "${1:-}" ] || { echo "usage: bash tools/release.sh --from-builds FOLDER" >&2; exit 2; }
fi
folder=${1:-release}
commit=$(git rev-parse --verify "${2:-HEAD}^{commit}")
log() { printf '== [%s] %s\n' "$(date +%H:%M:%S)" "$*" >&2; }
# shellcheck source=tools/release-key.sh
. "$repo/tools/release-key.sh"
# A key set but not found fails now, before the build.
fingerprint=$(release_key_fingerprint)
version_setting=()
if [ -n "${PASSPLOT_VERSION:-}" ]; then
  $from_builds && { echo "PASSPLOT_VERSION is a setting of a build: not with --from-builds" >&2; exit 2; }
  version_setting=(-D "PASSPLOT_VERSION=$PASSPLOT_VERSION")
fi
# CPack gives the package's ar members the modes of the files it writes them from.
umask 022

if $from_builds && [ -n "$(git status --porcelain --untracked-files=no)" ]; then
  echo "--from-builds needs the work tree to be HEAD without changes" >&2
  exit 1
fi
if [ -z "${2:-}" ] && [ -n "$(git status --porcelain --untracked-files=no)" ]; then
  log "Note: the work tree has uncommitted changes; the release is of the commit $commit alone"
fi

mkdir -p "$folder"
folder=$(cd "$folder" && pwd)
tree=$folder/.build/passplot
rm -rf "$folder/.build"
find "$folder" -mindepth 1 -maxdepth 1 ! -name .build -exec rm -rf {} +

if $from_builds; then
  tree=$repo
  log "The files of this work tree's builds (build/, build-windows/, build-arm64/, build-web/)" \
    "of $commit"
else
  # A clone of exactly the commit, with its history, so that the build takes its time from it.
  log "Cloning $commit into $tree"
  git clone -q --no-checkout "$repo" "$tree"
  # A commit no branch holds yet (a detached HEAD) is fetched by its name.
  git -C "$tree" cat-file -e "$commit^{commit}" 2>/dev/null || git -C "$tree" fetch -q "$repo" "$commit"
  git -C "$tree" checkout -q --detach "$commit"
fi
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$tree" log -1 --format=%ct)}

log "The program and its Debian package (preset run, cpack)"
if ! $from_builds; then
  (cd "$tree" && cmake --preset run "${version_setting[@]}" >/dev/null && cmake --build --preset run >/dev/null)
fi
(cd "$tree/build" && cpack -G DEB >/dev/null)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$tree/build/CMakeCache.txt")
cp "$tree/build/passplot_${version}_amd64.deb" "$folder/"
sbom_debs=(--deb "$folder/passplot_${version}_amd64.deb")

arm64=false
if $from_builds; then
  [ -f "$tree/build-arm64/app/passplot" ] && arm64=true
elif [ -z "${PASSPLOT_SKIP_ARM64:-}" ] && command -v aarch64-linux-gnu-g++ >/dev/null &&
  dpkg-query -W -f='${Status}' qt6-base-dev:arm64 2>/dev/null | grep -q 'ok installed'; then
  arm64=true
fi
if $arm64; then
  log "The program for arm64 and its Debian package (preset arm64-run, cpack)"
  if ! $from_builds; then
    (cd "$tree" && cmake --preset arm64-run "${version_setting[@]}" >/dev/null &&
      cmake --build --preset arm64-run >/dev/null)
  fi
  (cd "$tree/build-arm64" && cpack -G DEB >/dev/null)
  cp "$tree/build-arm64/passplot_${version}_arm64.deb" "$folder/"
  sbom_debs+=(--deb "$folder/passplot_${version}_arm64.deb")
else
  log "No arm64 build tools (or PASSPLOT_SKIP_ARM64): the release has no arm64 package"
fi

sbom_windows=()
qt_stamp=$(ls -d "${XDG_CACHE_HOME:-$HOME/.cache}"/passplot/qt-*-mingw64/.passplot-complete 2>/dev/null | head -n 1 || true)
windows=false
if $from_builds; then
  [ -f "$tree/build-windows/app/passplot.exe" ] && windows=true
elif [ -z "${PASSPLOT_SKIP_WINDOWS:-}" ] && [ -n "$qt_stamp" ]; then
  windows=true
fi
if $windows; then
  log "The program for Windows (preset windows-run)"
  if ! $from_builds; then
    (cd "$tree" && cmake --preset windows-run "${version_setting[@]}" >/dev/null &&
      cmake --build --preset windows-run >/dev/null)
  fi
  cp "$tree/build-windows/app/passplot.exe" "$folder/"
  # The Qt the build used, as the toolchain file found it.
  qt_prefix=$(sed -n 's/^PASSPLOT_QT_WINDOWS_DIR:[A-Z]*=//p' "$tree/build-windows/CMakeCache.txt")
  qt_version=$(basename "$qt_prefix")
  qt_version=${qt_version#qt-}
  qt_version=${qt_version%-mingw64}
  mpfr_prefix=$(sed -n 's/^PASSPLOT_MPFR_DIR:[A-Z]*=//p' "$tree/build-windows/CMakeCache.txt")
  sbom_windows=(--exe "$folder/passplot.exe" --exe-map "$tree/build-windows/app/passplot.map"
    --qt-prefix "$qt_prefix" --qt-version "$qt_version" --mpfr-prefix "$mpfr_prefix")
  # The installer, where msitools is installed (cmake/WindowsPackage.cmake).
  if command -v wixl >/dev/null && command -v msibuild >/dev/null; then
    cmake --build "$tree/build-windows" --target passplot_msi >/dev/null
    cp "$tree/build-windows/app/passplot-${version}-x64.msi" "$folder/"
    sbom_windows+=(--msi "$folder/passplot-${version}-x64.msi")
  fi
else
  log "No Qt for Windows (or PASSPLOT_SKIP_WINDOWS): the release has no Windows files"
fi

sbom_web=()
wasm_mpfr=$(ls -d "${XDG_CACHE_HOME:-$HOME/.cache}"/passplot/mpfr-*-wasm/.passplot-complete \
  2>/dev/null | head -n 1 || true)
web=false
if $from_builds; then
  [ -f "$tree/build-web/page/passplot-$version.html" ] && web=true
elif [ -z "${PASSPLOT_SKIP_WEB:-}" ] && [ -n "$wasm_mpfr" ] && command -v emcmake >/dev/null; then
  web=true
fi
if $web; then
  log "The page: the core in WebAssembly and the page's two offline files (preset web)"
  if ! $from_builds; then
    (cd "$tree" && cmake --preset web "${version_setting[@]}" >/dev/null &&
      cmake --build --preset web --target passplot_page >/dev/null)
  fi
  cp "$tree/build-web/page/passplot-$version.html" "$tree/build-web/page/passplot-$version-web.zip" \
    "$folder/"
  mpfr_prefix=$(sed -n 's/^PASSPLOT_MPFR_DIR:[A-Z]*=//p' "$tree/build-web/CMakeCache.txt")
  sbom_web=(--web-html "$folder/passplot-$version.html"
    --web-zip "$folder/passplot-$version-web.zip"
    --web-trace "$tree/build-web/web/core/passplot-core.trace" --web-mpfr-prefix "$mpfr_prefix")
else
  log "No emscripten or MPFR for WebAssembly (or PASSPLOT_SKIP_WEB): the release has no page"
fi

log "The source archive and the SBOM"
git -C "$tree" archive --format=tar.gz --prefix="passplot-$version/" \
  -o "$folder/passplot-$version.tar.gz" "$commit"
python3 "$tree/tools/sbom.py" --version "$version" --created "$SOURCE_DATE_EPOCH" \
  --source "$folder/passplot-$version.tar.gz" "${sbom_debs[@]}" \
  "${sbom_windows[@]}" "${sbom_web[@]}" --output "$folder/passplot-$version.spdx.json"

log "The apt repository (apt-ftparchive)"
debs=("$folder"/passplot_"$version"_*.deb)
bash "$tree/tools/apt-repository.sh" "$folder/apt" "${debs[@]}" >/dev/null

(cd "$folder" && find . -maxdepth 1 -type f ! -name 'SHA256SUMS*' -printf '%f\n' | LC_ALL=C sort |
  xargs sha256sum >SHA256SUMS)
check=(--unsigned)
if [ -n "$fingerprint" ]; then
  release_sign_detached "$fingerprint" "$folder/SHA256SUMS" "$folder/SHA256SUMS.asc"
  check=()
fi
log "Release $version of $commit in $folder:"
(cd "$folder" && ls -l --time-style=+ -- $(cat SHA256SUMS | awk '{print $2}') SHA256SUMS* >&2)
(cd "$folder" && find apt -type f | LC_ALL=C sort | xargs ls -l --time-style=+ -- >&2)
bash "$tree/tools/check-release.sh" "${check[@]}" "$folder" >&2
if [ -n "$fingerprint" ]; then
  log "Signed by the release key $fingerprint: SHA256SUMS.asc, apt/dists/stable/InRelease and Release.gpg"
else
  log "UNSIGNED: no release key (PASSPLOT_RELEASE_GNUPGHOME), so no SHA256SUMS.asc and an apt repository apt/ without InRelease"
fi
