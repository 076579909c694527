#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs libFuzzer binaries for a bounded time each, all at once, from their seed corpus.
#   bash fuzz/run.sh <folder of the fuzzers> <name> <seconds> [<name> <seconds> ...]
# New inputs go to <folder>/corpus-<name>/ (the seed corpus in the repository stays as it is),
# crashes to <folder>/artifacts/, the whole output to <folder>/<name>.log. Prints each run's
# final statistics and coverage; fails when a fuzzer finds a fault.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
folder=$1
shift

names=()
pids=()
while [ $# -ge 2 ]; do
  name=$1 seconds=$2
  shift 2
  seeds=$here/corpus/${name#fuzz_}
  mkdir -p "$folder/corpus-$name" "$folder/artifacts"
  # -timeout: one input taking 10 s is a fault (the longest texts are read in milliseconds);
  # -max_len: long texts come from the fuzzers' own repeat, not from the mutator.
  "$folder/$name" "$folder/corpus-$name" "$seeds" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
    -print_final_stats=1 -artifact_prefix="$folder/artifacts/$name-" \
    >"$folder/$name.log" 2>&1 &
  names+=("$name")
  pids+=($!)
done

status=0
for i in "${!names[@]}"; do
  name=${names[$i]}
  if wait "${pids[$i]}"; then
    echo "== $name: clean"
    grep -E '^#[0-9]+[[:space:]]+DONE' "$folder/$name.log" | tail -n 1
    grep -E '^stat::' "$folder/$name.log"
  else
    echo "== $name: FAILED, the end of $folder/$name.log:"
    tail -n 60 "$folder/$name.log"
    status=1
  fi
done
exit $status
