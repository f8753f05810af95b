#!/usr/bin/env bash
# Installs what is missing, builds Quarlo and starts it (it lives in the system tray).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target quarlo
exec build/bin/quarlo "$@"
