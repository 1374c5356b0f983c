#!/usr/bin/env bash
# The mix, sourced by every bake script: a sound is brought to the loudness of
# its kind (its RMS level over the whole file) and then turned down further
# where that would put its peak above the ceiling. The ceiling leaves room for
# the coder's own overshoot, so no baked file peaks above -1 dBFS.
#
# Loudness by kind, in dB RMS: voices are the loudest, effects just under
# them, music well under both (under even a line whose peak holds it down),
# and the weather and birds a quiet bed below it all.
# shellcheck disable=SC2034  # read by the scripts that source this one
level_voice=-17
level_effect=-18
level_music=-27
level_bed=-32
level_ceiling=-2

# bake_level IN.wav OUT.ogg RMS_DB QUALITY [SOX-EFFECTS...]
# The effects run before the level is measured (a trim, for instance).
bake_level() {
  local in=$1 out=$2 target=$3 quality=$4
  shift 4
  local shaped="${in%.wav}.shaped.wav"
  sox -V1 "$in" -e floating-point -b 32 "$shaped" "$@"
  local stats rms peak gain
  stats=$(sox -V1 "$shaped" -n stats 2>&1)
  rms=$(awk '/^RMS lev dB/ {print $4}' <<<"$stats")
  peak=$(awk '/^Pk lev dB/ {print $4}' <<<"$stats")
  gain=$(awk -v t="$target" -v r="$rms" -v p="$peak" -v c="$level_ceiling" \
    'BEGIN { g = t - r; if (p + g > c) g = c - p; printf "%.2f", g }')
  mkdir -p "$(dirname "$out")"
  # The coder can overshoot a sharp attack by a decibel or more: measure what
  # was written and take the overshoot off again until it fits.
  local tries
  for tries in 1 2 3; do
    sox -V1 "$shaped" -C "$quality" "$out.tmp.ogg" gain "$gain"
    peak=$(sox -V1 "$out.tmp.ogg" -n stats 2>&1 | awk '/^Pk lev dB/ {print $4}')
    awk -v p="$peak" -v c="$level_ceiling" 'BEGIN { exit !(p > c + 0.5) }' || break
    gain=$(awk -v g="$gain" -v p="$peak" -v c="$level_ceiling" 'BEGIN { printf "%.2f", g - (p - c) }')
  done
  mv "$out.tmp.ogg" "$out"
}
