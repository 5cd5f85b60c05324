#!/usr/bin/env bash
# Smoke test of the desktop host: the real program in a private Xvfb. Checks
# the window's title, place and size, the pixels of the screen (font and
# palette), that keys reach the game, that a resized window keeps the picture
# whole, that closing the window, destroying it, or Esc on the start screen ends the program
# with exit code 0, and that the program prints nothing.
# Usage: desktop_smoke.sh GLOAMDEEP DESKTOP_XPROBE DESKTOP_PATTERN
set -euo pipefail
game=$1
probe=$2
pattern=$3
work=$(mktemp -d)
xvfb_pid=""
game_pid=""

cleanup() {
  if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  for f in game.out game.err; do [ -s "$work/$f" ] && { echo "--- $f"; cat "$work/$f"; }; done
  exit 1
}

# Xvfb picks a free display number itself and writes it once it is ready;
# -noreset keeps it from resetting (and refusing clients) each time a game exits.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"

# start_game [PROGRAM TITLE]
start_game() {
  "${1:-$game}" >"$work/game.out" 2>"$work/game.err" &
  game_pid=$!
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --name "^${2:-Gloamdeep}\$" 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    sleep 0.05
  done
  [ -n "$window" ] || fail "no window titled ${2:-Gloamdeep}"
}

# cells ROW COLUMN FG BG TEXT: every pixel of those cells, allowing the game
# up to two seconds to show them.
cells() {
  for _ in $(seq 40); do
    "$probe" cells "$window" "$@" 2>/dev/null && return 0
    sleep 0.05
  done
  "$probe" cells "$window" "$@" || fail "cells at row $1, column $2 do not show \"$5\" in $3 on $4"
}

keys() {
  xdotool windowfocus --sync "$window"
  xdotool key --delay 30 "$@"
}

# exits_with_zero: the game ends within two seconds with exit code 0.
exits_with_zero() {
  for _ in $(seq 40); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$game_pid" 2>/dev/null && fail "the program did not end"
  local rc=0
  wait "$game_pid" || rc=$?
  game_pid=""
  [ "$rc" -eq 0 ] || fail "exit code $rc"
  [ -s "$work/game.out" ] || [ -s "$work/game.err" ] && fail "the program printed something"
  return 0
}

start_screen() {
  cells 4 22 14 0 "G L O A M D E E P"
  cells 6 18 8 0 "Something breathes beneath the damp flagstones."
  cells 10 26 15 0 "[1] Begin Descent"
  cells 12 26 7 0 "[ESC] Leave the Cellar"
}

difficulty_screen() {
  cells 3 24 14 0 "CHOOSE YOUR DESCENT"
  cells 11 10 12 0 "[2] Classical"
  cells 4 22 7 0 "                 "  # the start screen's title is gone
}

# Run 1: the window, keys, resizing, and the window manager's close.
start_game
[ "$(xprop -id "$window" WM_NAME)" = 'WM_NAME(STRING) = "Gloamdeep"' ] || fail "title: $(xprop -id "$window" WM_NAME)"
geometry=$(xwininfo -id "$window")
for want in "Absolute upper-left X:  0" "Absolute upper-left Y:  0" "Width: 640" "Height: 480"; do
  grep -qF "$want" <<<"$geometry" || fail "window geometry lacks \"$want\": $geometry"
done
start_screen
keys 1
difficulty_screen
keys Escape
start_screen
# Three keys between two passes are all taken, in order.
keys 1 Escape 1
difficulty_screen

# Twice the size: every pixel doubled. Wider than 4:3: the picture centred.
xdotool windowsize --sync "$window" 1280 960
cells 3 24 14 0 "CHOOSE YOUR DESCENT"
xdotool windowsize --sync "$window" 1000 480
cells 3 24 14 0 "CHOOSE YOUR DESCENT"
cells 11 10 12 0 "[2] Classical"

"$probe" close "$window"
exits_with_zero

# Run 2: Esc on the start screen ends the program.
start_game
start_screen
keys Escape
exits_with_zero

# Run 3: a window destroyed by another client ends the program too.
start_game
start_screen
xdotool windowclose "$window"
exits_with_zero

# Run 4: every colour on every background, with characters above 127.
start_game "$pattern" "Gloamdeep pattern"
for bg in 0 1 2 3 4 5 6 7; do
  for fg in $(seq 0 15); do
    cells $((2 + bg)) $((2 + fg * 4)) "$fg" "$bg" $'\xB0\xCD\xDB'A
  done
done
"$probe" close "$window"
exits_with_zero

echo "desktop smoke test passed"
