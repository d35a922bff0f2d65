#!/bin/bash
# Runs inside a fresh D-Bus session: starts gnome-keyring with a new, unlocked login keyring in a
# temporary home, then runs the tests.
set -euo pipefail
build="$1"

sandbox=$(mktemp -d)
trap 'rm -rf "$sandbox"' EXIT
export HOME="$sandbox/home"
mkdir -p "$HOME"
eval "$(printf 'kringlet-test' | gnome-keyring-daemon --unlock --components=secrets 2>/dev/null)"

export QT_QPA_PLATFORM=offscreen
export KRNG_REQUIRE_KEYRING=1
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$build" --output-on-failure -j2 "${@:2}"
