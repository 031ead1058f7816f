#!/bin/sh
# bench/migrate.sh PROGRAM DIARY [RUNS]: moving a whole diary out and in, as
# the user runs it: the commands "quillary export --format md|html" and
# "quillary import" of the Markdown folder into an empty diary, each timed as
# a whole process by farm-bench beside a plain copy of the same bytes (the
# entry files, or the Markdown folder) with cp -r and sync, the runs paired.
# Prints farm-bench's tables, the entries per second of each command and its
# ratio to the copy.
#   bench/migrate.sh build/program/quillary /tmp/bd 3
# (a 20-year diary: build/bench/diary_bench --make /tmp/bd 20)
set -eu
program=$(realpath "$1")
diary=$(realpath "$2")
runs=${3:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# This machine's folders (snapshots, locks) of the runs, not the user's.
export XDG_STATE_HOME="$work/state" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
entries=$(ls "$diary/Entries" | grep -ci '^[0-9]\{8\}\.qye$')
echo "$entries entries, $(du -sh "$diary/Entries" | cut -f1) in $diary/Entries"

time_it() { # name command baseline
  name=$1
  echo "== $name"
  farm-bench -n "$runs" --warmup 1 --timeout 3000 --vs "$3" -- sh -c "$2" | tee "$work/$name.txt"
  median=$(sed -n 's/^A wall s *[0-9.]* *\([0-9.]*\).*/\1/p' "$work/$name.txt" | head -n 1)
  ratio=$(sed -n 's|^A/B wall *[0-9.]* *\([0-9.]*\).*|\1|p' "$work/$name.txt" | head -n 1)
  [ -z "$median" ] || awk -v n="$entries" -v s="$median" 'BEGIN { printf "%.0f entries/s\n", n / s }'
  [ -z "$ratio" ] || echo "$ratio times cp -r + sync (median of the paired runs)"
}

time_it export-md "rm -rf $work/md; exec $program --home $diary export --format md $work/md >/dev/null" \
  "sh -c 'rm -rf $work/copy; cp -r $diary/Entries $work/copy && exec sync'"
time_it export-html "rm -rf $work/html; exec $program --home $diary export --format html $work/html >/dev/null" \
  "sh -c 'rm -rf $work/copy; cp -r $diary/Entries $work/copy && exec sync'"
# The folder written by the export above is what is imported.
time_it import-md "rm -rf $work/new; mkdir $work/new; exec $program --home $work/new import $work/md >/dev/null" \
  "sh -c 'rm -rf $work/mdcopy; cp -r $work/md $work/mdcopy && exec sync'"
