#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ and runs each one for a short, bounded
# time on a copy of its seed corpus (FUZZ_SECONDS each, 30 by default). A crash, a broken
# invariant, a timeout (a transformation that is not linear) or a runaway memory use fails
# the run; libFuzzer leaves the input that did it in build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-30}

CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVYN_FUZZ=ON >/dev/null
cmake --build build-fuzz

mkdir -p build-fuzz/artifacts
status=0
for target in build-fuzz/fuzz/fuzz_*; do
  [ -x "$target" ] && [ -f "$target" ] || continue
  name=$(basename "$target")
  seeds="fuzz/corpus/${name#fuzz_}"
  work=$(mktemp -d)
  [ -d "$seeds" ] && cp -r "$seeds/." "$work/"
  echo "== $name (${seconds} s)"
  if ! "$target" "$work" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 \
       -artifact_prefix=build-fuzz/artifacts/"$name"- -print_final_stats=1 >"build-fuzz/$name.log" 2>&1; then
    echo "$name failed:"; tail -n 40 "build-fuzz/$name.log"
    status=1
  else
    grep -E '^stat::number_of_executed_units' "build-fuzz/$name.log" || true
  fi
  rm -rf "$work"
done
exit $status
