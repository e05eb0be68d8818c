#!/usr/bin/env bash
# Start-up of the real program on an X screen, without a file: from starting the process to
# its main window shown on the screen, the median of several runs. Uses the X display in
# DISPLAY, or starts Xvfb with openbox when there is none.
# Run by hand: bench/startup_on_screen.sh [program] [runs]
set -euo pipefail
program=$(realpath "${1:-build/vyn}")
runs=${2:-10}

if [ -z "${DISPLAY:-}" ]; then
  export DISPLAY=:93
  Xvfb "$DISPLAY" -screen 0 1280x1024x24 >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
  openbox >/dev/null 2>&1 &
  wm=$!
  trap 'kill $wm $xvfb 2>/dev/null || true' EXIT
  sleep 1
fi

home=$(mktemp -d)
export XDG_CONFIG_HOME="$home/config" XDG_STATE_HOME="$home/state" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

times=()
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  "$program" --new-instance >/dev/null 2>&1 &
  pid=$!
  # Polled often: xdotool's own --sync looks only every half second.
  until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do sleep 0.005; done
  end=$(date +%s%N)
  times+=($(( (end - start) / 1000000 )))
  kill "$pid"
  wait "$pid" 2>/dev/null || true
done
rm -rf "$home"
sorted=$(printf '%s\n' "${times[@]}" | sort -n)
median=$(echo "$sorted" | sed -n "$(( (runs + 1) / 2 ))p")
echo "start-up on screen, no file: median ${median} ms, runs: $(echo $sorted | tr '\n' ' ')"
