#!/usr/bin/env bash
# The monkey script over a run of seeds: tests/sturdy/monkey_seeds.sh PLAYTEST FIRST COUNT [SCRIPT]
# Each seed plays from the title and then in free play; the first seed whose run fails stops the loop.
set -euo pipefail
playtest=$1
first=$2
count=$3
script=${4:-$(dirname "$0")/../play/monkey.play}
for ((seed = first; seed < first + count; ++seed)); do
  start=$SECONDS
  if ! "$playtest" --seed "$seed" --fps 30 "$script" >/dev/null; then
    echo "seed $seed: the monkey broke the game"
    exit 1
  fi
  echo "seed $seed: survived ($((SECONDS - start)) s)"
done
