#!/usr/bin/env bash
# The sound player against a real audio server, a private PulseAudio null sink whose monitor
# is recorded: a clip is heard for as long as it lasts, two clips started together overlap,
# a clip plays to its end although the window that started it has closed, without a server
# the player returns at once and stays silent, and an output that takes nothing is given up.
# One player that lives through the whole run, as the program's does, is heard from its next
# play on once a server comes: one that starts after the player, and one that is ended and
# started again at the same address, between plays or while a clip sounds. Nothing is heard
# late: clips played while the server is stopped, or sounding when it stops, do not sound when
# it goes on, and opens that run out of time leave no stream behind. A player ends at once,
# with its code, while a clip sounds and while the server is stopped.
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

# The one player of the run, started before there is a server at its address.
pulse_dir
coproc PLAYER { XDG_RUNTIME_DIR="$scratch" exec timeout 170 "$tool" - 2>"$scratch/player.err"; }
on_exit "kill $PLAYER_PID 2>/dev/null"
# Whether the server lists a stream of the process PID.
plays_to_server() {
  pactl list sink-inputs 2>/dev/null | grep -q "application.process.id = \"$1\""
}
# Whether the server lists no stream at all.
no_streams() {
  local streams
  streams=$(pactl list short sink-inputs 2>/dev/null) && [ -z "$streams" ]
}
# ask CLIP: the player plays CLIP; sets answer to what it says ("played" or "silent").
ask() {
  echo "$1" >&"${PLAYER[1]}"
  read -r -t 40 answer <&"${PLAYER[0]}" || fail "the player did not answer after $1"
}
# heard_after CLIP: as ask, while the recording of the monitor goes on, which then ends once
# the tail of the clip is in; sets ms to the milliseconds heard in all.
heard_after() {
  ask "$1"
  stop_recording_after "$scratch/heard.raw" 200
  ms=$(heard_ms "$scratch/heard.raw")
}
# hears CLIP: as ask, while the monitor is recorded; sets ms to the milliseconds heard.
hears() {
  record_monitor "$scratch/heard.raw"
  heard_after "$1"
}
# Whether the recording FILE holds some sound.
heard_some() { [ "$(heard_ms "$1")" -gt 0 ]; }
# step_heard WHEN: the player plays step.wav (0.50 s), and it is heard.
step_heard() {
  hears :/sounds/step.wav
  echo "step.wav $1: $answer, heard for $ms ms"
  [ "$answer" = played ] && [ "$ms" -ge 350 ] && [ "$ms" -le 700 ] ||
    fail "step.wav $1: $answer, heard for $ms ms"
}
ask :/sounds/step.wav
[ "$answer" = silent ] || fail "before the server started the player said: $answer"

start_pulse
step_heard "from the player started before the server"

