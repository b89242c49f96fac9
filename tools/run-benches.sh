#!/usr/bin/env bash
# Runs the benchmark binaries given, one line per figure, and fails when any of them fails or
# any benchmark reports an error (Google Benchmark's SkipWithError leaves the exit status 0,
# so the error is read from the JSON report each run also writes).
#
#   run-benches.sh <binary>... [-- <benchmark options>...]
set -uo pipefail

binaries=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  binaries+=("$1")
  shift
done
[ "${1:-}" = "--" ] && shift
options=("$@")
# Nothing to run is a failure too: a build without the benchmark library makes no binary, and
# a run of none would pass as if every figure had been measured.
if [ ${#binaries[@]} -eq 0 ]; then
  echo "no benchmark binary to run" >&2
  exit 1
fi

report=$(mktemp)
trap 'rm -f "$report"' EXIT
failed=()
for b in "${binaries[@]}"; do
  : >"$report"
  "$b" --benchmark_format=console --benchmark_out="$report" --benchmark_out_format=json "${options[@]}"
  status=$?
  if [ $status -ne 0 ]; then
    failed+=("$(basename "$b"): exit status $status")
  else
    # Each benchmark that reported an error, once, with its message.
    while IFS= read -r error; do
      failed+=("$(basename "$b"): $error")
    done < <(awk -F'"' '
      /"name":/ { name = $4 }
      /"error_occurred": *true/ { erring = 1 }
      /"error_message":/ && erring { if (!((name, $4) in seen)) print name ": " $4; seen[name, $4] = 1; erring = 0 }
    ' "$report")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Benchmarks failed:" >&2
  printf '  %s\n' "${failed[@]}" >&2
  exit 1
fi
