#!/usr/bin/env bash
# Builds and runs the benchmarks; one line per figure.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
./tools/build.sh
build_dir=${QUADRIVO_BUILD_DIR:-build}
export QT_QPA_PLATFORM=offscreen
shopt -s nullglob
for b in "$build_dir"/bin/bench_*; do
  "$b" --benchmark_format=console --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
done
