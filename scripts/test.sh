#!/usr/bin/env bash
# Installs what is missing, builds everything with tests and runs every test.
# Beside the window tests it compiles the window-free sources with clang for
# its warnings (scripts/clang-check.sh) and builds everything once more with
# address and undefined-behaviour sanitizers; then it runs every test again
# in that build, the window tests included.
# Option: --no-sanitize skips the second build.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
zt_install_packages

sanitize=1
for a in "$@"; do
  case "$a" in
    --no-sanitize) sanitize=0 ;;
    *) echo "unknown option: $a"; exit 2 ;;
  esac
done

jobs=$(zt_jobs)
window_jobs=$(zt_window_jobs)
# Window test programs start a display server of their own for each run
# (scripts/own-display.sh through CTest), so no shared display is needed.
run_ctest() {
  local dir=$1 parallel=$2; shift 2
  ctest --test-dir "$dir" --output-on-failure -j "$parallel" "$@"
}

# Window tests drive a real display with real input. On a busy machine a
# window manager or an X server can lag far enough behind to spoil a gesture.
# A window test that fails is run once more, alone; a pass then is named
# loudly as a second-run pass, so it is seen and mended, and the failure of
# more than a few window tests at once is never run again.
run_window_tests() {
  local dir=$1; shift
  if run_ctest "$dir" "$window_jobs" -L gui "$@"; then return 0; fi
  local failed="$dir/Testing/Temporary/LastTestsFailed.log"
  [ -f "$failed" ] || return 1
  local count
  count=$(grep -c . "$failed" || true)
  if [ "$count" -gt 3 ]; then
    echo "$count window tests failed; they are not run again."
    return 1
  fi
  echo "Running the $count failed window test(s) once more, alone:"
  cp "$failed" "$dir/Testing/Temporary/FirstRunFailed.log"
  ctest --test-dir "$dir" --output-on-failure --rerun-failed -j 1 "$@" || return 1
  echo "WARNING: these window tests failed on the first run and passed on the second:"
  sed 's/^/WARNING:   /' "$dir/Testing/Temporary/FirstRunFailed.log"
}

cmake -S . -B build -G Ninja -DZT_BUILD_TESTS=ON -DZT_BUILD_GUI=ON -DZT_SANITIZE=OFF
cmake --build build -j "$jobs"
run_ctest build "$jobs" -L core

# The window tests mostly wait for their displays, window managers and input,
# and leave the processors half idle: the clang check and the sanitizer build
# run beside them, at a lower priority, so that the tests keep the processors
# whenever they need them. Their output goes to a log each, shown once they
# are done. Each runs in a process group of its own, stopped whole if this
# script ends first.
background=()
trap 'for p in "${background[@]}"; do kill -- "-$p" 2>/dev/null || true; done' EXIT
setsid nice -n 10 scripts/clang-check.sh > build/clang-check.log 2>&1 &
clang_check=$!
background+=("$clang_check")
if [ "$sanitize" = 1 ]; then
  cmake -S . -B build-asan-gui -G Ninja -DZT_BUILD_TESTS=ON -DZT_BUILD_GUI=ON -DZT_SANITIZE=ON \
        -DCMAKE_BUILD_TYPE=Debug
  setsid nice -n 10 ninja -C build-asan-gui -j "$jobs" > build-asan-gui/build.log 2>&1 &
  asan_build=$!
  background+=("$asan_build")
fi

run_window_tests build

clang_ok=1
wait "$clang_check" || clang_ok=0
cat build/clang-check.log
[ "$clang_ok" = 1 ] || exit 1

if [ "$sanitize" = 1 ]; then
  if ! wait "$asan_build"; then
    tail -n 100 build-asan-gui/build.log
    echo "The sanitizer build failed (build-asan-gui/build.log)."
    exit 1
  fi
  tail -n 1 build-asan-gui/build.log
  # CTest starts the tests that took longest first; in a new build folder it
  # knows their times only from the normal build's run of the same tests.
  if [ -f build/Testing/Temporary/CTestCostData.txt ] && [ ! -f build-asan-gui/Testing/Temporary/CTestCostData.txt ]; then
    mkdir -p build-asan-gui/Testing/Temporary
    cp build/Testing/Temporary/CTestCostData.txt build-asan-gui/Testing/Temporary/
  fi
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 run_ctest build-asan-gui "$jobs" -L core
  # GTK and the libraries under it keep caches, type registrations, fonts and
  # the display connection for the life of the process; the suppressions name
  # only those libraries (see the file).
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-toolkit.supp:print_suppressions=0" \
    run_window_tests build-asan-gui
fi
