#!/usr/bin/env bash
# Configures and builds the suite into ./build (or $QUADRIVO_BUILD_DIR); arguments go to the
# configure step (-DQUADRIVO_SANITIZE=ON and the like).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${QUADRIVO_BUILD_DIR:-build}
launcher=()
if command -v ccache >/dev/null 2>&1; then
  # Work trees in other folders share one cache: paths are hashed relative to the tree.
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)"
