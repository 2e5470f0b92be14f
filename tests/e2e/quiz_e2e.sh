#!/usr/bin/env bash
# The quiz game in the real program under Xvfb, with a private PulseAudio null sink as its
# sound card: 星答乐园 on the about page opens the launcher, choosing 高级 clicks, the addition
# button opens a quiz window in which an answer given with a key is heard, Esc closes the quiz
# window and the launcher, and the main window's close button ends the program with code 0.
# Screenshots of the launcher and the quiz window land in the build folder.
set -uo pipefail
app="$1"; grab="$2"; out="$3"
. "$(dirname "$0")/lib.sh"
start_xvfb
start_pulse
start_program "$app"
eval "$(xdotool getwindowgeometry --shell "$main")"
MX=$X; MY=$Y

# 星答乐园 (标签23) on the about page, where the program opens: the launcher comes up centred.
xdotool mousemove --sync $((MX + 17 + 103 + 40)) $((MY + 103 + 25 + 4 + 14)) click 1
wait_quiz_windows 1
launcher=$(quiz_windows | tail -n 1)
eval "$(xdotool getwindowgeometry --shell "$launcher")"
LX=$X; LY=$Y
[ "$LX" = $(((1280 - 656) / 2)) ] && [ "$LY" = $(((1024 - 492) / 2)) ] || fail "the launcher is not centred: $LX,$LY"
sleep 0.3  # for the picture
"$grab" "$out/e2e-quiz-launcher.png" || fail "no screenshot"
echo "screenshot: $out/e2e-quiz-launcher.png"

# 高级 (单选框2 at 94, 442 in the launcher's panel) plays the level click.
hear 100 30 xdotool mousemove --sync $((LX + 1 + 94 + 30)) $((LY + 1 + 442 + 12)) click 1 ||
  fail "the level click was not heard ($ms ms)"
echo "the level click heard for $ms ms"

# The addition button (217, 49, 184 x 168) opens the quiz window over the launcher.
xdotool mousemove --sync $((LX + 1 + 217 + 92)) $((LY + 1 + 49 + 84)) click 1
wait_quiz_windows 2
quiz=$(quiz_windows | tail -n 1)
sleep 1  # for the picture: the question slides in
"$grab" "$out/e2e-quiz-window.png" || fail "no screenshot"
echo "screenshot: $out/e2e-quiz-window.png"

# The key A answers the question: right or wrong, a sound is heard and the mark grows.
xdotool windowfocus --sync "$quiz"
hear 800 30 xdotool key a || fail "the answer by key was not heard ($ms ms)"
echo "the answer by key heard for $ms ms"
"$grab" "$out/e2e-quiz-answered.png" || fail "no screenshot"
echo "screenshot: $out/e2e-quiz-answered.png"

# Esc closes the quiz window, then the launcher (active again once the quiz window has gone),
# without a sound.
xdotool key Escape
wait_quiz_windows 1
launcher=$(quiz_windows | tail -n 1)
xdotool windowfocus --sync "$launcher"
xdotool key Escape
wait_quiz_windows 0

# The main window takes clicks again: its close button ends the program with code 0.
xdotool mousemove --sync $((MX + 315)) $((MY + 12)) click 1
wait_program_end 30 || fail "the close button did not end the program"
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE"
echo "the quiz played as expected"
