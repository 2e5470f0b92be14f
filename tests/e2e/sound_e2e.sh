#!/usr/bin/env bash
# The sound player against a real audio server, a private PulseAudio null sink whose monitor
# is recorded: a clip is heard for as long as it lasts, two clips started together overlap,
# a clip plays to its end although the window that started it has closed, without a server
# the player returns at once and stays silent, and an output that takes nothing is given up.
set -uo pipefail
tool="$1"
. "$(dirname "$0")/lib.sh"
export QT_QPA_PLATFORM=offscreen
scratch=$(mktemp -d)
on_exit "rm -rf '$scratch'"

# No server: the tool finds no audio output and ends at once.
(unset PULSE_SERVER; PULSE_SERVER="unix:$scratch/none/native" PULSE_RUNTIME_PATH="$scratch/none" \
   XDG_RUNTIME_DIR="$scratch" timeout 20 "$tool" :/sounds/step.wav)
code=$?
[ "$code" = 3 ] || fail "without a server: exit code $code, not 3 (silent)"

start_pulse

# plays CLIP... : records the monitor while the clips play; sets ms to the milliseconds heard.
plays() {
  record_monitor "$scratch/heard.raw"
  timeout 60 "$tool" "$@"
  local code=$?
  [ "$code" = 0 ] || fail "play_clips $* ended with code $code"
  sleep 0.5
  stop_recording
  ms=$(heard_ms "$scratch/heard.raw")
}

plays :/sounds/right.wav
echo "right.wav (1.40 s) heard for $ms ms"
[ "$ms" -ge 1200 ] && [ "$ms" -le 1600 ] || fail "right.wav heard for $ms ms"

plays :/sounds/step.wav
echo "step.wav (0.50 s) heard for $ms ms"
[ "$ms" -ge 350 ] && [ "$ms" -le 700 ] || fail "step.wav heard for $ms ms"

# Together, 1.40 s and 1.30 s overlap: about 1.4 s of sound, not 2.7 s one after the other.
plays :/sounds/right.wav :/sounds/wrong.wav
echo "right.wav and wrong.wav together heard for $ms ms"
[ "$ms" -ge 1200 ] && [ "$ms" -le 1800 ] || fail "right.wav with wrong.wav heard for $ms ms"

# A sink that takes nothing (suspended): the player gives the output up instead of waiting on
# it for ever, and a play after the sink is back is heard again.
pactl suspend-sink null 1
timeout 30 "$tool" :/sounds/step.wav
code=$?
[ "$code" = 3 ] || fail "with the sink suspended: exit code $code, not 3 (given up)"
pactl suspend-sink null 0
plays :/sounds/step.wav
echo "step.wav after the sink came back heard for $ms ms"
[ "$ms" -ge 350 ] || fail "step.wav after the sink came back heard for $ms ms"
echo "sound heard as expected"
