# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by tools/release.sh and tools/apt-repository.sh: the release key, which is a setting
# and never in the tree.
#   PASSPLOT_RELEASE_GNUPGHOME   a GnuPG home holding the release key's secret part; unset, the
#                                release is made unsigned
#   PASSPLOT_RELEASE_KEY         the key's fingerprint, when that home holds more than one
#                                secret key
# Signing needs no passphrase typed here: a key with one asks through the home's gpg-agent.

# Prints the fingerprint of the key to sign with, or nothing when no home is set. Fails when a
# home is set but holds no such key, or several and PASSPLOT_RELEASE_KEY names none of them.
release_key_fingerprint() {
  local home=${PASSPLOT_RELEASE_GNUPGHOME:-} wanted=${PASSPLOT_RELEASE_KEY:-} keys
  [ -n "$home" ] || return 0
  [ -d "$home" ] || { echo "PASSPLOT_RELEASE_GNUPGHOME=$home is not a folder" >&2; return 1; }
  keys=$(gpg --homedir "$home" --batch --with-colons --list-secret-keys 2>/dev/null |
    awk -F: '$1 == "sec" { take = 1; next } take && $1 == "fpr" { print $10; take = 0 }')
  if [ -n "$wanted" ]; then
    wanted=$(tr -d ' ' <<<"$wanted" | tr '[:lower:]' '[:upper:]')
    grep -qx "$wanted" <<<"$keys" ||
      { echo "no secret key $wanted in $home" >&2; return 1; }
    echo "$wanted"
    return 0
  fi
  case $(grep -c . <<<"$keys") in
    1) echo "$keys" ;;
    0) echo "no secret key in PASSPLOT_RELEASE_GNUPGHOME=$home" >&2; return 1 ;;
    *) echo "several secret keys in $home: PASSPLOT_RELEASE_KEY names the one to sign with" >&2
       return 1 ;;
  esac
}

# gpg in the release key's home, signing with the key $1 (a fingerprint).
release_gpg() {
  local fingerprint=$1
  shift
  gpg --homedir "$PASSPLOT_RELEASE_GNUPGHOME" --batch --yes --quiet --no-tty \
    --local-user "$fingerprint!" --digest-algo SHA512 "$@"
}

# Writes the armoured detached signature of the file $2 into $3, made by the key $1.
release_sign_detached() { release_gpg "$1" --armor --output "$3" --detach-sign "$2"; }

# Writes the file $2 signed in clear (as apt's InRelease) into $3, made by the key $1.
release_sign_clear() { release_gpg "$1" --output "$3" --clearsign "$2"; }

# Writes the public part of the key $1, armoured, into $2.
release_export_key() {
  gpg --homedir "$PASSPLOT_RELEASE_GNUPGHOME" --batch --quiet --armor --export-options export-minimal \
    --output "$2" --yes --export "$1"
}
