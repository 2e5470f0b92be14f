# Driving the real program's printing under Xvfb, shared by the printing runs: its windows,
# the print preview, Qt's print dialog and the message box. They use: $grab (the screenshot
# tool) and $out (the build folder) for a picture at a failure, $work/app.log (the program's
# output), $appname, $main with MX and MY (the main window and its corner), and set $preview
# with PX and PY, $dialog and $printed.

# Xvfb and a private CUPS scheduler with the queues of every printing run: sheetpdf (raw, the
# default, its documents in $work/queue) and usletter (a US Letter printer driver, in
# $work/letter). The program and its print dialog see only that scheduler, with sheetpdf as
# the default destination whatever the machine's own settings say. Sets $work and $appname.
start_print_run() {
  start_xvfb
  start_cupsd
  work="$CUPS_DIR/e2e"
  mkdir -p "$work/home" "$work/runtime" "$work/files"
  chmod 700 "$work/runtime"
  add_pdf_queue sheetpdf "$work/queue"
  lpadmin -d sheetpdf || fail "could not make sheetpdf the default queue"
  add_letter_queue usletter "$work/letter"
  export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" LPDEST=sheetpdf
  unset PRINTER
  appname=$(basename "$app")
  rm -f "$out/e2e-print-failure.png"
}

# Starts the program, asking the print server SERVER when one is given (CUPS_SERVER), and
# waits for its main window; sets APP_PID, main, and MX and MY, the window's corner.
start_main_window() {
  env ${1:+CUPS_SERVER="$1"} "$app" >"$work/app.log" 2>&1 &
  APP_PID=$!
  main=$(wait_shown '^练卷宝$' 30) || stop "the main window did not appear"
  eval "$(xdotool getwindowgeometry --shell "$main")"
  MX=$X; MY=$Y
}

# On failure: what was on screen, and what the program said.
stop() {
  "$grab" "$out/e2e-print-failure.png" 2>/dev/null &&
    echo "screen at the failure: $out/e2e-print-failure.png" >&2
  [ -s "$work/app.log" ] && { echo "--- program output" >&2; tail -n 20 "$work/app.log" >&2; }
  fail "$*"
}

# xdotool with a deadline: its --sync waits have none of their own.
xdo() { timeout 10 xdotool "$@" || stop "xdotool $* did not finish"; }

# Waits up to SECONDS for a shown window whose name matches the pattern; prints its id.
wait_shown() {
  local id
  for _ in $(seq 1 $(($2 * 10))); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    if [ "$1" != '^信息：$' ] && xdotool search --onlyvisible --name '^信息：$' >/dev/null 2>&1; then
      return 2
    fi
    sleep 0.1
  done
  return 1
}

# Waits until no shown window matches the pattern.
wait_gone() {
  for _ in $(seq 1 $(($2 * 10))); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

# Clicks at X, Y in the main window, raised above the preview first.
click_main() {
  xdo windowraise "$main"
  xdo mousemove --sync $((MX + $1)) $((MY + $2)) click 1
}

# Whether a shown window of the program has its top-left corner at X, Y on the screen.
window_at() {
  local w
  for w in $(xdotool search --onlyvisible --class "^$appname\$" 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$w" 2>/dev/null)" || continue
    [ "$X" = "$1" ] && [ "$Y" = "$2" ] && return 0
  done
  return 1
}
no_window_at() { ! window_at "$@"; }

# Types the counts into the page's boxes: the first box has the focus and its text selected,
# the Tab key moves on to the next box, whose text is selected in turn.
type_counts() {
  xdo windowfocus --sync "$main"
  local first=1
  for c in "$@"; do
    [ $first = 1 ] || xdo key Tab
    first=0
    xdo type --delay 30 "$c"
  done
}

# Waits for the preview after a print command: one window, the same all along.
await_preview() {
  local id
  id=$(wait_shown '^打印预览$' 30)
  case $? in
    0) ;;
    2) stop "a message came up instead of the preview: the counts were refused" ;;
    *) stop "the preview window \"打印预览\" did not appear" ;;
  esac
  local all; all=$(xdotool search --name '^打印预览$' | wc -l)
  [ "$all" = 1 ] || stop "$all preview windows are open, not one"
  if [ -n "${preview:-}" ] && [ "$id" != "$preview" ]; then
    stop "a second preview window opened instead of the open one coming forward"
  fi
  preview=$id
  eval "$(xdotool getwindowgeometry --shell "$preview")"
  PX=$X; PY=$Y
  sleep 1  # let it paint before the picture
  "$grab" "$out/e2e-preview-$1.png" || stop "no screenshot"
}

