#!/usr/bin/env bash
# The export check on a small layer of its own: it passes libraries and programs that keep the
# layer inside, fails each that lets a name of the layer cross its edge, whatever kind of name
# the layer defines it as, and fails on a file whose table it cannot read.
#   check-exports-test.sh <check> <layer archive> <clean lib> <lib leaking a strong name>
#     <... a weak name> <... a unique name> <... a vtable> <clean program> <program taking a name>
set -uo pipefail
check=$1 layer=$2 clean=$3 strong=$4 weak=$5 unique=$6 vtable=$7 program=$8 takes=$9
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
echo "not a binary" >"$scratch/notes.txt"

failures=0
# expect <exit code> <text the output must hold> <check's arguments after the archive>...
expect() {
  local code=$1 text=$2 out status
  shift 2
  out=$("$check" --platform "$layer" "$@" 2>&1)
  status=$?
  if [ "$status" -ne "$code" ] || ! grep -qF -- "$text" <<<"$out"; then
    echo "FAILED: $* -> exit $status, expected $code with \"$text\":"
    sed 's/^/  | /' <<<"$out"
    failures=$((failures + 1))
  fi
}

expect 0 "No shared library defines" --libraries "$clean" --programs "$program"
expect 1 "Tessel::count() const" --libraries "$clean" "$strong"
expect 1 "tesselWeak(int)" --libraries "$weak"
expect 1 "tesselUnique" --libraries "$unique"
expect 1 "vtable for TesselShape" --libraries "$vtable"
expect 1 "$(basename "$takes") takes at run time" --programs "$program" "$takes"

expect 2 "No such file" --libraries "$clean" "$scratch/missing.so"
expect 2 "No such file" --programs "$scratch/missing"
expect 2 "file format not recognized" --libraries "$scratch/notes.txt"
expect 2 "has no dynamic symbol table" --programs "$layer"
expect 2 "file format not recognized" --libraries "$clean" --platform "$scratch/notes.txt"

[ "$failures" -eq 0 ] && echo "ok"
exit $((failures > 0))
