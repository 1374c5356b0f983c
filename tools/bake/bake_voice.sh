#!/usr/bin/env bash
# Bakes one voice line: spoken by espeak-ng, trimmed of its leading silence and
# encoded as Ogg.
# Usage: bake_voice.sh VOICE PITCH OUT.ogg TEXT...
set -euo pipefail
voice=$1 pitch=$2 out=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
espeak-ng -v "$voice" -p "$pitch" -s 165 -w "$work/line.wav" "$*"
mkdir -p "$(dirname "$out")"
sox "$work/line.wav" -r 44100 -C 4 "$work/line.ogg" silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse \
  gain -n -1
mv "$work/line.ogg" "$out"
