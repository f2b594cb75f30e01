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
# With ZT_CLANG_CHECK_MARKS set to a folder, each source's check leaves a mark
# there (named by its command) once it passed, and a check run again skips
# those: scripts/test.sh stops this check and goes on with it later.
todo="$dir/syntax-only.txt"
if [ -n "${ZT_CLANG_CHECK_MARKS:-}" ]; then
  mkdir -p "$ZT_CLANG_CHECK_MARKS"
  todo="$dir/syntax-only-todo.txt"
  : > "$todo"
  while IFS= read -r command; do
    mark="$ZT_CLANG_CHECK_MARKS/$(printf '%s' "$command" | md5sum | cut -d' ' -f1)"
    [ -e "$mark" ] || printf '%s && touch %s\n' "$command" "$mark" >> "$todo"
  done < "$dir/syntax-only.txt"
fi
xargs -r -d '\n' -P "$(zt_jobs)" -n 1 sh -c < "$todo" || { echo "clang: warnings above"; exit 1; }
echo "clang: $(wc -l < "$dir/syntax-only.txt") sources without warnings"
