# Shared steps of the end-to-end runs: a private Xvfb display, ended when the script ends.
fail() { echo "FAIL: $*" >&2; exit 1; }

start_xvfb() {
  local fifo; fifo=$(mktemp -u); mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  XVFB_PID=$!
  local n; read -r -t 20 n <"$fifo" || fail "Xvfb did not start"
  rm -f "$fifo"
  export DISPLAY=":$n"
  export QT_QPA_PLATFORM=xcb
  on_exit 'kill $XVFB_PID 2>/dev/null; [ -n "${APP_PID:-}" ] && kill $APP_PID 2>/dev/null; true'
}

# Waits for a window with that name; prints its id.
wait_window() {
  local id
  for _ in $(seq 1 100); do
    id=$(xdotool search --name "$1" 2>/dev/null | head -n 1) && [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Runs a command when the script ends, after those registered before it.
on_exit() {
  local command="$1" previous
  previous=$(trap -p EXIT)
  if [ -n "$previous" ]; then
    eval "set -- $previous"   # trap -- 'commands' EXIT
    trap "$3; $command" EXIT
  else
    trap "$command" EXIT
  fi
}

# A private PulseAudio server with one null sink ("null", its monitor "null.monitor"). Its
# runtime, state and home folders are in a new temporary folder, so runs side by side never
# meet; it works as root. Exports PULSE_SERVER for the programs started afterwards, and ends
# the server by its process id when the script ends.
start_pulse() {
  PULSE_DIR=$(mktemp -d)
  chmod 700 "$PULSE_DIR"
  env -u DISPLAY -u PULSE_SERVER HOME="$PULSE_DIR" XDG_RUNTIME_DIR="$PULSE_DIR" \
      PULSE_RUNTIME_PATH="$PULSE_DIR/pulse" PULSE_STATE_PATH="$PULSE_DIR/state" \
      DBUS_SESSION_BUS_ADDRESS=disabled: \
      pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
      -L module-null-sink -L "module-native-protocol-unix auth-anonymous=1" \
      >"$PULSE_DIR/server.log" 2>&1 &
  PULSE_PID=$!
  on_exit "kill $PULSE_PID 2>/dev/null; wait $PULSE_PID 2>/dev/null; rm -rf '$PULSE_DIR'"
  export PULSE_SERVER="unix:$PULSE_DIR/pulse/native"
  export PULSE_COOKIE="$PULSE_DIR/cookie"
  for _ in $(seq 1 100); do
    pactl info >/dev/null 2>&1 && return 0
    kill -0 "$PULSE_PID" 2>/dev/null || { cat "$PULSE_DIR/server.log" >&2; fail "PulseAudio ended"; }
    sleep 0.1
  done
  cat "$PULSE_DIR/server.log" >&2
  fail "PulseAudio did not answer"
}

# Records what the null sink plays into FILE: raw 16-bit mono at 44100 Hz.
record_monitor() {
  parec -d null.monitor --raw --format=s16le --channels=1 --rate=44100 --latency-msec=20 >"$1" &
  RECORD_PID=$!
  on_exit "kill $RECORD_PID 2>/dev/null"
  # The recording stream is up once the server lists it.
  for _ in $(seq 1 100); do
    [ -n "$(pactl list short source-outputs 2>/dev/null)" ] && return 0
    sleep 0.05
  done
  fail "the recording did not start"
}

stop_recording() {
  kill "$RECORD_PID" 2>/dev/null
  wait "$RECORD_PID" 2>/dev/null
  true
}

# Milliseconds of sound in a recording of record_monitor: the 10 ms stretches in which some
# sample stands clearly above silence.
heard_ms() {
  od -An -v -t d2 -w2 "$1" | awk '
    { v = $1 < 0 ? -$1 : $1; w = int((NR - 1) / 441); if (v > 200) loud[w] = 1 }
    END { n = 0; for (w in loud) n++; print n * 10 }'
}
