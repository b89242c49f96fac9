#!/usr/bin/env bash
# Builds the suite with AddressSanitizer and UndefinedBehaviorSanitizer into a folder of its
# own (build-sanitize, or $QUADRIVO_SANITIZE_DIR) and runs every test under them; arguments
# go to ctest (-R pattern and the like). Any report fails the test that caused it.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install-deps.sh
build_dir=${QUADRIVO_SANITIZE_DIR:-build-sanitize}
# The build runs the test binaries too (to list their tests), so these hold from here on.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:check_initialization_order=1:strict_init_order=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tools/sanitize.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# GCC's flow warnings see through the instrumentation and report accesses the code guards
# (array bounds inside Qt's endian helpers): here a warning is shown but does not stop the build.
QUADRIVO_BUILD_DIR=$build_dir ./tools/build.sh -DQUADRIVO_SANITIZE=ON -DQUADRIVO_WARNINGS_AS_ERRORS=OFF
export QT_QPA_PLATFORM=offscreen
# Instrumented code runs several times slower: longer limits than the plain run.
ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)" --timeout 1200 "$@"
