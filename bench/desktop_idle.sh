#!/usr/bin/env bash
# Idle benchmark of the desktop host: the game for 10 seconds on its start
# screen under a private Xvfb, side by side with a plain freeglut loop that
# uploads and draws an unchanging 640 by 480 frame 30 times a second.
# Prints passes per second, CPU time, peak memory and start-up to first frame.
# Usage: bench/desktop_idle.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
scripts/deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench --target gloamdeep gd_plain_glut_loop desktop_xprobe >/dev/null

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"

# measure NAME TITLE PROGRAM: run it idle, close its window, read its figures.
measure() {
  local name=$1 title=$2 program=$3 window="" pid
  local start
  start=$(date +%s.%N)
  GD_HOST_STATS=1 "$program" 2>"$work/$name.stats" >/dev/null &
  pid=$!
  for _ in $(seq 200); do
    window=$(xdotool search --name "^$title\$" 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    sleep 0.01
  done
  sleep "$seconds"
  build-bench/desktop_xprobe close "$window"
  wait "$pid" || true
  local line
  line=$(tail -n1 "$work/$name.stats")
  awk -v name="$name" -v start="$start" -v line="$line" 'BEGIN {
    n = split(line, fields, " ")
    for (i = 1; i <= n; i++) { split(fields[i], kv, "="); v[kv[1]] = kv[2] }
    printf "%-12s %10.2f %12.3f %14.1f %16.3f\n", name, v["passes_per_second"], v["cpu_seconds"],
           v["peak_rss_kib"] / 1024, v["first_frame_unix"] - start
  }'
}

printf "%-12s %10s %12s %14s %16s\n" program "passes/s" "cpu seconds" "peak MiB" "first frame s"
measure gloamdeep Gloamdeep build-bench/gloamdeep
measure plain-loop "plain loop" build-bench/gd_plain_glut_loop
echo "($seconds s idle each, under Xvfb)"
