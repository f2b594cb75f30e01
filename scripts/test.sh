#!/usr/bin/env bash
# Installs what is missing, builds everything with tests and runs every test.
# It also compiles the window-free sources with clang for its warnings
# (scripts/clang-check.sh), builds everything once more with address and
# undefined-behaviour sanitizers and runs every test again in that build, the
# window tests included.
# The window tests spend most of their time waiting for the display server
# and for the program to answer their input, and leave most of the
# processors unused; the tests without windows leave much of them unused too.
# The sanitizer build and then the clang check start beside these first
# tests, in that unused time only: under the idle scheduling class any other
# process takes a processor from them at once (a build at normal priority
# beside the window tests slowed them tenfold on two processors and spoilt
# their gestures). What is left of the sanitizer build when the first window
# tests end is stopped and finished at normal priority: on a machine busy
# with other work the idle class gets almost no processor time. What is left
# of the clang check goes on beside the sanitizer build's tests, in the same
# way, and is finished at normal priority after them. The other phases run
# one after another.
# Option: --no-sanitize skips the second build.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
# Each phase's start, with the seconds since the script's start: where a run's
# time went.
phase() { echo "=== $(date -u +%T) +${SECONDS}s: $*"; }
phase "packages"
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
# Window test programs run on a display server of their own (scripts/own-display.sh
# through CTest), so no shared display is needed. A test that passed leaves its
# server to the next one: starting a server and its window manager cost more
# than most window tests.
export ZT_DISPLAY_POOL
ZT_DISPLAY_POOL=$(mktemp -d "${TMPDIR:-/tmp}/zt-displays.XXXXXX")
trap 'scripts/own-display.sh --stop-pool; rm -rf "$ZT_DISPLAY_POOL"' EXIT
run_ctest() {
  local dir=$1 parallel=$2; shift 2
  ctest --test-dir "$dir" --output-on-failure -j "$parallel" "$@"
}

# Window tests drive a real display with real input. On a busy machine a
# window manager or an X server can lag far enough behind to spoil a gesture.
# A part of a window test program (a CTest test, cmake/ZtTesting.cmake) that
# fails is run once more, alone; a pass then is named loudly as a second-run
# pass, with the tests that failed in it, so it is seen and mended, and the
# failure of more than a few parts at once is never run again.
run_window_phase() {
  local dir=$1; shift
  if run_ctest "$dir" "$window_jobs" -L gui "$@"; then return 0; fi
  local temp="$dir/Testing/Temporary"
  local failed="$temp/LastTestsFailed.log"
  [ -f "$failed" ] || return 1
  local count
  count=$(grep -c . "$failed" || true)
  if [ "$count" -gt 3 ]; then
    echo "$count parts of the window tests failed; they are not run again."
    return 1
  fi
  echo "Running the $count failed part(s) of the window tests once more, alone:"
  cp "$failed" "$temp/FirstRunFailed.log"
  cp "$temp/LastTest.log" "$temp/FirstRunTest.log"
  ctest --test-dir "$dir" --output-on-failure --rerun-failed -j 1 "$@" || return 1
  echo "WARNING: these parts of the window tests failed on the first run and passed on the second:"
  sed 's/^/WARNING:   /' "$temp/FirstRunFailed.log"
  # GoogleTest's line for each failed test ends with its time.
  grep -h '^\[  FAILED  \] .* ([0-9]* ms)$' "$temp/FirstRunTest.log" | sed 's/^\[  FAILED  \]/WARNING:     failed:/' || true
}

# The pool's servers are stopped after each phase.
run_window_tests() {
  local dir=$1; shift
  local rc=0
  run_window_phase "$dir" "$@" || rc=$?
  scripts/own-display.sh --stop-pool
  return "$rc"
}

