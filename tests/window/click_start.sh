#!/usr/bin/env bash
# A real window under a virtual display: the game boots to its title, a click
# on the start button takes it into play, and closing the window ends it cleanly.
set -euo pipefail
game="$1"
playtest="$(dirname "$game")/playtest"
work="$(mktemp -d)"
trap 'kill "${game_pid:-}" "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

display=":$((100 + RANDOM % 800))"
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY="$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

SDL_AUDIODRIVER=dummy "$game" --data-dir "$work/data" --size 1280x720 2>"$work/log" &
game_pid=$!

wait_for() {
  for _ in $(seq 100); do grep -q "$1" "$work/log" && return 0; sleep 0.1; done
  echo "never logged: $1"; cat "$work/log"; return 1
}

# Where the start button is, as the same layout at the same size puts it.
read -r x y < <(printf 'until /scene == "title" within 5\nlocate OnClickStart\n' |
  SDL_AUDIODRIVER=dummy "$playtest" --size 1280x720 - 2>/dev/null | sed 's/[^0-9.]/ /g')

wait_for "Loaded scene title"
window="$(xdotool search --sync --name Wendaloo | head -1)"
xdotool mousemove --window "$window" "${x%.*}" "${y%.*}" click 1
wait_for "Loaded scene world"
kill -TERM "$game_pid"  # what closing the window sends
wait "$game_pid"
game_pid=""
echo "1 passed, 0 failed"
