#!/usr/bin/env bash
# Benchmark section: the window's field read on the longest field an edit control holds
# (32,767 characters) against a field of the 99 characters a read of 98 bytes looks at, on
# Qt's offscreen platform. Usage: bench/field_read.sh BUILD_DIR. The goal: the median ratio at
# or under 1.10, so a read costs what it keeps, whatever the field holds.
# Exit status: 0 goal met, 1 goal missed, 2 the benchmark could not run.
set -uo pipefail
build=${1:?usage: field_read.sh BUILD_DIR}
source "$(dirname "$0")/google_benchmark_section.bash"

run_google_benchmark_section \
  "The window's field read, longest field against a field of the read's reach" \
  "$build/bench/field_read/field_read_bench" 1.10 \
  longest=BM_ReadLongestField:BM_ReadReachField \
  short=BM_ReadShortField:BM_ReadReachField
