#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# One step of a user's life with passplot's apt repository, run as root inside a copy of a fresh
# Debian root (tests/release/apt-install.sh serves the repository of each step at $URL and
# runs the steps in this order in the same copy):
#   other-key  the lines of docs/install.md, with a repository whose Release another key signed:
#              apt-get update fails with apt's own error, and nothing is installed;
#   tampered   a repository whose package's bytes changed after signing: apt-get install fails
#              with apt's own error, and nothing is installed;
#   install    the lines of docs/install.md install passplot, which answers --version $VERSION;
#   upgrade    the next version served in its place: apt-get update && apt-get upgrade, and
#              passplot answers --version $VERSION.
# /srv/test holds doc-lines.sh: docs/install.md's lines, with the test's address for REPOSITORY
# and without sudo (the step runs as root).
set -euo pipefail
step=$1
fail() { echo "apt-user ($step): $*" >&2; exit 1; }
# The packages cache is shared between roots: passplot's own files never stay in it, or apt
# would take a cached good copy instead of downloading a changed one.
rm -f /var/cache/apt/archives/passplot_*
trap 'rm -f /var/cache/apt/archives/passplot_*' EXIT
installed() { dpkg-query -W -f '${db:Status-Abbrev} ${Package} ${Version}\n' | sort; }

# Runs "$@", which must fail; its output goes to the log and to $said.
refused() {
  if said=$("$@" 2>&1); then
    echo "$said"
    fail "$* succeeded"
  fi
  echo "$said"
}

case "$step" in
  other-key)
    apt-get update -q
    apt-get install -q -y --no-install-recommends curl
    # The lines' "apt-get install passplot" asks no question.
    echo 'APT::Get::Assume-Yes "true";' >/etc/apt/apt.conf.d/90passplot-test
    installed >/root/installed-before
    refused bash -e /srv/test/doc-lines.sh
    # apt's words: apt 2.6 (Debian 12) verifies with gpgv, apt 3 (Debian 13) with sqv.
    grep -Eq 'NO_PUBKEY|Missing key|signature' <<<"$said" || fail "no signature error from apt-get update"
    grep -Eq "^E: The repository '.*' is not signed" <<<"$said" ||
      fail "apt-get update did not refuse the repository"
    refused apt-get install passplot
    grep -q "^E: Unable to locate package passplot" <<<"$said" || fail "apt-get install passplot: no refusal"
    installed | cmp -s - /root/installed-before || fail "packages changed: $(installed | diff /root/installed-before -)"
    echo "apt-user: a Release signed by another key: refused, nothing installed"
    ;;
  tampered)
    apt-get update -q
    refused apt-get install passplot
    grep -Eq '^E: Failed to fetch .*passplot_' <<<"$said" || fail "apt-get install: no fetch error"
    grep -Eq 'Hash Sum mismatch|unexpected size' <<<"$said" || fail "apt-get install: no hash error"
    installed | cmp -s - /root/installed-before || fail "packages changed: $(installed | diff /root/installed-before -)"
    echo "apt-user: a package changed after signing: refused, nothing installed"
    ;;
  install)
    bash -e /srv/test/doc-lines.sh
    answer=$(passplot --version)
    [ "$answer" = "passplot $VERSION" ] || fail "passplot --version: $answer, not passplot $VERSION"
    echo "apt-user: installed from the repository: $answer"
    ;;
  upgrade)
    apt-get update && apt-get upgrade
    answer=$(passplot --version)
    [ "$answer" = "passplot $VERSION" ] || fail "passplot --version: $answer, not passplot $VERSION"
    echo "apt-user: upgraded from the repository: $answer"
    ;;
  *) fail "no such step" ;;
esac
