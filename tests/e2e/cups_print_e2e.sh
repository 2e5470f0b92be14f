#!/usr/bin/env bash
# Printing a sheet through a real CUPS queue: a private scheduler with a queue whose backend
# keeps each job's PDF, reached as the program reaches it (print_sheet hands the job over as the
# preview does). The job completes under the sheet's title line, on A4, and its document holds
# the questions in sheet order; a queue that refuses jobs, or no such queue, makes the print
# fail with the scheduler's reason, not pass. A scheduler that stops (or dies) while the job is
# handed over costs a report within the job's deadline, and the job never prints later: held
# from the start, it is cancelled once the scheduler answers again.
set -uo pipefail
tool="$1"; proxy_tool="$2"
. "$(dirname "$0")/lib.sh"
command -v pdftotext >/dev/null || fail "pdftotext is needed (package poppler-utils)"
start_cupsd
out="$CUPS_DIR/out"
add_pdf_queue sheetpdf "$out"
export QT_QPA_PLATFORM=offscreen
documents() { ls "$out" | grep -c '\.pdf$'; }

said=$("$tool" sheetpdf) || fail "printing did not succeed: $said"
wait_jobs_completed sheetpdf 1 || fail "the job did not complete: $(lpstat -o sheetpdf; tail -n 5 "$CUPS_DIR/log/error_log")"
jobs=("$out"/job-*.pdf)
[ ${#jobs[@]} = 1 ] && [ -s "${jobs[0]}" ] || fail "no document from the queue: ${jobs[*]}"
text=$(pdftotext -layout "${jobs[0]}" -) || fail "the document is no PDF"
echo "$text"
lines=$(grep -v '^[[:space:]]*$' <<<"$text" | sed -E 's/[[:space:]]+/ /g; s/^ //; s/ $//')
[ "$(sed -n 1p <<<"$lines")" = "口 算 题" ] || fail "no title first"
for i in $(seq 1 15); do
  want="$i ＋ 1 ＝ $((i + 15)) ＋ 1 ＝"
  [ "$(sed -n "$((i + 3))p" <<<"$lines")" = "$want" ] || fail "line $((i + 3)) is not \"$want\""
done
pdfinfo "${jobs[0]}" | grep -Eq 'Page size: +595(\.[0-9]+)? x 842(\.[0-9]+)? pts \(A4\)' || fail "not A4"
[ "$(cat "${jobs[0]}.title")" = "口 算 题" ] || fail "the job's name is \"$(cat "${jobs[0]}.title")\", not the sheet's title"
grep -qw 'media=A4' "${jobs[0]}.options" || fail "the job's paper is not A4: $(cat "${jobs[0]}.options")"

cupsreject sheetpdf || fail "could not make the queue refuse jobs"
said=$("$tool" sheetpdf); code=$?
echo "$said"
[ "$code" = 3 ] || fail "a refused job gave exit code $code: $said"
grep -q "not accepting" <<<"$said" || fail "the scheduler's reason is missing: $said"
cupsaccept sheetpdf || fail "could not make the queue take jobs again"
said=$("$tool" no-such-queue); code=$?
echo "$said"
[ "$code" = 3 ] && grep -q "does not exist" <<<"$said" || fail "an unknown queue was not refused: $said"
[ "$(documents)" = 1 ] || fail "a refused job still reached the queue"

# The go-between that stops or kills the scheduler just before a chosen request reaches it.
trigger="$CUPS_DIR/trigger"
start_proxy() {
  "$proxy_tool" "$CUPS_DIR/cups.sock" "$trigger" >"$CUPS_DIR/proxy.port" &
  PROXY_PID=$!
  on_exit 'kill $PROXY_PID 2>/dev/null'
  wait_until 30 test -s "$CUPS_DIR/proxy.port" || fail "the go-between did not start"
}
start_proxy

# Prints through the go-between with SIGNAL sent at OPERATION (5 Create-Job, 6 Send-Document);
# the tool stays on afterwards, so that its cancel can land. Sets SAID, and TOOL_PID.
print_stalled() {
  echo "$1 $2 $CUPSD_PID" >"$trigger"
  rm -f "$CUPS_DIR/said"
  CUPS_SERVER="127.0.0.1:$(cat "$CUPS_DIR/proxy.port")" "$tool" sheetpdf --stay >"$CUPS_DIR/said" &
  TOOL_PID=$!
  on_exit 'kill $TOOL_PID 2>/dev/null'
  # The job's deadline is 15 s.
  wait_until 60 test -s "$CUPS_DIR/said"
  SAID=$(cat "$CUPS_DIR/said")
  [ -e "$trigger" ] && fail "the go-between saw no request $2"
  echo "stopped at $2: $SAID"
}

# Waits until the scheduler lists job NUMBER among those it has finished with (printed,
# cancelled or aborted).
wait_job_finished() { wait_until 30 job_finished "$1"; }
job_finished() { lpstat -W completed -o sheetpdf 2>/dev/null | grep -q "^sheetpdf-$1 "; }

# Stopped as the job is created: no job number came back. Running again, the scheduler drops
# the request of the connection that is gone: the next print is the only job it has.
print_stalled STOP 5
[ "$SAID" = "no answer" ] || fail "a scheduler stopped at Create-Job gave \"$SAID\""
kill -CONT "$CUPSD_PID"
kill "$TOOL_PID"
said=$("$tool" sheetpdf) || fail "printing after the stop did not succeed: $said"
wait_jobs_completed sheetpdf 2 || fail "the print after the stop did not complete"
[ -z "$(lpstat -W not-completed -o sheetpdf)" ] && [ "$(documents)" = 2 ] ||
  fail "a job from the stopped Create-Job is left: $(lpstat -W all -l -o sheetpdf)"

# Stopped as the document is sent: the job is cancelled once the scheduler runs again.
print_stalled STOP 6
[ "$SAID" = "no answer" ] || fail "a scheduler stopped at Send-Document gave \"$SAID\""
kill -CONT "$CUPSD_PID"
wait_job_finished 3 || fail "job 3 was not cancelled: $(lpstat -W all -l -o sheetpdf)"
grep -q '\[Job 3\] Canceled' "$CUPS_DIR/log/error_log" || fail "job 3 was not cancelled"
[ "$(documents)" = 2 ] || fail "the job handed over to a stopped scheduler printed: $(ls "$out")"
kill "$TOOL_PID"

# Killed as the document is sent: the print server went away. Started again, the scheduler
# has no job that may print: what it kept of the jobs handed over is held (it may have lost a
# cancel with its life, and not have saved the newest job at all).
print_stalled KILL 6
[ "$SAID" = "lost" ] || fail "a scheduler killed at Send-Document gave \"$SAID\""
restart_cupsd
left=$(lpstat -W not-completed -l -o sheetpdf)
[ "$(grep -c 'Alerts:' <<<"$left")" = "$(grep -c 'job-hold-until-specified' <<<"$left")" ] &&
  [ "$(documents)" = 2 ] || fail "a job handed over to a dying scheduler may print: $left"
kill "$TOOL_PID"
echo "ok"
