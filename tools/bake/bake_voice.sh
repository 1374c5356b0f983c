#!/usr/bin/env bash
# Bakes one voice line: spoken by espeak-ng, trimmed of its leading silence and
# encoded as Ogg.
# Usage: bake_voice.sh VOICE PITCH OUT.ogg TEXT...
set -euo pipefail
voice=$1 pitch=$2 out=$3
# shellcheck source=SCRIPTDIR/level.sh
source "$(dirname "$0")/level.sh"
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
espeak-ng -v "$voice" -p "$pitch" -s 165 -w "$work/line.wav" "$*"
bake_level "$work/line.wav" "$out" "$level_voice" 4 rate 44100 silence 1 0.01 0.5% reverse silence 1 0.01 0.5% \
  reverse
