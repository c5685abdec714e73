#!/usr/bin/env bash
# Benchmark section: ResolveEnter with the core's pow and log of the Windows build (those of
# calc/extended_math.h, built natively here) against the C library doing the same work with
# glibc, forward and inverse. Usage: bench/resolve_extended_bench.sh BUILD_DIR.
# The goal: each median ratio at or under 1.0.
# Exit status: 0 goal met, 1 goal missed, 2 the benchmark could not run.
set -uo pipefail
build=${1:?usage: resolve_extended_bench.sh BUILD_DIR}
source "$(dirname "$0")/google_benchmark_section.bash"

run_google_benchmark_section \
  "ResolveEnter with the pow and log of the Windows build against the C library" \
  "$build/bench/resolve_bench_extended" 1.0 \
  forward=BM_ResolveEnterForward:BM_CLibraryForward \
  inverse=BM_ResolveEnterInverse:BM_CLibraryInverse
