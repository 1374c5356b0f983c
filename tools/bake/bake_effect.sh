#!/usr/bin/env bash
# Bakes one sound effect from its recipe: a text file of layers that are made
# with sox's synthesiser, shifted in time and mixed, then finished together.
#
#   layer SECONDS SOX-EFFECTS...   a mono layer that starts SECONDS in
#   finish SOX-EFFECTS...          effects on the mix (reverb, trim, ...)
#   level KIND                     loudness of the mix: effect (the default) or
#                                  bed, the quiet loops of weather and birds
# Lines starting with # are comments. Layers are floating point, so loud
# layers do not clip before the mix is normalised.
# Usage: bake_effect.sh RECIPE.sfx OUT.ogg
set -euo pipefail
recipe=$1 out=$2
# shellcheck source=SCRIPTDIR/level.sh
source "$(dirname "$0")/level.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
layers=()
finish=()
level=$level_effect
n=0
while read -r kind rest; do
  case "$kind" in
    ''|'#'*) continue ;;
    layer)
      read -r delay effects <<<"$rest"
      n=$((n + 1))
      # shellcheck disable=SC2086
      sox -V1 -n -r 44100 -c 1 -e floating-point -b 32 "$work/layer$n.wav" $effects pad "$delay" 0
      layers+=("$work/layer$n.wav")
      ;;
    finish) read -r -a finish <<<"$rest" ;;
    level)
      case "$rest" in
        effect) level=$level_effect ;;
        bed) level=$level_bed ;;
        *) echo "$recipe: unknown level '$rest'" >&2; exit 1 ;;
      esac
      ;;
    *) echo "$recipe: unknown line '$kind'" >&2; exit 1 ;;
  esac
done <"$recipe"
[ "$n" -gt 0 ] || { echo "$recipe: no layers" >&2; exit 1; }

if [ "$n" -eq 1 ]; then
  cp "${layers[0]}" "$work/mix.wav"
else
  sox -V1 -m "${layers[@]}" "$work/mix.wav"
fi
bake_level "$work/mix.wav" "$out" "$level" 4 "${finish[@]}"
