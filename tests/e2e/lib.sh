# Shared steps of the end-to-end runs: a private Xvfb display, window manager, CUPS scheduler
# and PulseAudio server, each ended when the script ends.
fail() { echo "FAIL: $*" >&2; exit 1; }

# wait_until SECONDS COMMAND...: runs COMMAND every tenth of a second until it succeeds; returns
# 1 when SECONDS have passed first. The deadlines are generous, for a busy machine: a wait
# that is met ends at once.
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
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

start_xvfb() {
  local fifo; fifo=$(mktemp -u); mkfifo "$fifo"
  # -noreset: by default the server resets whenever its last client leaves, and a program
  # connecting meanwhile (while a wait loop's xdotool comes and goes) is turned away.
  Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  XVFB_PID=$!
  local n; read -r -t 30 n <"$fifo" || fail "Xvfb did not start"
  rm -f "$fifo"
  export DISPLAY=":$n"
  export QT_QPA_PLATFORM=xcb
  on_exit 'kill $XVFB_PID 2>/dev/null; [ -n "${APP_PID:-}" ] && kill $APP_PID 2>/dev/null; true'
}

program_ended() { ! kill -0 "$APP_PID" 2>/dev/null; }

# Waits up to SECONDS for the program started as APP_PID to end. Returns 1 while it still
# runs; otherwise sets EXIT_CODE to its exit code.
wait_program_end() {
  wait_until "$1" program_ended || return 1
  wait "$APP_PID"
  EXIT_CODE=$?
  APP_PID=
}

# Sets id to a shown window whose name matches the pattern; false when there is none.
shown_window() {
  id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
  [ -n "$id" ]
}

# Waits up to 30 seconds for a shown window whose name matches the pattern; prints its id.
wait_window() {
  local id
  wait_until 30 shown_window "$1" && echo "$id"
}

# Starts the program PROGRAM with a new temporary folder ($scratch, removed when the script
# ends) as its home, and waits until its main window is on the screen: sets APP_PID, and main
# to the main window's id. Input sent from then on reaches the program, in order.
start_program() {
  scratch=$(mktemp -d)
  on_exit "rm -rf '$scratch'"
  HOME="$scratch" XDG_RUNTIME_DIR="$scratch" "$1" &
  APP_PID=$!
  main=$(wait_window "练卷宝") || fail "the main window did not appear"
}

# The visible windows of the program APP_PID of the quiz's size (656 x 492: the launcher and
# the quiz window), newest last.
quiz_windows() {
  local id geometry
  for id in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null); do
    # A window that went in the meantime has no geometry.
    geometry=$(xdotool getwindowgeometry --shell "$id" 2>/dev/null) || continue
    grep -qx 'WIDTH=656' <<<"$geometry" && grep -qx 'HEIGHT=492' <<<"$geometry" && echo "$id"
  done
}
quiz_windows_are() { [ "$(quiz_windows | wc -l)" -eq "$1" ]; }
# Waits up to 30 seconds until N windows of the quiz's size are on the screen; else a
# screenshot of the screen is taken with the grab tool $grab into the folder $out, and the
# script fails.
wait_quiz_windows() {
  wait_until 30 quiz_windows_are "$1" && return 0
  "$grab" "$out/e2e-quiz-failed.png"
  fail "waited for $1 quiz windows, saw $(quiz_windows | wc -l)"
}

# A window manager (openbox, with its stock settings: click to focus, Alt+Tab) on the private
# display, ended by its process id when the script ends. Its home and settings folders are
# in a new temporary folder, so no user's settings reach it.
start_wm() {
  command -v openbox >/dev/null || fail "openbox is needed (package openbox)"
  WM_DIR=$(mktemp -d)
  HOME="$WM_DIR" XDG_CONFIG_HOME="$WM_DIR/config" XDG_CACHE_HOME="$WM_DIR/cache" \
      openbox --sm-disable >"$WM_DIR/openbox.log" 2>&1 &
  WM_PID=$!
  on_exit "kill $WM_PID 2>/dev/null; wait $WM_PID 2>/dev/null; rm -rf '$WM_DIR'"
  wait_until 30 wm_up_or_ended
  kill -0 "$WM_PID" 2>/dev/null || { cat "$WM_DIR/openbox.log" >&2; fail "openbox ended"; }
  wm_up || fail "openbox did not start"
}
wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wm_up_or_ended() { wm_up || ! kill -0 "$WM_PID" 2>/dev/null; }

