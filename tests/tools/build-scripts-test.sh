#!/usr/bin/env bash
# The build scripts give cmake as many jobs as CMake's own setting asks for where a user set it,
# and one a core otherwise. A cmake of the test's own notes how it was called and stops each
# script at its build step.
#   build-scripts-test.sh <source folder>
set -uo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/bin"
cat >"$scratch/bin/cmake" <<'FAKE'
#!/usr/bin/env bash
echo "$*" >>"$CMAKE_CALLS"
[ "$1" != "--build" ]
FAKE
chmod +x "$scratch/bin/cmake"

failures=0
# expect <script> <folder variable> <jobs expected> [CMAKE_BUILD_PARALLEL_LEVEL]
expect() {
  local script=$1 folder_variable=$2 jobs=$3
  local calls=$scratch/calls
  : >"$calls"
  if [ $# -gt 3 ]; then
    env PATH="$scratch/bin:$PATH" CMAKE_CALLS="$calls" "$folder_variable=$scratch/build" \
      CMAKE_BUILD_PARALLEL_LEVEL="$4" "$source_dir/$script" >/dev/null 2>&1
  else
    env -u CMAKE_BUILD_PARALLEL_LEVEL PATH="$scratch/bin:$PATH" CMAKE_CALLS="$calls" \
      "$folder_variable=$scratch/build" "$source_dir/$script" >/dev/null 2>&1
  fi
  if ! grep -qE -- "^--build $scratch/build --parallel $jobs( |\$)" "$calls"; then
    echo "FAILED: $script with CMAKE_BUILD_PARALLEL_LEVEL=${4-unset} should build with $jobs jobs; cmake was called:"
    sed 's/^/  | /' "$calls"
    failures=$((failures + 1))
  fi
}

expect tools/build.sh QUADRIVO_BUILD_DIR 3 3
expect tools/build.sh QUADRIVO_BUILD_DIR "$(nproc)"
expect tools/fuzz.sh QUADRIVO_FUZZ_DIR 1 1
expect tools/fuzz.sh QUADRIVO_FUZZ_DIR "$(nproc)"

[ "$failures" -eq 0 ] && echo "ok"
exit $((failures > 0))
