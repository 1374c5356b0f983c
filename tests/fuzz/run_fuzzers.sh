#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for SECONDS (default 600), side by side,
# on a scratch copy of its corpus. A crash, a hang (over 5 s on one input) or a sanitizer
# report leaves the input in build-fuzz/findings and fails the run.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-600}
cmake --preset fuzz >/dev/null
cmake --build build-fuzz -j2 --target slot_reader_fuzz preferences_reader_fuzz
mkdir -p build-fuzz/findings
pids=()
for target in slot_reader_fuzz preferences_reader_fuzz; do
  work=build-fuzz/corpus/$target
  mkdir -p "$work"
  cp -n tests/fuzz/corpus/$target/* "$work"/
  build-fuzz/tests/fuzz/$target -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
    -artifact_prefix=build-fuzz/findings/$target- "$work" >build-fuzz/$target.log 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
for target in slot_reader_fuzz preferences_reader_fuzz; do
  echo "$target: $(grep -c . build-fuzz/$target.log) lines of log, last: $(tail -n1 build-fuzz/$target.log)"
done
exit $status
