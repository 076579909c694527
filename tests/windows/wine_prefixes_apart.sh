#!/bin/bash
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# wine_prefixes_apart.sh WINE WORK_DIR, WINEPREFIX the template prefix: two prefixes made by
# own_wine_prefix (wine_prefix.sh), as two tests running side by side make theirs, share
# nothing that wine writes. A registry value written in the first is read back there, and is
# neither in the second nor in the template, and the template's files are as they were.
set -u
wine=$1
work=$2
template=${WINEPREFIX:?is not set}
export WINEDEBUG=-all
# shellcheck source=tests/windows/wine_prefix.sh
source "$(dirname "$0")/wine_prefix.sh"
rm -rf "$work"
mkdir -p "$work"
key='HKCU\Software\passplot-prefix-probe'

fail() {
  echo "FAIL: $*"
  end_wine_prefix
  exit 1
}

# The value of the probe in the current prefix, or nothing; the prefix's server ends after.
probe() {
  "$wine" reg query "$key" /v written 2>/dev/null | tr -d '\r' | awk '$1 == "written" { print $3 }'
  "$passplot_wineserver" -w
}

# Every file of the template with its size and a checksum of its contents.
template_files() {
  (cd "$template" && find . -type f ! -name '*.lock' -print0 | sort -z | xargs -0 md5sum)
}

wine_template "$wine" "$template" || fail "no template prefix"
before=$(template_files)
own_wine_prefix "$wine" "$template" "$work/first" || fail "no first prefix"
"$wine" reg add "$key" /v written /d first >/dev/null || fail "reg add failed"
"$passplot_wineserver" -w
[ "$(probe)" = first ] || fail "the first prefix does not read back its own value"
own_wine_prefix "$wine" "$template" "$work/second" || fail "no second prefix"
shown=$(probe)
[ -z "$shown" ] || fail "the second prefix reads the first one's value '$shown'"
[ "$(template_files)" = "$before" ] ||
  fail "the template changed: $(diff <(echo "$before") <(template_files) | head -n 5)"
echo "PASS: two prefixes and the template keep their registries apart"
