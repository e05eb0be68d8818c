#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
ctest --test-dir build --output-on-failure --timeout 900 -j2

# The same suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer. (No
# strict_string_checks: libxkbcommon-x11 hands strndup an unterminated buffer when the
# preview's tests open an X display, a finding in that library, not in ours.)
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVYN_SANITIZE=ON
cmake --build build-asan
ASAN_OPTIONS=detect_stack_use_after_return=1 \
UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure --timeout 1800 -j2

# Every fuzz target for a short, bounded time.
bash scripts/fuzz-smoke.sh
