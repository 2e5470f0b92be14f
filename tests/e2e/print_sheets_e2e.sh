#!/usr/bin/env bash
# Every kind of sheet printed from the real program, as a teacher prints it: choose the page by
# its tab or the page menu, type the counts, press the quick-print button or the 生成 menu's
# "打印(&P)", and in the print preview press "打印" and print through Qt's print dialog: to the
# queues of a private CUPS scheduler (a raw one, the default, and one with a US Letter printer
# driver), picked in the dialog's list of printers, and to a PDF file ("Print to File (PDF)" and
# a typed file name). sheet_pdf_check reads each printed page back. The preview stays open all
# along: each new sheet comes up in the one preview window and prints as the new sheet.
# Pictures of the printed pages and of the preview land in the build folder.
set -uo pipefail
app="$1"; grab="$2"; check="$3"; out="$4"
. "$(dirname "$0")/lib.sh"
for tool in xdotool pdftotext pdfinfo pdfimages pdftoppm pdffonts; do
  command -v "$tool" >/dev/null || fail "$tool is needed (packages xdotool, poppler-utils)"
done
start_xvfb
start_cupsd
work="$CUPS_DIR/e2e"
queue="$work/queue"
mkdir -p "$work/home" "$work/runtime" "$work/files"
chmod 700 "$work/runtime"
add_pdf_queue sheetpdf "$queue"
lpadmin -d sheetpdf || fail "could not make sheetpdf the default queue"
# A queue with a printer driver whose paper is US Letter by default: Qt's print dialog puts
# that paper and the driver's margins on the printer, and the sheet must still print on A4
# with its own margins.
ppd=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd
[ -r "$ppd" ] || fail "the driver $ppd is needed (package cups-filters)"
mkdir -p "$work/letter"
lpadmin -p usletter -E -v "pdfdir:$work/letter" -P "$ppd" 2>/dev/null ||
  fail "could not add the queue usletter"
# The program and its print dialog see only the private scheduler, with sheetpdf as the
# default destination whatever the machine's own settings say.
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" LPDEST=sheetpdf
unset PRINTER
appname=$(basename "$app")
rm -f "$out/e2e-print-failure.png"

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

# Opens a menu of the main window from its image button (left, top, 22 high) and picks the
# item by its accelerator letter. The menu opens at the button's bottom-left corner.
menu_pick() {
  local x=$((MX + $1)) y=$((MY + $2 + 22))
  click_main $(($1 + 30)) $(($2 + 11))
  for _ in $(seq 1 100); do window_at $x $y && break; sleep 0.1; done
  window_at $x $y || stop "no menu opened at $x, $y under the button at ($1, $2)"
  xdo key "$3"
  for _ in $(seq 1 100); do window_at $x $y || break; sleep 0.1; done
  window_at $x $y && stop "the menu did not close after \"$3\""
}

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

