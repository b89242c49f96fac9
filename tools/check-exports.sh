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
# the class's vtable or type info, a thunk) begins with such a name.
set -euo pipefail

archives=() libraries=() programs=()
list=
for arg in "$@"; do
  case "$arg" in
    --platform) list=archives ;;
    --libraries) list=libraries ;;
    --programs) list=programs ;;
    *)
      [ -n "$list" ] || { echo "usage: $0 --platform <archive>... --libraries <lib>... --programs <program>..." >&2; exit 2; }
      eval "$list+=(\"\$arg\")"
      ;;
  esac
done
[ ${#archives[@]} -gt 0 ] || { echo "no platform archive given" >&2; exit 2; }

# AddressSanitizer adds an indicator "__odr_asan.<symbol>" beside each global it instruments;
# it stands for that symbol.
sanitizer_indicators() {
  sed -E 's/^__odr_asan[._]//'
}

# What a demangled symbol names, without the vtable/typeinfo/thunk words before it, cut to its
# first component.
first_component() {
  sed -E -e 's/^(vtable for |typeinfo name for |typeinfo for |VTT for |construction vtable for |guard variable for |non-virtual thunk to |virtual thunk to )+//' \
    -e 's/^([A-Za-z_][A-Za-z0-9_]*).*/\1/'
}

names=$(nm -g --defined-only "${archives[@]}" 2>/dev/null | awk 'NF == 3 && $2 ~ /^[TDBR]$/ { print $3 }' | sanitizer_indicators | c++filt | first_component | sort -u)
if [ -z "$names" ]; then
  echo "the platform archives define nothing: ${archives[*]}" >&2
  exit 2
fi

# Prints the symbols of one table (nm options in $2...) that belong to the layer.
layer_symbols() {
  local file=$1
  shift
  local symbols
  symbols=$(nm -D "$@" "$file" | awk '{ print $NF }' | sanitizer_indicators | c++filt)
  paste <(printf '%s\n' "$symbols") <(printf '%s\n' "$symbols" | first_component) |
    awk -F'\t' 'NR == FNR { layer[$1] = 1; next } ($2 in layer) { print "    " $1 }' <(printf '%s\n' "$names") -
}

failed=0
# Reports the layer's names in one table: what a library defines, what a program takes.
check() {
  local file=$1 table=$2 what=$3 found
  found=$(layer_symbols "$file" "$table")
  if [ -n "$found" ]; then
    echo "$(basename "$file") $what $(wc -l <<<"$found") name(s) of the platform layer:"
    echo "$found"
    failed=1
  fi
}
for lib in "${libraries[@]}"; do
  check "$lib" --defined-only defines
done
for program in "${programs[@]}"; do
  check "$program" --undefined-only "takes at run time"
done
if [ $failed -eq 0 ]; then
  echo "No shared library defines, and no program takes at run time, a name of the platform layer" \
    "($(wc -l <<<"$names") names; ${#libraries[@]} libraries, ${#programs[@]} programs)."
fi
exit $failed
