#!/usr/bin/env bash
# Configures and builds the suite into ./build (or $QUADRIVO_BUILD_DIR); arguments go to the
# configure step (-DQUADRIVO_SANITIZE=ON and the like).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${QUADRIVO_BUILD_DIR:-build}
launcher=()
if command -v ccache >/dev/null 2>&1; then
  # Work trees in other folders share one cache: paths are hashed relative to the tree. Sources
  # built against a precompiled header are cached only when ccache overlooks the header's fresh time
  # stamps and the macros it was made with. The launcher carries these settings, so a plain
  # "cmake --build" in the folder caches alike.
  settings="CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD};CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}"
  settings+=";CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
  launcher=("-DCMAKE_CXX_COMPILER_LAUNCHER=env;$settings;ccache")
fi
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" >/dev/null
# Every core builds unless CMake's own setting for the number of jobs says otherwise.
cmake --build "$build_dir" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
