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

# -Werror: a warning in our own code fails the run (Qt's and other libraries' headers are system
# headers, whose warnings the compilers do not report).
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARLO_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure -j "$jobs" --timeout 300)
tools/test-package.sh build

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUARLO_SANITIZE=ON -DQUARLO_WERROR=ON \
    -DQUARLO_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-asan -j "$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --output-on-failure -j "$jobs" -L unit --timeout 300)

# The fuzz targets (clang, libFuzzer, AddressSanitizer + UndefinedBehaviorSanitizer), each for a
# minute over its corpus; they run while the plain clang build below compiles.
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DQUARLO_BUILD_FUZZERS=ON \
    -DQUARLO_BUILD_TESTS=OFF -DQUARLO_BUILD_BENCHMARKS=OFF -DQUARLO_WERROR=ON >/dev/null
cmake --build build-fuzz -j "$jobs" --target quarlo_fuzzers
tools/run-fuzzers.sh build-fuzz 60 &
fuzzing=$!

# clang with lld: the code must build without warnings there too (it reads vector types and
# attributes differently from GCC), and its unit tests must pass.
cmake -S . -B build-clang -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DQUARLO_WERROR=ON \
    -DQUARLO_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-clang -j "$(( jobs > 8 ? jobs - 6 : jobs ))"
(cd build-clang && ctest --output-on-failure -j "$jobs" -L unit --timeout 300)
wait "$fuzzing"
