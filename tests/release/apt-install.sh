#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# passplot's apt repository installed and upgraded as a user does, in a fresh Debian 12 root and
# a fresh Debian 13 root (amd64), the repository served over HTTP on 127.0.0.1:
#   1. throwaway release keys in temporary GnuPG homes (the release key and another one);
#   2. the package of BUILD (default build/, the release preset's, made by cpack as
#      tools/release.sh makes it) and the same commit built as the next patch version
#      (-D PASSPLOT_VERSION, the run preset, in build-apt-install/next/);
#   3. their repositories, made and signed by tools/apt-repository.sh, and two broken ones: a
#      Release signed by the other key, and a package whose bytes changed after signing;
#      tools/check-release.sh takes the good release and refuses each broken one;
#   4. in a copy of each root (tools/debian13.sh base, tools/in-root.sh) the steps of
#      tests/release/apt-user.sh: apt refuses both broken repositories and installs nothing,
#      docs/install.md's lines install the version, and apt-get upgrade takes the next one.
# The two roots run at the same time. Debian's own packages come from Debian's archive and are
# kept in the cache (${XDG_CACHE_HOME:-$HOME/.cache}/passplot/debian1{2,3}-apt-archives/).
#
# Usage: bash tests/release/apt-install.sh [BUILD]     (as root, or with sudo)
set -euo pipefail
cd "$(dirname "$0")/../.."
repo=$PWD
if [ "$(id -u)" -ne 0 ]; then
  exec sudo --preserve-env=XDG_CACHE_HOME,CMAKE_BUILD_PARALLEL_LEVEL bash "$0" "$@"
fi
build=$(realpath "${1:-build}")
work=$repo/build-apt-install
cache=${XDG_CACHE_HOME:-$HOME/.cache}/passplot
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 2)}
log() { printf '== [%s] %s\n' "$(date +%H:%M:%S)" "$*" >&2; }
fail() { echo "apt-install: $*" >&2; exit 1; }
[ -f "$build/CPackConfig.cmake" ] ||
  fail "no package configuration in $build: the release stage (cmake --workflow --preset release) comes first"
command -v apt-ftparchive >/dev/null || fail "apt-ftparchive is missing (Debian's package apt-utils)"

