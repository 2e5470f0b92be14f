#!/usr/bin/env bash
# Every kind of sheet printed from the real program, as a teacher prints it: choose the page by
# its tab or the page menu, type the counts, press the quick-print button or the 生成 menu's
# "打印(&P)", and in the print preview press "打印" and print through Qt's print dialog: to the
# queues of a private CUPS scheduler (a raw one, the default, and one with a US Letter printer
# driver), picked in the dialog's list of printers, and to a PDF file ("Print to File (PDF)" and
# a typed file name). sheet_pdf_check reads each printed page back. The preview stays open all
# along: each new sheet comes up in the one preview window and prints as the new sheet, offered
# again on the default queue as one copy. On the way: a scheduler that does not answer, and a
# PDF file on a full disk, each of which must leave the preview working.
# Pictures of the printed pages and of the preview land in the build folder.
set -uo pipefail
app="$1"; grab="$2"; check="$3"; out="$4"
. "$(dirname "$0")/lib.sh"
for tool in xdotool xclip xwininfo pdftotext pdfinfo pdfimages pdftoppm pdffonts; do
  command -v "$tool" >/dev/null || fail "$tool is needed (packages xdotool, xclip, x11-utils, poppler-utils)"
done
. "$(dirname "$0")/print_lib.sh"
start_print_run
queue="$work/queue"
add_pdf_queue other "$work/other"

# Opens a menu of the main window from its image button (left, top, 22 high) and picks the
# item by its accelerator letter. The menu opens at the button's bottom-left corner.
menu_pick() {
  local x=$((MX + $1)) y=$((MY + $2 + 22))
  click_main $(($1 + 30)) $(($2 + 11))
  wait_until 30 window_at $x $y || stop "no menu opened at $x, $y under the button at ($1, $2)"
  xdo key "$3"
  wait_until 30 no_window_at $x $y || stop "the menu did not close after \"$3\""
}

# Prints the sheet in the preview to QUEUE (its folder DIR), chosen in the dialog's list of
# printers by typing its first letter, as COPIES copies (1 when not given; typed into the copies
# box of the dialog's options); PRINTED is the document the queue received.
print_to_queue() {
  local name="$1" dir="$2" copies="${3:-}"
  local count=$(($(ls "$dir" | grep -c '\.pdf$') + 1))
  open_print_dialog
  xdo key alt+n
  xdo type "${name:0:1}"
  if [ -n "$copies" ]; then
    xdo key alt+o
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$dialog")"
    xdo mousemove --sync $((X + 320)) $((Y + 214)) click 1
    xdo key ctrl+a
    xdo type "$copies"
  fi
  xdo key Return
  finish_print_dialog
  await_job "$name" "$dir" "$count"
  [ "$(cat "$printed.copies")" = "${copies:-1}" ] ||
    stop "job $count of $name asked for $(cat "$printed.copies") copies, not ${copies:-1}"
}

# Prints the sheet in the preview as the print dialog offers it: on the default queue sheetpdf,
# one copy.
print_as_offered() {
  local count=$(($(ls "$queue" | grep -c '\.pdf$') + 1))
  open_print_dialog
  xdo key Return
  finish_print_dialog
  await_job sheetpdf "$queue" "$count"
  [ "$(cat "$printed.copies")" = 1 ] || stop "the dialog offered $(cat "$printed.copies") copies"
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

start_main_window

# Addition and subtraction: the 加减 tab, three of each of the ten sub-kinds, the quick-print
# button (249, 43). Sub-kind 1 makes two additions and a subtraction of three, sub-kind 3 two
# of shape a ＋ b － c and one of a － b ＋ c.
# The scheduler stopped but its socket open, as a hung print server: the preview opens at once
# all the same (await_preview gives it 30 s; asking the server would take minutes), and its
# print command offers the PDF file only, within seconds (cancelled here). Running again, the
# scheduler prints.
click_main 40 116
type_counts 3 3 3 3 3 3 3 3 3 3
kill -STOP "$CUPSD_PID"
click_main 260 54
await_preview addsub
open_print_dialog
xdo key Escape
wait_gone '^打印$' 10 || stop "the print dialog did not close"
kill -CONT "$CUPSD_PID"
print_to_queue sheetpdf "$queue"
check_sheet addsub "$printed" ＋=14 －=10 ＋＋=3 ＋－=2 －＋=1
first_sheet=$questions
# The same sheet again from the same preview, to a file this time.
print_to_file addsub-again.pdf
check_sheet addsub "$printed" ＋=14 －=10 ＋＋=3 ＋－=2 －＋=1
[ "$questions" = "$first_sheet" ] || stop "printing the same preview twice gave two sheets"
[ "$(xdotool search --name '^打印预览$' | wc -l)" = 1 ] || stop "not one preview after two prints"

# A PDF file on a full disk (a 64 KiB tmpfs with 8 KiB left): the print fails with a message and
# leaves no cut file; the next print from the same preview, to a folder with room, is whole.
full=$(mktemp -d) || stop "no temporary folder"
if mount -t tmpfs -o size=64k tmpfs "$full" 2>/dev/null; then
  on_exit "umount '$full' 2>/dev/null; rmdir '$full'"
  head -c $((56 * 1024)) /dev/zero >"$full/filler" || stop "could not fill the tmpfs"
  send_to_file "$full/sheet.pdf"
  dismiss_message 20 "no message for a PDF file on a full disk"
  [ -e "$full/sheet.pdf" ] && stop "a cut PDF file was left on the full disk"
  print_to_file addsub-after-full.pdf
  check_sheet addsub "$printed" ＋=14 －=10 ＋＋=3 ＋－=2 －＋=1
  [ "$questions" = "$first_sheet" ] || stop "the print after the full disk is another sheet"
  umount "$full"
else
  echo "SKIP: a tmpfs cannot be mounted here (root needed); no print to a full disk"
  rmdir "$full"
fi

# Multiplication and division: "乘除法计算(&C)" in the page menu (17, 42), five of each of the
# six sub-kinds, "打印(&P)" in the 生成 menu (93, 42).
menu_pick 17 42 c
type_counts 5 5 5 5 5 5
menu_pick 93 42 p
await_preview muldiv
print_to_queue other "$work/other" 2
check_sheet muldiv "$printed" ×=5 ×±=5 ÷=5 ÷r=10 ÷±=5

# Column arithmetic: the 竖式 tab, 8 additions, 8 subtractions, 7 products, 7 divisions;
# printed on the queue with a driver.
click_main 137 116
type_counts 8 8 7 7
click_main 260 54
await_preview column
# The queue and the copies chosen for the last sheet do not carry over to this one.
print_as_offered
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
wait_program_end 10 || stop "the close button did not end the program"
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after printing"
echo "ok"
