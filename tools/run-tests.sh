#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: unit and widget tests,
# end-to-end scenarios under Xvfb, the Debian package (built, installed with apt, checked and
# purged), then the unit and widget tests once more in an
# AddressSanitizer + UndefinedBehaviorSanitizer build (LeakSanitizer on), the fuzz targets for a
# minute each, and a clang build with its unit tests.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh --test
jobs=$(nproc)

# The cheapest check first: every tracked C++ file as clang-format writes it.
tools/check-format.sh

# Each build is a preset of CMakePresets.json (the README's development commands), with -Werror:
# a warning in our own code fails the run (Qt's and other libraries' headers are system headers,
# whose warnings the compilers do not report).
cmake --preset default -DQUARLO_WERROR=ON >/dev/null
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs" --timeout 300
tools/test-package.sh build

cmake --preset asan -DQUARLO_WERROR=ON >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs" --timeout 300

# The fuzz targets (clang, libFuzzer, AddressSanitizer + UndefinedBehaviorSanitizer), each for a
# minute over its corpus; they run while the plain clang build below compiles.
cmake --preset fuzz -DQUARLO_WERROR=ON >/dev/null
cmake --build --preset fuzz -j "$jobs"
tools/run-fuzzers.sh build-fuzz 60 &
fuzzing=$!

# clang with lld: the code must build without warnings there too (it reads vector types and
# attributes differently from GCC), and its unit tests must pass.
cmake --preset clang -DQUARLO_WERROR=ON >/dev/null
cmake --build --preset clang -j "$(( jobs > 8 ? jobs - 6 : jobs ))"
ctest --preset clang -j "$jobs" --timeout 300
wait "$fuzzing"