# The sanitizer build and the clang check; each leaves a mark in `marks` once
# it has passed, and the clang check a mark for each source it passed
# (scripts/clang-check.sh), so a check stopped and run again goes on where it
# was.
sanitizer_build() {
  local marks=$1
  if [ "$sanitize" = 1 ] && [ ! -f "$marks/sanitizer-build" ]; then
    phase "sanitizer build"
    # The benchmarks are built (and so checked) by the normal build; no test
    # runs them, so the sanitizer build leaves them out.
    cmake -S . -B build-asan-gui -G Ninja -DZT_BUILD_TESTS=ON -DZT_BUILD_GUI=ON -DZT_SANITIZE=ON \
          -DCMAKE_BUILD_TYPE=Debug -DZT_BUILD_BENCHMARKS=OFF
    cmake --build build-asan-gui -j "$jobs"
    touch "$marks/sanitizer-build"
    phase "sanitizer build done"
  fi
}
clang_check() {
  local marks=$1
  if [ ! -f "$marks/clang" ]; then
    phase "clang check"
    ZT_CLANG_CHECK_MARKS="$marks/clang-sources" scripts/clang-check.sh
    touch "$marks/clang"
    phase "clang check done"
  fi
}

# Runs its arguments beside tests, in the idle scheduling class and in a
# process group of its own (job control gives a background job one), so that
# it can be stopped whole; its output goes to the file `beside_log`.
beside=
start_beside() {
  set -m
  (
    chrt --idle -p 0 "$BASHPID" >/dev/null 2>&1 || renice -n 19 -p "$BASHPID" >/dev/null 2>&1 || true
    ionice -c 3 -p "$BASHPID" >/dev/null 2>&1 || true
    for step in "$@"; do "$step" "$marks"; done
  ) < /dev/null > "$beside_log" 2>&1 &
  beside=$!
  set +m
}
# Stops what runs beside the tests and shows its output. Ninja removes the
# outputs of the commands it stops; the build goes on from there.
stop_beside() {
  kill -TERM -- -"$beside" 2>/dev/null || true
  wait "$beside" 2>/dev/null || true
  echo "$1:"
  cat "$beside_log"
}

phase "build"
cmake -S . -B build -G Ninja -DZT_BUILD_TESTS=ON -DZT_BUILD_GUI=ON -DZT_SANITIZE=OFF
cmake --build build -j "$jobs"

# The sanitizer build, then the clang check, beside the first tests. The
# sanitizer build goes first: its tests wait for it. The clang check needs
# none of the tests' results, so what is left of it runs beside the sanitizer
# build's tests, which also leave most of the processors unused, and only
# what is left then at normal priority.
marks=$(mktemp -d "${TMPDIR:-/tmp}/zt-marks.XXXXXX")
beside_log=build/beside-first-tests.log
start_beside sanitizer_build clang_check
# A trap's failing command would end the run as failed (errexit): the group
# is usually gone by then.
trap 'kill -TERM -- -"$beside" 2>/dev/null || true; scripts/own-display.sh --stop-pool; rm -rf "$ZT_DISPLAY_POOL" "$marks"' EXIT
first_rc=0
phase "tests without windows"
run_ctest build "$jobs" -L core || first_rc=$?
[ "$first_rc" != 0 ] || { phase "window tests"; run_window_tests build; } || first_rc=$?
stop_beside "Beside the first tests (the sanitizer build and the clang check)"
[ "$first_rc" = 0 ] || exit "$first_rc"
# What did not pass beside them runs now; a failure there fails here again.
phase "rest of the sanitizer build"
sanitizer_build "$marks"

if [ "$sanitize" = 1 ]; then
  beside_log=build-asan-gui/beside-tests.log
  start_beside clang_check
  # CTest starts the tests that took longest first; in a new build folder it
  # knows their times only from the normal build's run of the same tests.
  if [ -f build/Testing/Temporary/CTestCostData.txt ] && [ ! -f build-asan-gui/Testing/Temporary/CTestCostData.txt ]; then
    mkdir -p build-asan-gui/Testing/Temporary
    cp build/Testing/Temporary/CTestCostData.txt build-asan-gui/Testing/Temporary/
  fi
  phase "sanitizer build: tests without windows"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 run_ctest build-asan-gui "$jobs" -L core
  # GTK and the libraries under it keep caches, type registrations, fonts and
  # the display connection for the life of the process; the suppressions name
  # only those libraries (see the file).
  phase "sanitizer build: window tests"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-toolkit.supp:print_suppressions=0" \
    run_window_tests build-asan-gui
  stop_beside "Beside the sanitizer build's tests (the clang check)"
fi
phase "rest of the clang check"
clang_check "$marks"
phase "done"
