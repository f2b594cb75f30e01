#!/usr/bin/env bash
# Installs what is missing, builds the program, the radio simulator and the
# benchmarks, and starts the program on the default data file.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
zt_install_packages

cmake -S . -B build -G Ninja -DZT_BUILD_GUI=ON -DZT_SANITIZE=OFF
# The program and the files it ships, the radio simulator (build/bin/radiosim)
# and the benchmarks; the tests are built by ./scripts/test.sh.
cmake --build build -j "$(zt_jobs)" --target pardex zt_default_data radiosim zt_benchmarks
exec build/bin/pardex "$@"
