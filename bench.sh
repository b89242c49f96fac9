#!/usr/bin/env bash
# Builds and runs the benchmarks; one line per figure.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
./tools/build.sh
build_dir=${QUADRIVO_BUILD_DIR:-build}
export QT_QPA_PLATFORM=offscreen
shopt -s nullglob
benches=("$build_dir"/bin/bench_*)
exec ./tools/run-benches.sh "${benches[@]}" -- \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