# Presses the preview's "打印".
press_print() {
  xdo windowraise "$preview"
  xdo mousemove --sync $((PX + 50)) $((PY + 20)) click 1
}

# Presses the preview's "打印" and waits for Qt's print dialog; leaves the keyboard with it.
open_print_dialog() {
  press_print
  await_print_dialog 20
}

# Waits up to SECONDS for Qt's print dialog; sets DIALOG and leaves the keyboard with it.
await_print_dialog() {
  dialog=$(wait_shown '^打印$' "$1") || stop "the print dialog \"打印\" did not open"
  eval "$(xdotool getwindowgeometry --shell "$dialog")"
  xdo mousemove --sync $((X + 20)) $((Y + HEIGHT / 2))
  xdo windowfocus --sync "$dialog"
  sleep 0.3
}

finish_print_dialog() {
  wait_gone '^打印$' 20 || stop "the print dialog did not close"
  sleep 0.3
  if xdotool search --onlyvisible --name '^信息：$' >/dev/null 2>&1; then
    stop "printing reported a failure"
  fi
}

# Waits for the message box "信息：" that a failed print brings up, and closes it.
dismiss_message() {
  local box
  box=$(wait_shown '^信息：$' "$1") || stop "$2"
  eval "$(xdotool getwindowgeometry --shell "$box")"
  xdo mousemove --sync $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
  xdo windowfocus --sync "$box"
  xdo key Return
  wait_gone '^信息：$' 10 || stop "the message box did not close"
}

# Waits until job COUNT of QUEUE has completed and its document is in DIR; PRINTED is it.
await_job() {
  local name="$1" dir="$2" count="$3"
  wait_jobs_completed "$name" "$count" ||
    stop "job $count of $name did not complete: $(lpstat -o "$name"; tail -n 5 "$CUPS_DIR/log/error_log")"
  wait_until 30 pdf_count_is "$dir" "$count"
  printed=$(ls -t "$dir"/job-*.pdf 2>/dev/null | head -n 1)
  pdf_count_is "$dir" "$count" && [ -s "$printed" ] ||
    stop "the queue $name kept no document for job $count: $(ls "$dir")"
}

# Chooses "Print to File (PDF)", the last entry of the open dialog's list, types the file name
# PATH into its field and prints.
choose_file() {
  xdo key alt+n End alt+f ctrl+a
  xdo type --delay 10 "$1"
  # For a name that exists, Qt offers to complete it in a list, which takes the first Return.
  # Once the program has answered a request for its X selection, it has handled the keys sent
  # before, and the list is shown or not.
  timeout 10 xclip -o -selection primary >/dev/null 2>&1
  popup_shown && xdo key Return
  xdo key Return
}

# Whether a pop-up window of the program (a list, a menu) is shown.
popup_shown() {
  local w
  for w in $(xdotool search --onlyvisible --class "^$appname\$" 2>/dev/null); do
    xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes' && return 0
  done
  return 1
}

# Opens the print dialog and prints to the PDF file PATH.
send_to_file() {
  open_print_dialog
  choose_file "$1"
}

# Prints the sheet in the preview to the PDF file NAME in the files folder; PRINTED is the file.
# With "open", the print dialog is open already.
print_to_file() {
  local file="$work/files/$1"
  if [ "${2:-}" = open ]; then choose_file "$file"; else send_to_file "$file"; fi
  finish_print_dialog
  wait_until 30 pdf_readable "$file" || stop "no PDF file $file"
  printed=$file
}

# Whether the folder DIR holds COUNT PDF files.
pdf_count_is() { [ "$(ls "$1" | grep -c '\.pdf$')" = "$2" ]; }
# Whether FILE reads as a PDF file.
pdf_readable() { pdfinfo "$1" >/dev/null 2>&1; }
