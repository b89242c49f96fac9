#!/usr/bin/env bash
# The benchmark runner passes when every benchmark measured, and fails, naming the binary,
# when one reported an error; the others still run. Given no binary, it fails.
#   run-benches-test.sh <runner> <fine binary> <binary with an error>
set -uo pipefail
runner=$1 fine=$2 erring=$3
options=(-- --benchmark_repetitions=2 --benchmark_report_aggregates_only=true)

if ! out=$("$runner" "$fine" "${options[@]}" 2>&1); then
  echo "the runner failed on benchmarks that all measured:"; echo "$out"; exit 1
fi
if out=$("$runner" "$erring" "$fine" "${options[@]}" 2>&1); then
  echo "the runner passed though a benchmark reported an error:"; echo "$out"; exit 1
fi
for expected in "$(basename "$erring"): BM_ReportsError: nothing to measure" "BM_Measures"; do
  if ! grep -qF "$expected" <<<"$out"; then
    echo "missing from the runner's output: $expected"; echo "$out"; exit 1
  fi
done
if out=$("$runner" "$fine" /nonexistent/bench_missing "${options[@]}" 2>&1); then
  echo "the runner passed though a benchmark binary could not run:"; echo "$out"; exit 1
fi
if out=$("$runner" "${options[@]}" 2>&1); then
  echo "the runner passed though it was given no benchmark binary:"; echo "$out"; exit 1
fi
echo "ok"