# Presses the preview's "打印" and waits for Qt's print dialog; leaves the keyboard with it.
open_print_dialog() {
  xdo windowraise "$preview"
  xdo mousemove --sync $((PX + 50)) $((PY + 20)) click 1
  dialog=$(wait_shown '^打印$' 20) || stop "the print dialog \"打印\" did not open"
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

# Prints the sheet in the preview to QUEUE (its folder DIR), chosen in the dialog's list of
# printers by typing its first letter; PRINTED is the document the queue received.
print_to_queue() {
  local name="$1" dir="$2"
  local count=$(($(ls "$dir" | grep -c '\.pdf$') + 1))
  open_print_dialog
  xdo key alt+n
  xdo type "${name:0:1}"
  xdo key Return
  finish_print_dialog
  wait_jobs_completed "$name" "$count" ||
    stop "job $count of $name did not complete: $(lpstat -o "$name"; tail -n 5 "$CUPS_DIR/log/error_log")"
  for _ in $(seq 1 50); do [ "$(ls "$dir" | grep -c '\.pdf$')" = "$count" ] && break; sleep 0.1; done
  printed=$(ls -t "$dir"/job-*.pdf 2>/dev/null | head -n 1)
  [ "$(ls "$dir" | grep -c '\.pdf$')" = "$count" ] && [ -s "$printed" ] ||
    stop "the queue $name kept no document for job $count: $(ls "$dir")"
}

# Prints the sheet in the preview to the PDF file NAME through "Print to File (PDF)", the last
# entry of the dialog's list, and the file name typed into its field; PRINTED is the file.
print_to_file() {
  local file="$work/files/$1"
  open_print_dialog
  xdo key alt+n End alt+f ctrl+a
  xdo type --delay 10 "$file"
  xdo key Return
  finish_print_dialog
  for _ in $(seq 1 100); do pdfinfo "$file" >/dev/null 2>&1 && break; sleep 0.1; done
  pdfinfo "$file" >/dev/null 2>&1 || stop "no PDF file $file"
  printed=$file
}

# Checks a printed sheet; keeps its questions in QUESTIONS and a picture of it in the build
# folder.
check_sheet() {
  local kind="$1" file="$2"
  shift 2
  questions=$("$check" "$kind" "$file" "$@") || stop "the printed $kind sheet is wrong ($file)"
  pdftoppm -png -r 100 -singlefile "$file" "$out/e2e-sheet-$kind" ||
    stop "could not make a picture of $file"
  echo "$kind: $file checked; $out/e2e-sheet-$kind.png, $out/e2e-preview-$kind.png"
}

"$app" >"$work/app.log" 2>&1 &
APP_PID=$!
main=$(wait_shown '^练卷宝$' 30) || stop "the main window did not appear"
eval "$(xdotool getwindowgeometry --shell "$main")"
MX=$X; MY=$Y

# Addition and subtraction: the 加减 tab, three of each of the ten sub-kinds, the quick-print
# button (249, 43). Sub-kind 1 makes two additions and a subtraction of three, sub-kind 3 two
# of shape a ＋ b － c and one of a － b ＋ c.
click_main 40 116
type_counts 3 3 3 3 3 3 3 3 3 3
click_main 260 54
await_preview addsub
print_to_queue sheetpdf "$queue"
check_sheet addsub "$printed" ＋=14 －=10 ＋＋=3 ＋－=2 －＋=1
first_sheet=$questions
# The same sheet again from the same preview, to a file this time.
print_to_file addsub-again.pdf
check_sheet addsub "$printed" ＋=14 －=10 ＋＋=3 ＋－=2 －＋=1
[ "$questions" = "$first_sheet" ] || stop "printing the same preview twice gave two sheets"
[ "$(xdotool search --name '^打印预览$' | wc -l)" = 1 ] || stop "not one preview after two prints"

# Multiplication and division: "乘除法计算(&C)" in the page menu (17, 42), five of each of the
# six sub-kinds, "打印(&P)" in the 生成 menu (93, 42).
menu_pick 17 42 c
type_counts 5 5 5 5 5 5
menu_pick 93 42 p
await_preview muldiv
print_to_queue sheetpdf "$queue"
check_sheet muldiv "$printed" ×=5 ×±=5 ÷=5 ÷r=10 ÷±=5

# Column arithmetic: the 竖式 tab, 8 additions, 8 subtractions, 7 products, 7 divisions;
# printed on the queue with a driver.
click_main 137 116
type_counts 8 8 7 7
click_main 260 54
await_preview column
print_to_queue usletter "$work/letter"
check_sheet column "$printed" ＋=8 －=8 ×=7 ÷=7

# Clock faces: "看钟面识时间(&T)", three whole hours, three half hours, two five-minute times
# and two random times.
menu_pick 17 42 t
type_counts 3 3 2 2
menu_pick 93 42 p
await_preview clock
print_to_queue sheetpdf "$queue"
check_sheet clock "$printed"

# Back on 加减 with the counts the boxes kept: a new sheet in the open preview prints as the
# new sheet, not the first one.
menu_pick 17 42 a
click_main 260 54
await_preview addsub-new
print_to_file addsub-new.pdf
questions=$("$check" addsub "$printed" ＋=14 －=10 ＋＋=3 ＋－=2 －＋=1) ||
  stop "the new addition sheet is wrong"
[ "$questions" != "$first_sheet" ] || stop "the preview printed the earlier sheet again"

# The close button (305, 2) ends the program, preview and all, with exit code 0.
click_main 315 12
for _ in $(seq 1 100); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$APP_PID" 2>/dev/null && stop "the close button did not end the program"
wait "$APP_PID"; code=$?
APP_PID=
[ "$code" = 0 ] || fail "exit code $code after printing"
echo "ok"
