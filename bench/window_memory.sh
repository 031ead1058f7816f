#!/bin/sh
# The program's resident memory as a user's window has it: the window
# started on a diary (offscreen, no display needed), VmRSS read from
# /proc/PID/status every half second for 20 seconds, then closed.  The
# first figure is the window before the background fill of the entries'
# texts has got far; the last is after it.  A first start, not measured,
# makes the day's snapshot of the diary, as on a user's machine the first
# start of a day does: the measured start finds it made.
#
#   bench/window_memory.sh PROGRAM DIARY_FOLDER
#
# Make the 20-year diary with: build-test/bench/diary_bench --make DIR
set -eu
program=$1
diary=$2
state=$(mktemp -d)
trap 'rm -rf "$state"' EXIT
# No opening message: the window comes up at once.
grep -q '^show=0' "$diary/QY.INI" 2>/dev/null || printf '[Opening Screen]\r\nshow=0\r\n' >>"$diary/QY.INI"
start() {
  QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} QUILLARY_HOME=$diary XDG_STATE_HOME=$state/state \
  XDG_CONFIG_HOME=$state/config XDG_RUNTIME_DIR=$state/runtime \
    "$program" >/dev/null 2>&1 &
  pid=$!
}
start
sleep 8
kill "$pid"
wait "$pid" 2>/dev/null || true
start
i=0
while [ $i -lt 40 ]; do
  sleep 0.5
  i=$((i + 1))
  [ $i -eq 40 ] && cp "/proc/$pid/smaps" "${SMAPS_TO:-/dev/null}" 2>/dev/null || true
  rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
  printf '%5.1f s  %6.1f MB\n' "$(echo "$i * 0.5" | bc)" "$(echo "$rss / 1024" | bc -l)"
done
kill "$pid"
wait "$pid" 2>/dev/null || true
