#!/usr/bin/env bash
# Printing from the real program when things go wrong, as a teacher meets it, against a private
# CUPS scheduler reached through a go-between that can stop (or kill) it just before a chosen
# request: stopped before "打印", while the print dialog is open, and while a job is handed over;
# killed while a job is handed over; the program left while a job is handed over; and, in a
# second run, a print server address that takes no connection. Besides: PDF files on a full
# disk, a FIFO and a device node chosen as the file, a link followed, and the print dialog's
# choices kept for the sheet (the PDF file, the options of its 属性 dialog, paper and
# orientation chosen there). All along the program must answer the desktop: it holds the X
# selection (a count it shows, selected), and a request for it is answered within seconds.
set -uo pipefail
app="$1"; grab="$2"; proxy_tool="$3"; out="$4"
. "$(dirname "$0")/lib.sh"
for tool in xdotool xclip xwininfo pdftotext pdfinfo; do
  command -v "$tool" >/dev/null || fail "$tool is needed (packages xdotool, xclip, x11-utils, poppler-utils)"
done
. "$(dirname "$0")/print_lib.sh"
start_print_run

trigger="$CUPS_DIR/trigger"
"$proxy_tool" "$CUPS_DIR/cups.sock" "$trigger" >"$CUPS_DIR/proxy.port" &
PROXY_PID=$!
on_exit 'kill $PROXY_PID 2>/dev/null'
wait_until 30 test -s "$CUPS_DIR/proxy.port" || fail "the go-between did not start"

# The next request of the IPP operation OPERATION (6: Send-Document) stops (STOP) or kills
# (KILL) the scheduler just before it reaches it.
arm() { echo "$1 $2 $CUPSD_PID" >"$trigger"; }
# Waits until the armed request has passed.
await_trigger() {
  wait_until 30 test ! -e "$trigger" || stop "no request $1 reached the scheduler"
}

# Whether the program answers the desktop: the X selection it holds is asked for and given
# within 10 s (it would take minutes from a program that waits on the print server).
expect_answering() {
  timeout 10 xclip -o -selection primary >/dev/null 2>&1 ||
    stop "the program did not answer the desktop within 10 s $1"
}

# The print dialog's list: its entry by the first letter of a queue, or the PDF file.
choose_queue() { xdo key alt+n; xdo type "${1:0:1}"; }

# Answers yes to Qt's question whether to overwrite an existing file.
confirm_overwrite() {
  local box
  for _ in $(seq 1 100); do
    box=$(xdotool search --onlyvisible --name '^打印$' 2>/dev/null | grep -vx "$dialog" | head -n 1)
    [ -n "$box" ] && break
    sleep 0.1
  done
  [ -n "$box" ] || stop "no question whether to overwrite the file"
  xdo windowfocus --sync "$box"
  xdo key alt+y
}

# Documents in the queue's folder.
documents() { ls "$1" | grep -c '\.pdf$'; }

