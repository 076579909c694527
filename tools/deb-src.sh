# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that build a library from Debian's source (apt-get source).

# apt-get source needs a deb-src entry for the suites the binaries come from. Debian 12 keeps
# its sources in deb822 form; a separate file with the same entries as source entries adds
# them. Updates the package lists when it adds any.
ensure_deb_src() {
  local sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
  fi
  if grep -rqsE '^[[:space:]]*(deb-src|Types:.*deb-src)' /etc/apt/sources.list \
    /etc/apt/sources.list.d/; then
    return
  fi
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    echo "Adding deb-src entries for Debian's suites (/etc/apt/sources.list.d/passplot-deb-src.sources)" >&2
    sed -E 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/passplot-deb-src.sources >/dev/null
  elif [ -f /etc/apt/sources.list ]; then
    echo "Adding deb-src lines for Debian's suites (/etc/apt/sources.list.d/passplot-deb-src.list)" >&2
    sed -nE 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list |
      "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/passplot-deb-src.list >/dev/null
  else
    echo "No apt sources found to add deb-src entries to" >&2
    return 1
  fi
  "${sudo_cmd[@]}" apt-get update
}