rm -rf "$work"
mkdir -p "$work"
server=""
# The keys' gpg-agents and the server end with the test.
finish() {
  local home
  for home in "$work"/keys/*; do
    [ -d "$home" ] && gpgconf --homedir "$home" --kill all 2>/dev/null
  done
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
}
trap finish EXIT

log "Throwaway release keys in $work/keys"
for name in release other; do
  mkdir -p "$work/keys" && mkdir -m 700 "$work/keys/$name"
  gpg --homedir "$work/keys/$name" --batch --quiet --pinentry-mode loopback --passphrase '' \
    --quick-gen-key "passplot $name key (test) <$name@passplot.invalid>" ed25519 sign never
done

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
next=${version%.*}.$((${version##*.} + 1))
epoch=$(git log -1 --format=%ct)
log "The package $version of $build (cpack)"
(umask 022 && SOURCE_DATE_EPOCH=$epoch cpack -G DEB -B "$work/debs/$version" \
  --config "$build/CPackConfig.cmake" >/dev/null)
log "The same commit as version $next (the run preset, $jobs jobs, in $work/next)"
launcher=()
command -v ccache >/dev/null && launcher=(-D CMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --preset run -B "$work/next" -D "PASSPLOT_VERSION=$next" "${launcher[@]}" >/dev/null
cmake --build "$work/next" --parallel "$jobs" >/dev/null
(umask 022 && SOURCE_DATE_EPOCH=$epoch cpack -G DEB -B "$work/debs/$next" \
  --config "$work/next/CPackConfig.cmake" >/dev/null)

log "The repositories: $version, $next, one signed by another key, one with a changed package"
repos=$work/repos
for v in "$version" "$next"; do
  PASSPLOT_RELEASE_GNUPGHOME=$work/keys/release SOURCE_DATE_EPOCH=$epoch \
    bash tools/apt-repository.sh "$repos/$v" "$work/debs/$v"/passplot_*.deb >/dev/null
done
# The other key signs the same Release; the key served beside it stays the release key.
cp -a "$repos/$version" "$repos/other-key"
(
  # shellcheck source=tools/release-key.sh
  . tools/release-key.sh
  export PASSPLOT_RELEASE_GNUPGHOME=$work/keys/other
  other=$(release_key_fingerprint)
  release_sign_clear "$other" "$repos/other-key/dists/stable/Release" "$repos/other-key/dists/stable/InRelease"
  release_sign_detached "$other" "$repos/other-key/dists/stable/Release" "$repos/other-key/dists/stable/Release.gpg"
)
# One byte of the package changed, its size kept.
cp -a "$repos/$version" "$repos/tampered"
python3 - "$repos/tampered/pool/main/p/passplot/passplot_${version}_amd64.deb" <<'PY'
import sys
with open(sys.argv[1], "r+b") as f:
    data = bytearray(f.read())
    data[len(data) // 2] ^= 0xFF
    f.seek(0)
    f.write(data)
PY

log "tools/check-release.sh: the good release passes, each broken one fails"
# A release folder $1 as tools/release.sh makes it, with the apt repository $2, its SHA256SUMS
# signed by the key $3 (default: the release key).
release_folder() {
  local folder=$work/check/$1
  mkdir -p "$folder"
  cp -a "$repos/$2" "$folder/apt"
  cp "$work/debs/$version/passplot_${version}_amd64.deb" "$folder/"
  (cd "$folder" && sha256sum passplot_*.deb >SHA256SUMS)
  PASSPLOT_RELEASE_GNUPGHOME=$work/keys/${3:-release} bash -c '. tools/release-key.sh &&
    release_sign_detached "$(release_key_fingerprint)" "$0/SHA256SUMS" "$0/SHA256SUMS.asc"' "$folder"
  echo "$folder"
}
bash tools/check-release.sh "$(release_folder good "$version")" >/dev/null
check_refuses() {
  local why=$1 folder=$2
  if bash tools/check-release.sh "$folder" "$repos/$version/passplot-archive-keyring.asc" \
    >"$work/check/said" 2>&1; then
    fail "tools/check-release.sh took $why: $(cat "$work/check/said")"
  fi
  echo "  refused, $why: $(tail -n 1 "$work/check/said")" >&2
}
check_refuses "a Release signed by another key" "$(release_folder other-key other-key)"
check_refuses "a package changed after signing" "$(release_folder tampered tampered)"
check_refuses "SHA256SUMS signed by another key" "$(release_folder other-sums "$version" other)"
folder=$(release_folder changed-file "$version")
echo "a file that changed" >>"$folder/passplot_${version}_amd64.deb"
check_refuses "a file unlike its sum" "$folder"

# The lines of docs/install.md's block after its test marker, for a root: the test's address,
# no sudo.
doc_lines() {
  awk '/tests\/release\/apt-install.sh runs the lines/ { marker = 1; next }
       marker && /^```sh$/ { inside = 1; next }
       inside && /^```$/ { exit }
       inside { print }' docs/install.md |
    sed -e "s|^REPOSITORY=.*|REPOSITORY=$1|" -e 's/^sudo //' -e 's/| sudo /| /'
}

log "The repositories served on 127.0.0.1"
mkdir -p "$work/served"
# Each step serves another repository at the same address, and the next version's was made
# seconds after this one's: asked whether InRelease changed since the time of the one it has
# (If-Modified-Since, to the second), the server would say no when both were written in the
# same second, and apt would keep the old lists. The server answers every request in full.
python3 -u -c '
import functools, http.server, sys
class Handler(http.server.SimpleHTTPRequestHandler):
    def send_head(self):
        del self.headers["If-Modified-Since"]
        return super().send_head()
handler = functools.partial(Handler, directory=sys.argv[1])
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
print(server.server_address[1], flush=True)
server.serve_forever()' "$work/served" >"$work/port" 2>"$work/server.log" &
server=$!
for _ in $(seq 50); do [ -s "$work/port" ] && break; sleep 0.1; done
port=$(head -n 1 "$work/port")
[ -n "$port" ] || fail "the HTTP server did not start: $(cat "$work/server.log")"

# All of one root's steps, in a copy of its base root; each step serves its repository at the
# same address first.
root_steps() {
  local suite=$1 number=$2 step served url
  local base=$cache/debian$number-base/root copy=$work/roots/$suite
  served=$work/served/$suite
  url=http://127.0.0.1:$port/$suite/apt
  mkdir -p "$served" "$copy/test"
  doc_lines "$url" >"$copy/test/doc-lines.sh"
  cp tests/release/apt-user.sh "$copy/test/"
  for step in other-key tampered install upgrade; do
    case "$step" in
      other-key | tampered) ln -sfn "$repos/$step" "$served/apt"; v=$version ;;
      install) ln -sfn "$repos/$version" "$served/apt"; v=$version ;;
      upgrade) ln -sfn "$repos/$next" "$served/apt"; v=$next ;;
    esac
    echo "== Debian $number: $step"
    bash tools/in-root.sh --copy-of "$base" --bind "$copy/test:/srv/test" \
      --bind "$cache/debian$number-apt-archives:/var/cache/apt/archives" --env "VERSION=$v" \
      "$copy" bash /srv/test/apt-user.sh "$step"
  done
}

log "The roots: Debian 12 and Debian 13 base roots (tools/debian13.sh base, made once)"
bash tools/install-packages.sh debian13
bash tools/debian13.sh base bookworm
bash tools/debian13.sh base trixie
# The packages caches are the Debian 13 stage's too: one of them at a time uses them.
exec 9>"$cache/debian13.lock"
flock 9
log "In both roots at once: other key, changed package, install $version, upgrade to $next"
pids=()
for root in bookworm:12 trixie:13; do
  root_steps "${root%:*}" "${root#*:}" >"$work/${root%:*}.log" 2>&1 &
  pids+=($!)
done
failed=()
for i in 0 1; do
  root=$([ "$i" -eq 0 ] && echo bookworm || echo trixie)
  if ! wait "${pids[i]}"; then
    failed+=("$root")
  fi
  grep -E '^(== |apt-user|E: |W: GPG|W: OpenPGP)' "$work/$root.log" | sed "s/^/  [$root] /" >&2
done
for root in "${failed[@]}"; do
  tail -n 40 "$work/$root.log" >&2
done
[ ${#failed[@]} -eq 0 ] || fail "failed in ${failed[*]} (the logs: $work/<suite>.log)"
log "apt: both roots refused the broken repositories, installed $version and upgraded to $next"
