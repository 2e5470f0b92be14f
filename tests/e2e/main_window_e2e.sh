#!/usr/bin/env bash
# The real program under Xvfb: the main window opens 373 x 404 and centred, a screenshot of it
# lands in the build folder, and its close button ends the program with code 0.
set -uo pipefail
app="$1"; grab="$2"; out="$3"
. "$(dirname "$0")/lib.sh"
start_xvfb

"$app" &
APP_PID=$!
win=$(wait_window "练卷宝") || fail "the main window did not appear"
geometry=$(xdotool getwindowgeometry --shell "$win")
eval "$geometry"
WX=$X; WY=$Y
echo "window $WIDTH x $HEIGHT at $WX,$WY"
[ "$WIDTH" = 373 ] && [ "$HEIGHT" = 404 ] || fail "size $WIDTH x $HEIGHT"
[ "$WX" = $(((1280 - 373) / 2)) ] && [ "$WY" = $(((1024 - 404) / 2)) ] || fail "not centred: $WX,$WY"

# The shape: a corner pixel is cut away, so the pointer there is over the screen behind it;
# the middle of the window is the window.
xdotool mousemove --sync $((WX + 1)) $((WY + 1))
eval "$(xdotool getmouselocation --shell)"
[ "$WINDOW" != "$win" ] || fail "the cut-away corner still belongs to the window"
xdotool mousemove --sync $((WX + 186)) $((WY + 200))
eval "$(xdotool getmouselocation --shell)"
[ "$WINDOW" = "$win" ] || fail "the middle of the window is not the window ($WINDOW)"

"$grab" "$out/e2e-main-window.png" || fail "no screenshot"
echo "screenshot: $out/e2e-main-window.png"

# The first tab, 加减, shows the count rows of the addition and subtraction sheet.
xdotool mousemove --sync $((WX + 40)) $((WY + 113)) click 1
sleep 0.3  # for the picture
"$grab" "$out/e2e-page-addsub.png" || fail "no screenshot"
echo "screenshot: $out/e2e-page-addsub.png"

# The close button at (305, 2, 21, 21).
xdotool mousemove --sync $((WX + 315)) $((WY + 12)) click 1
wait_program_end 30 || fail "the close button did not end the program"
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE"
