#!/bin/bash
# Installs what is missing, builds Kringlet and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh run
if [[ $EUID -eq 0 ]]; then
    echo "Note: Kringlet is being started as root. Run this script as your normal user: it asks for sudo only" \
         "to install missing packages, and a browser refuses to open the guides for root."
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKRNG_BUILD_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)"

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "No desktop display found; starting Kringlet on a virtual display (xvfb-run)."
    exec xvfb-run -a ./build/src/kringlet "$@"
fi
exec ./build/src/kringlet "$@"
