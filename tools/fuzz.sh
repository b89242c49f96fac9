#!/usr/bin/env bash
# Builds the fuzz targets as libFuzzer targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz (or $QUADRIVO_FUZZ_DIR), then runs each for a
# while:  tools/fuzz.sh [seconds per target, default 60] [target ...]   (targets: gameset,
# messagefile, keystore, ... as in tests/fuzz/CMakeLists.txt; all when none is named)
# New inputs gather in <build>/fuzz-corpus/<target>; a crash leaves its input in
# <build>/fuzz-crashes/<target>/. Once mended, copy that input into tests/fuzz/regressions/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
build_dir=${QUADRIVO_FUZZ_DIR:-build-fuzz}
export CXX=${CXX:-clang++}
launcher=()
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tools/sanitize.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUADRIVO_FUZZ=ON -DQUADRIVO_SANITIZE=ON \
  "${launcher[@]}" >/dev/null

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets < <(sed -n 's/^quadrivo_add_fuzz_target(\([a-z0-9]*\) .*/\1/p' tests/fuzz/CMakeLists.txt)
fi
cmake --build "$build_dir" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "${targets[@]/#/fuzz_}"

failed=()
for t in "${targets[@]}"; do
  corpus=$build_dir/fuzz-corpus/$t
  crashes=$build_dir/fuzz-crashes/$t
  mkdir -p "$corpus" "$crashes"
  inputs=("$corpus" "tests/fuzz/corpus/$t")
  [ -d "tests/fuzz/regressions/$t" ] && inputs+=("tests/fuzz/regressions/$t")
  echo "== $t: ${seconds}s"
  if ! QT_QPA_PLATFORM=offscreen "$build_dir/bin/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$crashes/" -print_final_stats=1 "${inputs[@]}"; then
    failed+=("$t")
  fi
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "Targets that found a fault: ${failed[*]}" >&2
  exit 1
fi