# A private CUPS scheduler with a PDF queue, for printing tests: its own ServerRoot, ServerBin,
# spool and socket under a temporary folder, ended by its PID when the script ends. Clients
# reach it through CUPS_SERVER.
start_cupsd() {
  command -v cupsd >/dev/null && command -v lpadmin >/dev/null && command -v lpstat >/dev/null ||
    fail "cupsd, lpadmin and lpstat are needed (packages cups, cups-client)"
  CUPS_DIR=$(mktemp -d "${TMPDIR:-/tmp}/mathdrill-cups.XXXXXX") || fail "no temporary folder"
  chmod 755 "$CUPS_DIR"
  local d="$CUPS_DIR"
  mkdir -p "$d/conf/ppd" "$d/conf/ssl" "$d/bin/backend" "$d/cache" "$d/state" "$d/spool/tmp" "$d/log"
  for part in filter daemon cgi-bin notifier; do ln -s "/usr/lib/cups/$part" "$d/bin/$part"; done
  cat >"$d/conf/cupsd.conf" <<CONF
Listen $d/cups.sock
# Queues and jobs are saved at once, so that a scheduler killed and started again has them.
DirtyCleanInterval 0
Browsing No
WebInterface No
LogLevel info
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
  cat >"$d/conf/cups-files.conf" <<CONF
ServerRoot $d/conf
ServerBin $d/bin
CacheDir $d/cache
StateDir $d/state
RequestRoot $d/spool
TempDir $d/spool/tmp
AccessLog $d/log/access_log
ErrorLog $d/log/error_log
PageLog $d/log/page_log
FileDevice No
Sandboxing Relaxed
SystemGroup root
CONF
  # A backend that writes each job's document, as the queue got it, into the folder its device
  # URI names (job-N.pdf), and beside it the number of copies asked for (job-N.pdf.copies; on a
  # raw queue the backend makes the copies), the job's name (job-N.pdf.title) and its options
  # (job-N.pdf.options). Owned by root and private to it, so the scheduler runs it as root.
  cat >"$d/bin/backend/pdfdir" <<'BACKEND'
#!/bin/sh
if [ $# -eq 0 ]; then echo 'direct pdfdir "Unknown" "PDF folder"'; exit 0; fi
out="${DEVICE_URI#pdfdir:}/job-$1.pdf"
echo "$4" >"$out.copies"
echo "$3" >"$out.title"
echo "$5" >"$out.options"
if [ $# -ge 6 ]; then cat "$6" >"$out.part"; else cat >"$out.part"; fi && mv "$out.part" "$out"
BACKEND
  chmod 700 "$d/bin/backend/pdfdir"

  on_exit stop_cupsd
  export CUPS_SERVER="$d/cups.sock"
  run_cupsd
}

# Runs the scheduler of start_cupsd and waits until it answers.
run_cupsd() {
  local d="$CUPS_DIR"
  cupsd -f -c "$d/conf/cupsd.conf" -s "$d/conf/cups-files.conf" >>"$d/log/cupsd.out" 2>&1 &
  CUPSD_PID=$!
  wait_until 30 cupsd_up_or_ended
  cupsd_up && return 0
  fail "the private CUPS scheduler did not start as user $(id -un):
$(tail -n 5 "$d/log/cupsd.out" "$d/log/error_log" 2>/dev/null)"
}

# Starts the scheduler again, with its queues and jobs, after it died.
restart_cupsd() {
  { wait "$CUPSD_PID"; } 2>/dev/null
  rm -f "$CUPS_DIR/cups.sock"
  run_cupsd
}
cupsd_up() { lpstat -r 2>/dev/null | grep -q "is running"; }
cupsd_up_or_ended() { cupsd_up || ! kill -0 "$CUPSD_PID" 2>/dev/null; }

stop_cupsd() {
  [ -n "${CUPSD_PID:-}" ] || return 0
  kill -CONT "$CUPSD_PID" 2>/dev/null  # a test may have stopped it
  kill "$CUPSD_PID" 2>/dev/null
  for _ in $(seq 1 50); do kill -0 "$CUPSD_PID" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$CUPSD_PID" 2>/dev/null
  CUPSD_PID=
  rm -rf "$CUPS_DIR"
}

# Adds a raw queue NAME on the private scheduler whose jobs land in the folder DIR.
add_pdf_queue() {
  mkdir -p "$2"
  lpadmin -p "$1" -E -v "pdfdir:$2" -m raw 2>/dev/null || fail "could not add the queue $1"
  lpstat -p "$1" >/dev/null 2>&1 || fail "the queue $1 does not answer"
}

# Adds the queue NAME, writing each job as a PDF file into DIR, with a printer driver whose
# paper is US Letter by default: Qt's print dialog puts that paper and the driver's margins on
# the printer, and a sheet must still print on A4 with its own margins.
add_letter_queue() {
  local ppd=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd
  [ -r "$ppd" ] || fail "the driver $ppd is needed (package cups-filters)"
  mkdir -p "$2"
  lpadmin -p "$1" -E -v "pdfdir:$2" -P "$ppd" 2>/dev/null || fail "could not add the queue $1"
}

# Waits up to a minute until the queue NAME has no pending job and COUNT jobs have completed.
wait_jobs_completed() { wait_until 60 jobs_completed "$@"; }
jobs_completed() {
  [ -z "$(lpstat -o "$1" 2>/dev/null)" ] &&
    [ "$(lpstat -W completed -o "$1" 2>/dev/null | wc -l)" -ge "$2" ]
}

# A private PulseAudio server with one null sink ("null", its monitor "null.monitor"). Its
# runtime, state and home folders are in a new temporary folder, so runs side by side never
# meet; it works as root. Exports PULSE_SERVER for the programs started afterwards, and ends
# the server by its process id when the script ends. Started again after stop_pulse, it comes
# back in the same folder, at the same address.
pulse_dir() {
  [ -n "${PULSE_DIR:-}" ] && return 0
  PULSE_DIR=$(mktemp -d)
  chmod 700 "$PULSE_DIR"
  on_exit 'stop_pulse; rm -rf "$PULSE_DIR"'
  export PULSE_SERVER="unix:$PULSE_DIR/pulse/native"
  export PULSE_COOKIE="$PULSE_DIR/cookie"
}

start_pulse() {
  pulse_dir
  env -u DISPLAY -u PULSE_SERVER HOME="$PULSE_DIR" XDG_RUNTIME_DIR="$PULSE_DIR" \
      PULSE_RUNTIME_PATH="$PULSE_DIR/pulse" PULSE_STATE_PATH="$PULSE_DIR/state" \
      DBUS_SESSION_BUS_ADDRESS=disabled: \
      pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
      -L module-null-sink -L "module-native-protocol-unix auth-anonymous=1" \
      >>"$PULSE_DIR/server.log" 2>&1 &
  PULSE_PID=$!
  wait_until 30 pulse_up_or_ended
  kill -0 "$PULSE_PID" 2>/dev/null || { cat "$PULSE_DIR/server.log" >&2; fail "PulseAudio ended"; }
  pulse_up && return 0
  cat "$PULSE_DIR/server.log" >&2
  fail "PulseAudio did not answer"
}
pulse_up() { pactl info >/dev/null 2>&1; }
pulse_up_or_ended() { pulse_up || ! kill -0 "$PULSE_PID" 2>/dev/null; }

# Ends the server that start_pulse started, and waits until it has gone.
stop_pulse() {
  [ -n "${PULSE_PID:-}" ] || return 0
  kill "$PULSE_PID" 2>/dev/null
  wait "$PULSE_PID" 2>/dev/null
  PULSE_PID=
}

# Records what the null sink plays into FILE: raw 16-bit mono at 44100 Hz.
record_monitor() {
  parec -d null.monitor --raw --format=s16le --channels=1 --rate=44100 --latency-msec=20 \
      >"$1" 2>"$1.log" &
  RECORD_PID=$!
  on_exit "kill $RECORD_PID 2>/dev/null"
  # The recording stream is up once the server lists it.
  wait_until 30 recording_listed_or_ended
  recording_listed || fail "the recording did not start: $(cat "$1.log")"
  # The null sink renders ahead in blocks of up to 2 s while nothing asks for less, and the
  # recording's short latency holds only from its next block on: until then a new stream is
  # heard that late, as a sound card never plays it. A moment of silence played to its end
  # waits that block out.
  head -c 4410 /dev/zero | pacat --raw --format=s16le --rate=44100 --channels=1 ||
    fail "the null sink did not play"
}
recording_listed() { [ -n "$(pactl list short source-outputs 2>/dev/null)" ]; }
recording_listed_or_ended() { recording_listed || ! kill -0 "$RECORD_PID" 2>/dev/null; }

stop_recording() {
  kill "$RECORD_PID" 2>/dev/null
  wait "$RECORD_PID" 2>/dev/null
  true
}

# Milliseconds of sound in a recording of record_monitor, from its byte FROM on (0 when not
# given): the 10 ms stretches in which some sample stands clearly above silence.
heard_ms() {
  tail -c +$((${2:-0} + 1)) "$1" | od -An -v -t d2 -w2 | awk '
    { v = $1 < 0 ? -$1 : $1; w = int((NR - 1) / 441); if (v > 200) loud[w] = 1 }
    END { n = 0; for (w in loud) n++; print n * 10 }'
}

# True when the last quarter second of the recording FILE is silent.
quiet_for_a_moment() {
  local end; end=$(recorded_bytes "$1")
  [ "$end" -ge 22050 ] && [ "$(heard_ms "$1" $((end - 22050)))" = 0 ]
}
# True when the recording FILE holds MS milliseconds of sound from its byte FROM on.
heard_since() { [ "$(heard_ms "$1" "$2")" -ge "$3" ]; }

# Ends the recording of record_monitor in FILE once it holds MS more milliseconds of the sink's
# sound (44.1 kHz, 16-bit): the sink's own time, however late a busy machine runs the recorder.
stop_recording_after() {
  local until=$(($(recorded_bytes "$1") + $2 * 882 / 10))
  wait_until 30 recorded_past "$1" "$until" || fail "the recording of the sink stopped growing"
  stop_recording
}
recorded_past() { [ "$(recorded_bytes "$1")" -ge "$2" ]; }

# The length of the recording FILE in whole samples, as a byte offset.
recorded_bytes() {
  local bytes; bytes=$(stat -c %s "$1")
  echo $((bytes / 2 * 2))
}

# hear MS SECONDS COMMAND...: runs COMMAND while the null sink of start_pulse is recorded, and
# waits up to SECONDS until MS milliseconds of sound have been heard since COMMAND began. The
# recording first waits for a quarter second of silence, so that no earlier clip counts. Sets
# ms to what was heard since COMMAND began; returns 1 when it stayed short of MS.
hear() {
  local want="$1" seconds="$2" file="$PULSE_DIR/heard.raw" from
  shift 2
  record_monitor "$file"
  wait_until "$seconds" quiet_for_a_moment "$file"
  from=$(recorded_bytes "$file")
  "$@"
  wait_until "$seconds" heard_since "$file" "$from" "$want"
  stop_recording
  ms=$(heard_ms "$file" "$from")
  [ "$ms" -ge "$want" ]
}
