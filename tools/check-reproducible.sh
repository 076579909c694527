#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that one commit's release has the same bytes however and wherever it is built: the
# program passplot, the Debian packages (amd64, arm64), passplot.exe and its installer, the
# page's two files, the source archive and the SBOM. The first release is made of the files
# this work tree's test run has just built (tools/release.sh --from-builds: build/,
# build-windows/, build-arm64/ and build-web/, at HEAD without changes); where
# there are none, or another commit is asked for, it is built from a clean clone. The second is
# built from a clean clone in a folder of another name, later, in another time zone and locale.
# The first is signed with a throwaway release key (a temporary GnuPG home), the second is not:
# both are checked as a user checks them (tools/check-release.sh), and every file but the
# signatures and the key (SHA256SUMS.asc, apt's InRelease, Release.gpg and the keyring), the
# apt repository's included, must be the same.
# Where two files differ, diffoscope (package diffoscope-minimal) shows how, in
# build-reproducible/<file>.diffoscope.txt.
#
# Usage: bash tools/check-reproducible.sh [COMMIT]     (default HEAD)
# PASSPLOT_SKIP_WINDOWS=1 (or no Qt for Windows) leaves passplot.exe out.
set -euo pipefail
cd "$(dirname "$0")/.."
commit=$(git rev-parse --verify "${1:-HEAD}^{commit}")
work=$PWD/build-reproducible
rm -rf "$work"
mkdir -p "$work"
first=$work/first
second=$work/second-build-in-another-folder
log() { printf '== [%s] %s\n' "$(date +%H:%M:%S)" "$*" >&2; }
key_home=$work/release-key
mkdir -m 700 "$key_home"
trap 'gpgconf --homedir "$key_home" --kill all 2>/dev/null || true' EXIT
gpg --homedir "$key_home" --batch --quiet --pinentry-mode loopback --passphrase '' \
  --quick-gen-key 'passplot release key (throwaway, tools/check-reproducible.sh)' ed25519 sign never

first_program=$first/.build/passplot/build/app/passplot
if [ "$commit" = "$(git rev-parse HEAD)" ] && [ -f build/app/passplot ] &&
  [ -z "$(git status --porcelain --untracked-files=no)" ]; then
  log "First: the files this work tree built of $commit, in $first"
  (env -u SOURCE_DATE_EPOCH -u PASSPLOT_RELEASE_KEY PASSPLOT_RELEASE_GNUPGHOME="$key_home" TZ=UTC \
    LC_ALL=C.UTF-8 bash tools/release.sh --from-builds "$first")
  first_program=$PWD/build/app/passplot
else
  log "First build of $commit, in $first"
  (env -u SOURCE_DATE_EPOCH -u PASSPLOT_RELEASE_KEY PASSPLOT_RELEASE_GNUPGHOME="$key_home" TZ=UTC \
    LC_ALL=C.UTF-8 bash tools/release.sh "$first" "$commit")
fi
log "Second build, in $second"
# Compiled afresh, not through the compiler cache the first build filled (cmake/ProjectOptions.cmake).
(env -u SOURCE_DATE_EPOCH -u PASSPLOT_RELEASE_GNUPGHOME TZ=Asia/Vladivostok LC_ALL=C \
  CCACHE_DISABLE=1 \
  bash tools/release.sh "$second" "$commit")

# What a release hands out, and the program as the build leaves it (unstripped).
compare=()
while read -r _ name; do compare+=("$name"); done <"$first/SHA256SUMS"
while read -r name; do compare+=("$name"); done < <(cd "$first" && find apt -type f \
  ! -name InRelease ! -name Release.gpg ! -name passplot-archive-keyring.asc | LC_ALL=C sort)

# The releases themselves: the signatures and sums hold, and the SBOM names what the binaries
# were built from.
bash tools/check-release.sh "$first"
bash tools/check-release.sh --unsigned "$second"
python3 - "$first" <<'PY'
import json, os, sys
folder = sys.argv[1]
sbom = [f for f in os.listdir(folder) if f.endswith(".spdx.json")][0]
with open(os.path.join(folder, sbom), encoding="utf-8") as file:
    names = {p["name"] for p in json.load(file)["packages"]}
expected = {"passplot", "libqt6widgets6", "libqt6core6", "libc6", "libmpfr6"}
if os.path.exists(os.path.join(folder, "passplot.exe")):
    expected |= {"Qt (qtbase)", "Data Compression Library (zlib)", "PCRE2", "LibPNG", "Freetype 2",
                 "HarfBuzz-NG", "GNU MPFR", "GNU MP", "g++-mingw-w64-x86-64-posix",
                 "mingw-w64-x86-64-dev"}
if any(f.endswith(".html") for f in os.listdir(folder)):
    expected |= {"GNU MPFR", "GNU MP", "musl libc (emscripten's libc)",
                 "LLVM libc++, libc++abi and compiler-rt (emscripten's)"}
# Debian 13 names its Qt packages for the 64-bit time_t ABI (libqt6core6t64): either name will do.
missing = {name for name in expected - names if name + "t64" not in names}
if missing:
    sys.exit("the SBOM %s lacks %s" % (sbom, ", ".join(sorted(missing))))
print("the SBOM %s lists %d packages, among them %s" % (sbom, len(names), ", ".join(sorted(expected))))
PY

different=0
# Compares one file of each release.
compare_files() {
  local name=$1 one=$2 other=$3 a b report
  a=$(sha256sum <"$one" | cut -d' ' -f1)
  if [ ! -f "$other" ]; then
    echo "DIFFERENT $name: missing from the second build"
    different=1
    return
  fi
  b=$(sha256sum <"$other" | cut -d' ' -f1)
  if [ "$a" = "$b" ]; then
    echo "same      $a  $name"
    return
  fi
  echo "DIFFERENT $name: $a, then $b"
  different=1
  if command -v diffoscope >/dev/null; then
    report=$work/$(basename "$name").diffoscope.txt
    diffoscope --text "$report" "$one" "$other" >/dev/null 2>&1 || true
    head -n 60 "$report"
    echo "(the whole comparison: $report)"
  fi
}
for name in "${compare[@]}"; do
  compare_files "$name" "$first/$name" "$second/$name"
done
compare_files build/app/passplot "$first_program" "$second/.build/passplot/build/app/passplot"
if ! cmp -s "$first/SHA256SUMS" "$second/SHA256SUMS"; then
  echo "DIFFERENT SHA256SUMS: the two releases do not list the same files"
  different=1
fi
exit "$different"
