#!/usr/bin/env bash
# Bakes one tune: ABC -> MIDI -> rendered with the General MIDI sound font -> a
# seamless Ogg loop.
#
# The ABC wraps every voice in one repeat, so the tune is played twice. The
# second pass is kept: it starts with the reverb tails of the first pass's last
# bars, exactly what follows the loop's end when it wraps, so the loop has no seam.
# Quality 6 keeps the coding error at the two ends of the file, which meet at
# the seam, below hearing.
# The tune states its loop length in a comment line "% loop-seconds: N".
# Usage: bake_tune.sh TUNE.abc OUT.ogg SOUNDFONT
set -euo pipefail
abc=$1 out=$2 font=$3
# shellcheck source=SCRIPTDIR/level.sh
source "$(dirname "$0")/level.sh"

seconds=$(sed -n 's/^% *loop-seconds: *\([0-9.]*\).*/\1/p' "$abc")
[ -n "$seconds" ] || { echo "$abc: no loop-seconds line" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
abc2midi "$abc" -silent -o "$work/tune.mid" >/dev/null
fluidsynth -q -n -i -C 0 -g 0.6 -r 48000 -F "$work/tune.wav" "$font" "$work/tune.mid" >/dev/null 2>&1
bake_level "$work/tune.wav" "$out" "$level_music" 6 trim "$seconds" "$seconds"
