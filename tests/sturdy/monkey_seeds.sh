#!/usr/bin/env bash
# A monkey script over a run of seeds: tests/sturdy/monkey_seeds.sh PLAYTEST FIRST COUNT [SCRIPT]
# Each seed plays from the title and then in the town; the first seed whose run fails stops the
# loop and shows the end of what the game said.
set -euo pipefail
playtest=$1
first=$2
count=$3
script=${4:-$(dirname "$0")/monkey_long.play}
said=$(mktemp)
trap 'rm -f "$said"' EXIT
for ((seed = first; seed < first + count; ++seed)); do
  start=$SECONDS
  if ! "$playtest" --seed "$seed" --fps 30 "$script" >/dev/null 2>"$said"; then
    tail -n 30 "$said"
    echo "seed $seed: the monkey broke the game"
    exit 1
  fi
  echo "seed $seed: survived ($((SECONDS - start)) s)"
done
