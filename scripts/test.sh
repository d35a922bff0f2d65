#!/bin/bash
# Installs what is missing, builds Kringlet with AddressSanitizer and UndefinedBehaviorSanitizer, and runs
# every test headless inside a private D-Bus session with an unlocked keyring.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh test

build=build-test
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKRNG_SANITIZE=ON -DKRNG_BUILD_TESTS=ON "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)"

exec dbus-run-session -- bash scripts/ctest-in-session.sh "$build"
