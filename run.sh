#!/usr/bin/env bash
# Installs what is missing, builds, and starts Quadrivo.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
./tools/build.sh
build_dir=${QUADRIVO_BUILD_DIR:-build}
exec "$build_dir/bin/quadrivo" "$@"
