#!/usr/bin/env bash
# Benchmark section: the window's memory under long editing, in the real numerator field on
# Qt's offscreen platform (bench/edit_soak): 200 pastes of a 1 MiB clipboard over the field's
# whole text, and 10,000 keystrokes of "1" and BackSpace. The baseline is the peak resident
# memory of the same process after its first fortieth of the rounds; the goal: the peak at
# the end at or under 1.10 times it, so memory stays flat however long the field is edited.
# Usage: bench/edit_soak.sh BUILD_DIR. Exit status: 0 goal met, 1 goal missed, 2 could not run.
set -uo pipefail

build=${1:?usage: edit_soak.sh BUILD_DIR}
program="$build/bench/edit_soak/edit_soak"
goal=1.10

echo "== The window's memory under long editing (peak resident memory, MiB)"
if [ ! -x "$program" ]; then
  echo "$program is not built (configure with -DVARNODEL_BUILD_BENCH=ON)" >&2
  exit 2
fi

status=0
printf '%-32s %10s %14s %10s %7s\n' soak start "first 1/40" end ratio
for run in "paste 200" "keys 10000"; do
  # shellcheck disable=SC2086
  line=$("$program" $run 2>/dev/null | tail -1)
  if [[ ! $line =~ ^start=([0-9]+)\ warm=([0-9]+)\ end=([0-9]+)$ ]]; then
    echo "edit_soak $run failed: ${line:-no output}" >&2
    exit 2
  fi
  start=${BASH_REMATCH[1]} warm=${BASH_REMATCH[2]} end=${BASH_REMATCH[3]}
  case $run in
    paste*) name="200 pastes of 1 MiB" ;;
    *) name="10,000 times 1 and BackSpace" ;;
  esac
  # The row, and exit status 1 when the goal is missed.
  awk -v n="$name" -v s="$start" -v w="$warm" -v e="$end" -v g="$goal" \
    'BEGIN { r = e / w; printf "%-32s %10.1f %14.1f %10.1f %7.2f\n", n, s / 1024, w / 1024,
             e / 1024, r; exit !(r <= g) }' || status=1
done
echo "goal: end at or under $goal times the peak after the first 1/40 of the rounds"
exit $status
