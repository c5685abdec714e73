#!/usr/bin/env bash
# Benchmark section: the planner's memory over 2,000 openings and closings on Qt's offscreen
# platform (bench/planner_soak). The baseline is the heap in use after the first half of the
# rounds, when fonts and the platform's caches are loaded; the goal: the heap grows by no more
# than 64 bytes a round from there to the end, so that opening the planner again and again
# does not make the window grow.
# Usage: bench/planner_soak.sh BUILD_DIR. Exit status: 0 goal met, 1 goal missed, 2 could not run.
set -uo pipefail

build=${1:?usage: planner_soak.sh BUILD_DIR}
program="$build/bench/planner_soak/planner_soak"
goal=64

echo "== The planner's memory over 2,000 openings and closings"
if [ ! -x "$program" ]; then
  echo "$program is not built (configure with -DVARNODEL_BUILD_BENCH=ON)" >&2
  exit 2
fi
line=$("$program" 2000 2>/dev/null | tail -1)
re='^rounds=([0-9]+) warm=([0-9]+) heap_warm=([0-9]+) heap_end=([0-9]+) rss_warm=([0-9]+) rss_end=([0-9]+)$'
if [[ ! $line =~ $re ]]; then
  echo "planner_soak failed: ${line:-no output}" >&2
  exit 2
fi
awk -v n="${BASH_REMATCH[1]}" -v w="${BASH_REMATCH[2]}" -v hw="${BASH_REMATCH[3]}" \
    -v he="${BASH_REMATCH[4]}" -v rw="${BASH_REMATCH[5]}" -v re="${BASH_REMATCH[6]}" -v g="$goal" \
  'BEGIN {
     per = (he - hw) / (n - w); rss = (re - rw) * 1024 / (n - w)
     printf "%-24s %12s %12s %14s\n", "memory", "after warm", "at the end", "per round"
     printf "%-24s %10.1f kB %10.1f kB %11.1f B\n", "heap in use", hw / 1024, he / 1024, per
     printf "%-24s %10.1f kB %10.1f kB %11.1f B\n", "resident", rw, re, rss
     printf "goal: the heap grows by at most %d B a round after the first %d of %d rounds\n", g, w, n
     exit !(per <= g) }'
