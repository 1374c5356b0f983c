#!/usr/bin/env bash
# Runs a playtest script twice with one seed and compares the states it prints.
# Wall-clock figures (the "measured" part) are left out: only they may differ.
set -euo pipefail
playtest=$1
script=$2
seed=${3:-11}
run() {
  "$playtest" --seed "$seed" --fps 30 "$script" | grep '^{' | jq -cS 'del(.measured)'
}
first=$(run)
second=$(run)
if [ -z "$first" ]; then
  echo "the script printed no state"
  exit 1
fi
if [ "$first" != "$second" ]; then
  echo "the same seed gave two different states:"
  diff <(echo "$first" | jq -S .) <(echo "$second" | jq -S .) | head -40
  exit 1
fi
echo "the same state twice ($(echo "$first" | wc -l) states compared)"
