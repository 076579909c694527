#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a release folder as tools/release.sh leaves it, as a user who downloads it can:
#   - SHA256SUMS.asc is a good signature of SHA256SUMS by the key KEY (default: the release's
#     own apt/passplot-archive-keyring.asc), and every file SHA256SUMS lists has its sum;
#   - the apt repository apt/: InRelease and Release.gpg are good signatures of Release by the
#     same key, InRelease says what Release says, and every index Release lists has its size
#     and SHA-256; every package an index lists has its size and SHA-256.
# An unsigned release (no SHA256SUMS.asc, no InRelease) passes only with --unsigned, and then
# only its sums are checked.
#
# Usage: bash tools/check-release.sh [--unsigned] FOLDER [KEY]
set -euo pipefail
unsigned_ok=false
if [ "${1:-}" = --unsigned ]; then
  unsigned_ok=true
  shift
fi
[ -n "${1:-}" ] || { echo "usage: bash tools/check-release.sh [--unsigned] FOLDER [KEY]" >&2; exit 2; }
folder=$(cd "$1" && pwd)
key=${2:-$folder/apt/passplot-archive-keyring.asc}
fail() { echo "check-release: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

signed=false
if [ -f "$folder/SHA256SUMS.asc" ] || [ -f "$folder/apt/dists/stable/InRelease" ]; then
  signed=true
fi
if $signed; then
  [ -f "$key" ] || fail "no public key $key to check the signatures with"
  gpg --batch --quiet --dearmor --output "$work/keyring.gpg" <"$key"
  # gpgv trusts exactly the keys of this keyring, as apt does with signed-by.
  verify() { gpgv --quiet --keyring "$work/keyring.gpg" "$@" 2>"$work/gpgv.log" ||
    fail "bad signature ($*): $(cat "$work/gpgv.log")"; }
  verify "$folder/SHA256SUMS.asc" "$folder/SHA256SUMS"
  echo "SHA256SUMS.asc: a good signature of SHA256SUMS by $key"
elif ! $unsigned_ok; then
  fail "$folder is unsigned (no SHA256SUMS.asc, no apt/dists/stable/InRelease)"
fi
(cd "$folder" && sha256sum --quiet --strict --check SHA256SUMS) || fail "a sum of SHA256SUMS fails"
echo "SHA256SUMS: the $(grep -c . "$folder/SHA256SUMS") files have their sums"

dists=$folder/apt/dists/stable
[ -f "$dists/Release" ] || fail "no apt repository (apt/dists/stable/Release)"
if $signed; then
  verify "$dists/Release.gpg" "$dists/Release"
  verify --output "$work/InRelease.text" "$dists/InRelease"
  cmp -s "$work/InRelease.text" "$dists/Release" || fail "InRelease does not say what Release says"
  echo "apt: InRelease and Release.gpg are good signatures of Release"
fi
# Release's SHA256 section: " hash size path" lines after "SHA256:".
python3 - "$folder/apt" <<'PY'
import gzip, hashlib, os, re, sys
apt = sys.argv[1]
dists = os.path.join(apt, "dists", "stable")
def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest(), os.path.getsize(path)
text = open(os.path.join(dists, "Release"), encoding="utf-8").read()
section = re.search(r"^SHA256:\n((?: .*\n?)*)", text, re.M)
if not section:
    sys.exit("check-release: Release lists no SHA256")
indexes = 0
for line in section.group(1).splitlines():
    want, size, name = line.split()
    if digest(os.path.join(dists, name)) != (want, int(size)):
        sys.exit("check-release: %s is not what Release says" % name)
    indexes += 1
packages = 0
for root, _, files in os.walk(dists):
    if "Packages" not in files:
        continue
    for stanza in open(os.path.join(root, "Packages"), encoding="utf-8").read().split("\n\n"):
        fields = dict(re.findall(r"^([A-Za-z0-9-]+): (.*)$", stanza, re.M))
        if not fields:
            continue
        if digest(os.path.join(apt, fields["Filename"])) != (fields["SHA256"], int(fields["Size"])):
            sys.exit("check-release: %s is not what its index says" % fields["Filename"])
        packages += 1
if packages == 0:
    sys.exit("check-release: the repository lists no package")
print("apt: the %d indexes and %d packages have their sizes and sums" % (indexes, packages))
PY
$signed || echo "check-release: $folder is UNSIGNED"
