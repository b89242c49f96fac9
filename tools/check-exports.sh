#!/usr/bin/env bash
# Checks the dynamic symbol tables against the platform layer: a shared library of the suite
# defines no name of that layer (it keeps its own copy inside), and a program leaves none of
# them to be bound at run time (it links its own). Otherwise a program started beside another
# build of a library would run that library's key preview, store or paths.
#
#   check-exports.sh --platform <archive>... --libraries <shared lib>... --programs <program>...
#
# The layer's names are the first components (class, namespace or function) of what its
# archives define; a dynamic symbol counts as one of them when the thing it names (a member,
# the class's vtable or type info, a thunk) begins with such a name. What the archives define
# weakly or as unique names (inline functions and variables, vtables of classes without an
# out-of-line member) counts too, except the names of Qt and of the C++ runtime, which the
# layer's code instantiates from their headers as every other user of them does.
#
# A file that cannot be read, or that has no dynamic symbol table, fails the check: a table
# that was never read holds no name of the layer only by accident.
set -euo pipefail

usage="usage: $0 --platform <archive>... --libraries <lib>... --programs <program>..."
archives=() libraries=() programs=()
list=
for arg in "$@"; do
  case "$arg" in
    --platform) list=archives ;;
    --libraries) list=libraries ;;
    --programs) list=programs ;;
    *)
      [ -n "$list" ] || { echo "$usage" >&2; exit 2; }
      eval "$list+=(\"\$arg\")"
      ;;
  esac
done
[ ${#archives[@]} -gt 0 ] || { echo "no platform archive given" >&2; exit 2; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# nm's listing of one file into $scratch/symbols; exits when nm fails, or when the table named
# by table (empty: any) is missing, which nm says on its error output only, exiting 0.
read_symbols() {
  local file=$1 table=$2
  shift 2
  if ! nm "$@" "$file" >"$scratch/symbols" 2>"$scratch/errors"; then
    echo "cannot read the symbols of $file:" >&2
    cat "$scratch/errors" >&2
    exit 2
  fi
  if [ -n "$table" ] && grep -q 'no symbols' "$scratch/errors"; then
    echo "$file has no $table" >&2
    exit 2
  fi
}

# AddressSanitizer adds an indicator "__odr_asan.<symbol>" beside each global it instruments;
# it stands for that symbol.
sanitizer_indicators() {
  sed -E 's/^__odr_asan[._]//'
}

# What a demangled symbol names, cut to its first component: without the vtable/typeinfo/thunk
# words before it, and without the return type that a function template's instance shows in
# front of its name (up to the last blank outside brackets before its argument list).
first_component() {
  sed -E 's/^(vtable for |typeinfo name for |typeinfo for |VTT for |construction vtable for |guard variable for |non-virtual thunk to |virtual thunk to )+//' |
    awk '{
      depth = 0; cut = 0; n = length($0)
      for (i = 1; i <= n; i++) {
        c = substr($0, i, 1)
        if (c == "<") depth++
        else if (c == ">") depth--
        else if (c == "(" && depth == 0) break
        else if (c == " " && depth == 0 && substr($0, 1, i - 1) !~ /operator$/) cut = i
      }
      name = cut > 0 ? substr($0, cut + 1) : $0
      if (match(name, /^[A-Za-z_][A-Za-z0-9_]*/)) name = substr(name, 1, RLENGTH)
      print name
    }'
}

# The layer's names: all it defines strongly, and its weak and unique definitions less those
# of Qt (Q…, q…), of the C++ runtime and of the compiler (DW.ref), and free operators, which
# are named by what they take.
for archive in "${archives[@]}"; do
  read_symbols "$archive" "" -g --defined-only
  cat "$scratch/symbols" >>"$scratch/archives"
done
awk 'NF == 3 && $2 ~ /^[TDBR]$/ { print $3 }' "$scratch/archives" | sanitizer_indicators | c++filt |
  first_component >"$scratch/names"
awk 'NF == 3 && $2 ~ /^[WVu]$/ { print $3 }' "$scratch/archives" | sanitizer_indicators | c++filt |
  first_component | { grep -vE '^(std|__gnu_cxx|__cxxabiv1|DW|operator|Q.*|q.*)$' || true; } >>"$scratch/names"
sort -u -o "$scratch/names" "$scratch/names"
if [ ! -s "$scratch/names" ]; then
  echo "the platform archives define nothing: ${archives[*]}" >&2
  exit 2
fi

failed=0
# Reports the layer's names in one dynamic table (nm options after the file): what a library
# defines, what a program takes.
check() {
  local file=$1 what=$2
  shift 2
  read_symbols "$file" "dynamic symbol table" -D "$@"
  awk '{ print $NF }' "$scratch/symbols" | sanitizer_indicators | c++filt >"$scratch/demangled"
  first_component <"$scratch/demangled" | paste "$scratch/demangled" - |
    awk -F'\t' 'NR == FNR { layer[$1] = 1; next } ($2 in layer) { print "    " $1 }' "$scratch/names" - \
      >"$scratch/found"
  if [ -s "$scratch/found" ]; then
    echo "$(basename "$file") $what $(wc -l <"$scratch/found") name(s) of the platform layer:"
    cat "$scratch/found"
    failed=1
  fi
}
for lib in "${libraries[@]}"; do
  check "$lib" defines --defined-only
done
for program in "${programs[@]}"; do
  check "$program" "takes at run time" --undefined-only
done
if [ $failed -eq 0 ]; then
  echo "No shared library defines, and no program takes at run time, a name of the platform layer" \
    "($(wc -l <"$scratch/names") names; ${#libraries[@]} libraries, ${#programs[@]} programs)."
fi
exit $failed