# A whole PDF file of one blank page, a few hundred bytes: FILE.
blank_pdf() {
  local objects=("<</Type/Catalog/Pages 2 0 R>>" "<</Type/Pages/Kids[3 0 R]/Count 1>>"
                 "<</Type/Page/Parent 2 0 R/MediaBox[0 0 595 842]>>")
  local body="%PDF-1.4"$'\n' offsets=() i
  for i in 0 1 2; do
    offsets+=("${#body}")
    body+="$((i + 1)) 0 obj${objects[$i]}endobj"$'\n'
  done
  local xref=${#body}
  body+="xref"$'\n'"0 4"$'\n'"0000000000 65535 f "$'\n'
  for i in 0 1 2; do body+=$(printf '%010d 00000 n \n' "${offsets[$i]}")$'\n'; done
  body+="trailer<</Size 4/Root 1 0 R>>"$'\n'"startxref"$'\n'"$xref"$'\n'"%%EOF"$'\n'
  printf '%s' "$body" >"$1"
  pdfinfo "$1" >/dev/null 2>&1 || fail "could not make a blank PDF"
}

# Starts the program with the print server at SERVER and waits for its main window; types
# counts on the 加减 page and selects the last one, so that the program holds the X selection.
start_app() {
  start_main_window "$1"
  click_main 40 116
  type_counts 3 3 3 3 3 3 3 3 3 3
  xdo key shift+Home
  [ "$(timeout 10 xclip -o -selection primary)" = 3 ] || stop "the program holds no X selection"
  preview=
  click_main 260 54
  await_preview "$2"
}

start_app "127.0.0.1:$(cat "$CUPS_DIR/proxy.port")" faults

# The scheduler stopped before "打印": the print dialog comes within seconds, offering the PDF
# file only, which prints.
kill -STOP "$CUPSD_PID"
press_print
expect_answering "while it asks a stopped print server"
await_print_dialog 20
expect_answering "with the print dialog open"
print_to_file stopped.pdf open
pdftotext "$printed" - | grep -q "口 算 题" || stop "the PDF printed beside a stopped server is wrong"
kill -CONT "$CUPSD_PID"

# 属性: two pages per sheet, kept for the next print of the same sheet; the job's name is the
# sheet's title line.
open_print_dialog
choose_queue sheetpdf
xdo key alt+r
props=$(wait_shown '^打印机属性$' 10) || stop "the 属性 dialog did not open"
eval "$(xdotool getwindowgeometry --shell "$props")"
xdo mousemove --sync $((X + 167)) $((Y + 419)) click 1   # pages per sheet
xdo key Down Return
xdo mousemove --sync $((X + 275)) $((Y + 559)) click 1   # OK
wait_gone '^打印机属性$' 10 || stop "the 属性 dialog did not close"
xdo windowfocus --sync "$dialog"
xdo key Return
finish_print_dialog
await_job sheetpdf "$work/queue" 1
[ "$(cat "$printed.title")" = "口 算 题" ] || stop "the job's name is \"$(cat "$printed.title")\""
grep -qw 'number-up=2' "$printed.options" || stop "two pages per sheet did not reach the job: $(cat "$printed.options")"
open_print_dialog
xdo key Return
finish_print_dialog
await_job sheetpdf "$work/queue" 2
grep -qw 'number-up=2' "$printed.options" ||
  stop "two pages per sheet were not kept for the second print: $(cat "$printed.options")"

# The PDF file chosen is offered again: pressing "打印(P)" twice gives two PDF files, no paper.
print_to_file kept.pdf
rm "$work/files/kept.pdf"
open_print_dialog
xdo key Return
finish_print_dialog
pdfinfo "$work/files/kept.pdf" >/dev/null 2>&1 || stop "the second print did not go to the PDF file"
[ "$(documents "$work/queue")" = 2 ] || stop "the second print went to the printer"

# The queue with a driver for US Letter: 属性 shows the sheet's A4 (confirmed, it stays the
# sheet's paper), and landscape chosen there is honoured: the sheet goes to the queue as two
# landscape pages on A4, as the preview then shows it.
open_print_dialog
choose_queue usletter
xdo key alt+r
props=$(wait_shown '^打印机属性$' 10) || stop "the 属性 dialog did not open"
eval "$(xdotool getwindowgeometry --shell "$props")"
"$grab" "$out/e2e-print-properties.png"
xdo mousemove --sync $((X + 39)) $((Y + 228)) click 1   # landscape
xdo mousemove --sync $((X + 275)) $((Y + 559)) click 1   # OK
wait_gone '^打印机属性$' 10 || stop "the 属性 dialog did not close"
xdo windowfocus --sync "$dialog"
xdo key Return
finish_print_dialog
await_job usletter "$work/letter" 1
grep -qw 'media=A4' "$printed.options" || stop "the job's paper is not A4: $(cat "$printed.options")"
pdfinfo "$printed" | grep -Eq 'Pages: +2' ||
  stop "landscape chosen under 属性 did not print (one page is portrait): $(pdfinfo "$printed")"

# Stopped while the print dialog is open: "打印(P)" gives up within seconds with a message, and
# nothing prints.
open_print_dialog
kill -STOP "$CUPSD_PID"
xdo key Return
expect_answering "while its print dialog asks a stopped print server"
dismiss_message 20 "no message for a print server that stopped while the dialog was open"
expect_answering "after the message"
kill -CONT "$CUPSD_PID"
[ -z "$(lpstat -W not-completed -o usletter)" ] && [ "$(documents "$work/letter")" = 1 ] ||
  stop "a print to a stopped print server went on"

# Stopped while the job is handed over: the program answers meanwhile, and within the job's
# deadline it says that nothing was printed; the job, held, is cancelled once the scheduler
# runs again, and never prints.
arm STOP 6
open_print_dialog
xdo key Return
wait_gone '^打印$' 20 || stop "the print dialog did not close"
await_trigger Send-Document
expect_answering "while it hands a job to a stopped print server"
dismiss_message 40 "no message for a job handed to a stopped print server"
kill -CONT "$CUPSD_PID"
no_pending_job() { [ -z "$(lpstat -W not-completed -o "$1")" ]; }
wait_until 30 no_pending_job usletter || stop "the stalled job was not cancelled"
grep -q 'Canceled by' "$CUPS_DIR/log/error_log" || stop "the stalled job was not cancelled"
[ "$(documents "$work/letter")" = 1 ] || stop "the stalled job printed"

# PDF files that must not be destroyed. An existing whole file on a full disk (a small tmpfs
# with 8 KiB left) stays byte for byte.
full=$(mktemp -d) || stop "no temporary folder"
if mount -t tmpfs -o size=256k tmpfs "$full" 2>/dev/null; then
  on_exit "umount '$full' 2>/dev/null; rmdir '$full'"
  blank_pdf "$full/old.pdf"
  cp "$full/old.pdf" "$work/old.pdf"
  head -c $(( $(df -B1 --output=avail "$full" | tail -n 1) - 8192 )) /dev/zero >"$full/filler"
  send_to_file "$full/old.pdf"
  confirm_overwrite
  dismiss_message 20 "no message for a PDF file on a full disk"
  cmp -s "$full/old.pdf" "$work/old.pdf" || stop "the old PDF file on the full disk was changed"
  [ "$(ls -A "$full" | sort | tr '\n' ' ')" = "filler old.pdf " ] ||
    stop "the full disk holds more than before: $(ls -A "$full")"
  umount "$full"
else
  echo "SKIP: a tmpfs cannot be mounted here (root needed); no print to a full disk"
fi

# A FIFO and a device node chosen as the file: turned away in the dialog before anything opens
# them, and left as they were.
mkfifo "$work/files/fifo.pdf"
mknod "$work/files/null.pdf" c 1 3 2>/dev/null || echo "SKIP: no device node (root needed)"
for name in fifo.pdf null.pdf; do
  [ -e "$work/files/$name" ] || continue
  send_to_file "$work/files/$name"
  dismiss_message 20 "no message for $name"
  wait_shown '^打印$' 5 >/dev/null || stop "the print dialog closed after $name was turned away"
  expect_answering "after $name was chosen as the file"
  xdo windowfocus --sync "$dialog"
  xdo key Escape
  wait_gone '^打印$' 10 || stop "the print dialog did not close"
done
[ -p "$work/files/fifo.pdf" ] || stop "the FIFO is gone"
[ ! -e "$work/files/null.pdf" ] || [ -c "$work/files/null.pdf" ] || stop "the device node is gone"

# A link is followed: the file it names gets the sheet, and the link stays.
blank_pdf "$work/files/real.pdf"
ln -s real.pdf "$work/files/link.pdf"
send_to_file "$work/files/link.pdf"
confirm_overwrite
finish_print_dialog
[ -L "$work/files/link.pdf" ] || stop "the link was replaced"
pdftotext "$work/files/real.pdf" - | grep -q "口 算 题" || stop "the linked file did not get the sheet"

# Killed while the job is handed over: the print server stopped answering.
arm KILL 6
open_print_dialog
choose_queue sheetpdf
xdo key Return
wait_gone '^打印$' 20 || stop "the print dialog did not close"
await_trigger Send-Document
dismiss_message 40 "no message for a print server that died"
restart_cupsd

# Leaving the program while a job is handed over to a stopped scheduler: it ends at once, with
# exit code 0, and the job never prints.
arm STOP 6
open_print_dialog
xdo key Return
wait_gone '^打印$' 20 || stop "the print dialog did not close"
await_trigger Send-Document
click_main 315 12
wait_program_end 10 || stop "the program did not end while a job was handed over"
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after leaving during a hand-over"
kill -CONT "$CUPSD_PID"
left=$(lpstat -W not-completed -l -o sheetpdf)
[ "$(grep -c 'Alerts:' <<<"$left")" = "$(grep -c 'job-hold-until-specified' <<<"$left")" ] ||
  stop "a job left behind may print: $left"

# An address that takes no connection (its listen queue full): the print dialog comes within
# seconds, offering the PDF file only, which prints; the program answers all along.
"$proxy_tool" --full-queue >"$CUPS_DIR/full.port" &
FULL_PID=$!
on_exit 'kill $FULL_PID 2>/dev/null'
wait_until 30 test -s "$CUPS_DIR/full.port" || fail "the listener with a full queue did not start"
start_app "127.0.0.1:$(cat "$CUPS_DIR/full.port")" unreachable
press_print
expect_answering "while it asks a print server that takes no connection"
await_print_dialog 20
print_to_file unreachable.pdf open
pdftotext "$printed" - | grep -q "口 算 题" || stop "the PDF printed without a server is wrong"
click_main 315 12
wait_program_end 10 || stop "the close button did not end the program"
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE"
echo "ok"
