#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds one commit's release twice (tools/release.sh), in two folders of different names, one
# after the other, in a different time zone and locale, and checks that both give the
# same bytes: the program passplot, the Debian package, passplot.exe, the source archive and
# the SBOM. Where two files differ, diffoscope (package diffoscope-minimal) shows how, in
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

log "First build of $commit, in $first"
(env -u SOURCE_DATE_EPOCH TZ=UTC LC_ALL=C.UTF-8 \
  bash tools/release.sh "$first" "$commit")
log "Second build, in $second"
(env -u SOURCE_DATE_EPOCH TZ=Asia/Vladivostok LC_ALL=C \
  bash tools/release.sh "$second" "$commit")

# What a release hands out, and the program as the build leaves it (unstripped).
compare=()
while read -r _ name; do compare+=("$name"); done <"$first/SHA256SUMS"
compare+=(.build/passplot/build/app/passplot)

# The release itself: its checksums hold, and its SBOM names what the binaries were built from.
(cd "$first" && sha256sum --quiet --check SHA256SUMS)
python3 - "$first" <<'PY'
import json, os, sys
folder = sys.argv[1]
sbom = [f for f in os.listdir(folder) if f.endswith(".spdx.json")][0]
with open(os.path.join(folder, sbom), encoding="utf-8") as file:
    names = {p["name"] for p in json.load(file)["packages"]}
expected = {"passplot", "libqt6widgets6", "libqt6core6", "libc6"}
if os.path.exists(os.path.join(folder, "passplot.exe")):
    expected |= {"Qt (qtbase)", "Data Compression Library (zlib)", "PCRE2", "LibPNG", "Freetype 2",
                 "HarfBuzz-NG", "g++-mingw-w64-x86-64-posix", "mingw-w64-x86-64-dev"}
missing = expected - names
if missing:
    sys.exit("the SBOM %s lacks %s" % (sbom, ", ".join(sorted(missing))))
print("the SBOM %s lists %d packages, among them %s" % (sbom, len(names), ", ".join(sorted(expected))))
PY

different=0
for name in "${compare[@]}"; do
  a=$(sha256sum <"$first/$name" | cut -d' ' -f1)
  if [ ! -f "$second/$name" ]; then
    echo "DIFFERENT $name: missing from the second build"
    different=1
    continue
  fi
  b=$(sha256sum <"$second/$name" | cut -d' ' -f1)
  if [ "$a" = "$b" ]; then
    echo "same      $a  $name"
  else
    echo "DIFFERENT $name: $a, then $b"
    different=1
    if command -v diffoscope >/dev/null; then
      report=$work/$(basename "$name").diffoscope.txt
      diffoscope --text "$report" "$first/$name" "$second/$name" >/dev/null 2>&1 || true
      head -n 60 "$report"
      echo "(the whole comparison: $report)"
    fi
  fi
done
if ! cmp -s "$first/SHA256SUMS" "$second/SHA256SUMS"; then
  echo "DIFFERENT SHA256SUMS: the two releases do not list the same files"
  different=1
fi
exit "$different"
