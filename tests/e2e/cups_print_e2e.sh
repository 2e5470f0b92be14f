#!/usr/bin/env bash
# Printing a sheet through a real CUPS queue: a private scheduler with a queue whose backend
# keeps each job's PDF. The job completes and its document holds the questions in sheet order;
# a queue that refuses jobs makes the print fail with the scheduler's reason, not pass.
set -uo pipefail
tool="$1"
. "$(dirname "$0")/lib.sh"
command -v pdftotext >/dev/null || fail "pdftotext is needed (package poppler-utils)"
start_cupsd
out="$CUPS_DIR/out"
add_pdf_queue sheetpdf "$out"
export QT_QPA_PLATFORM=offscreen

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

cupsreject sheetpdf || fail "could not make the queue refuse jobs"
said=$("$tool" sheetpdf); code=$?
echo "$said"
[ "$code" = 3 ] || fail "a refused job gave exit code $code: $said"
grep -q "not accepting" <<<"$said" || fail "the scheduler's reason is missing: $said"
sleep 0.5
[ "$(ls "$out" | grep -c '\.pdf$')" = 1 ] || fail "a refused job still reached the queue"

"$tool" no-such-queue >/dev/null; [ $? = 4 ] || fail "an unknown queue was not refused"
echo "ok"
