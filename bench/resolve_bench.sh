#!/usr/bin/env bash
# Benchmark section: ResolveEnter against the C library doing the same work, forward and
# inverse. Usage: bench/resolve_bench.sh BUILD_DIR. The goal: each median ratio at or under 1.0.
# Exit status: 0 goal met, 1 goal missed, 2 the benchmark could not run.
set -uo pipefail
build=${1:?usage: resolve_bench.sh BUILD_DIR}
source "$(dirname "$0")/google_benchmark_section.bash"

run_google_benchmark_section "ResolveEnter against the C library" \
  "$build/bench/resolve_bench" 1.0 \
  forward=BM_ResolveEnterForward:BM_CLibraryForward \
  inverse=BM_ResolveEnterInverse:BM_CLibraryInverse