# plays CLIP... : records the monitor while the clips play; sets ms to the milliseconds heard.
plays() {
  record_monitor "$scratch/heard.raw"
  timeout 60 "$tool" "$@"
  local code=$?
  [ "$code" = 0 ] || fail "play_clips $* ended with code $code"
  stop_recording_after "$scratch/heard.raw" 500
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

# The server ended and started again right after a play, while the player's output is open.
step_heard "before the server is restarted"
stop_pulse
start_pulse
step_heard "after the server was restarted"

# The server ended while a clip sounds: the clip is cut, a play while there is no server is
# silent, and once the server is back the next play is heard.
record_monitor "$scratch/heard.raw"
echo :/sounds/right.wav >&"${PLAYER[1]}"
wait_until 20 heard_some "$scratch/heard.raw" || fail "right.wav was not heard"
stop_pulse
stop_recording
read -r -t 40 answer <&"${PLAYER[0]}" || fail "the player did not answer after right.wav"
[ "$answer" = silent ] || fail "right.wav cut by the server's end: $answer"
ask :/sounds/step.wav
[ "$answer" = silent ] || fail "step.wav without a server: $answer"
start_pulse
step_heard "once the server was back"

# Opens that run out of time, at any of their steps, leave no stream behind: one the server
# made after its open had given up would stand there, fed by no one, as long as the connection.
quick_streams() {
  local streams
  streams=$(pactl list sink-inputs) || return 2
  grep -c 'application.name = "play_clips quick opens"' <<<"$streams"
}
ask "quick-opens 200"
echo "quick opens: $answer"
wait_until 20 eval '[ "$(quick_streams)" = 0 ]' ||
  fail "opens that ran out of time left $(quick_streams) streams behind"

# The output closed after silence, then the server stopped while 30 clips are played, one every
# 0.2 s: a clip that cannot start about 0.3 s after its play call is dropped, so none of them
# sounds when the server goes on, and the next play after that is heard, alone.
wait_until 30 no_streams || fail "the player's output stayed open in silence"
record_monitor "$scratch/heard.raw"
kill -STOP "$PULSE_PID"
echo "every 200 30 :/sounds/step.wav" >&"${PLAYER[1]}"
called= settled=
read -r -t 40 called <&"${PLAYER[0]}" &&
  echo settle >&"${PLAYER[1]}" && read -r -t 20 settled <&"${PLAYER[0]}"
kill -CONT "$PULSE_PID"
[ "$called" = called ] || fail "the player did not make its 30 play calls"
[ -n "$settled" ] || read -r -t 40 settled <&"${PLAYER[0]}" ||
  fail "the player did not settle the 30 clips"
heard_after :/sounds/step.wav
echo "30 clips while the server was stopped: $settled; then step.wav: $answer, heard for $ms ms"
[ "$settled" = "played 0 dropped 30" ] || fail "30 clips while the server was stopped: $settled"
[ "$answer" = played ] && [ "$ms" -ge 350 ] && [ "$ms" -le 700 ] ||
  fail "after the server went on, step.wav: $answer, heard for $ms ms"

# The server stopped while right.wav (1.40 s) sounds: once the output has taken nothing for
# 0.3 s the clip is dropped, and it does not go on when the server does. Before the next play
# only what the server already held sounds, a few milliseconds.
record_monitor "$scratch/heard.raw"
ask "start :/sounds/right.wav"
[ "$answer" = started ] || fail "right.wav did not start: $answer"
wait_until 20 heard_some "$scratch/heard.raw" || fail "right.wav was not heard"
kill -STOP "$PULSE_PID"
before=$(heard_ms "$scratch/heard.raw")
settled=
echo settle >&"${PLAYER[1]}"
read -r -t 20 settled <&"${PLAYER[0]}"
kill -CONT "$PULSE_PID"
[ -n "$settled" ] || read -r -t 40 settled <&"${PLAYER[0]}" ||
  fail "the player did not settle right.wav"
heard_after :/sounds/step.wav
echo "right.wav stopped with the server after $before ms: $settled;" \
     "with step.wav after the server went on, heard for $ms ms"
[ "$settled" = "played 0 dropped 1" ] || fail "right.wav with the server stopped: $settled"
[ "$answer" = played ] && [ "$ms" -ge $((before + 350)) ] && [ "$ms" -le $((before + 800)) ] ||
  fail "right.wav went on after the server stopped: $before ms heard before, $ms ms in all"

exec {PLAYER[1]}>&-
wait "$PLAYER_PID"
code=$?
[ "$code" = 0 ] || fail "the player ended with code $code"
# ends_at_once [stopped]: a new player starts right.wav (1.40 s) and its input ends while the
# clip sounds, or, with "stopped", while the server is stopped and the player is waiting for
# it; the player ends at once, with code 0.
ends_at_once() {
  local in="$scratch/end.in" out="$scratch/end.out" when="while a clip sounded" to pid code
  [ "${1:-}" = stopped ] && when="while the server was stopped"
  rm -f "$in" "$out"
  mkfifo "$in"
  XDG_RUNTIME_DIR="$scratch" "$tool" - <"$in" >"$out" 2>>"$scratch/player.err" &
  pid=$!
  on_exit "kill -9 $pid 2>/dev/null"
  exec {to}>"$in"
  [ "${1:-}" = stopped ] && kill -STOP "$PULSE_PID"
  echo "start :/sounds/right.wav" >&"$to"
  local started=no sounding=no ended=no
  wait_until 40 grep -qx started "$out" && started=yes
  [ "${1:-}" = stopped ] || { wait_until 20 plays_to_server "$pid" && sounding=yes; }
  exec {to}>&-
  wait_until 10 eval '! kill -0 "$pid" 2>/dev/null' && ended=yes
  kill -CONT "$PULSE_PID"
  [ "$started" = yes ] || fail "the player did not start right.wav $when"
  [ "${1:-}" = stopped ] || [ "$sounding" = yes ] || fail "right.wav did not reach the server"
  [ "$ended" = yes ] || fail "the player did not end $when"
  wait "$pid"
  code=$?
  [ "$code" = 0 ] || fail "the player ended with code $code $when"
  echo "the player ended at once $when"
}
ends_at_once
ends_at_once stopped

# Silence is not an error: nothing is written for the plays that went unheard.
[ ! -s "$scratch/player.err" ] || fail "the player wrote: $(head -n 5 "$scratch/player.err")"
echo "sound heard as expected"
