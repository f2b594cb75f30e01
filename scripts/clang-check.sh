#!/usr/bin/env bash
# Compiles every window-free source (libraries, tools, tests, fuzz targets)
# with clang, for syntax only, under the project's warning flags; any
# warning fails. clang warns about things g++ does not (hidden overloaded
# virtuals, inconsistent overrides, unused lambda captures), and a whole
# clang build of the same sources takes too long for every test run.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

dir=build-clang-check
mkdir -p "$dir"
# Without the test batches: each test source is checked alone, as a compile
# of its own would see it.
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DZT_BUILD_TESTS=ON -DZT_BUILD_GUI=OFF -DZT_SANITIZE=OFF \
  -DZT_UNITY_TESTS=OFF -DZT_UNITY_LIBRARIES=OFF -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON \
  > "$dir/configure.log" 2>&1 || { cat "$dir/configure.log"; exit 1; }
cmake -DIN="$dir/compile_commands.json" -DOUT="$dir/syntax-only.txt" -P cmake/SyntaxOnlyCommands.cmake
xargs -d '\n' -P "$(zt_jobs)" -n 1 sh -c < "$dir/syntax-only.txt" || { echo "clang: warnings above"; exit 1; }
echo "clang: $(wc -l < "$dir/syntax-only.txt") sources without warnings"
