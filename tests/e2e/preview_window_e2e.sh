#!/usr/bin/env bash
# The print preview on a real X display without a window manager: it takes the whole free area
# of the screen (a maximise request alone would leave it small), and a screenshot of it lands
# in the build folder.
set -uo pipefail
tool="$1"; grab="$2"; out="$3"
. "$(dirname "$0")/lib.sh"
start_xvfb

"$tool" --preview &
APP_PID=$!
win=$(wait_window "打印预览") || fail "the preview window did not appear"
fills_screen() {
  eval "$(xdotool getwindowgeometry --shell "$win")"
  [ "$WIDTH" = 1280 ] && [ "$HEIGHT" = 1024 ] && [ "$X" = 0 ] && [ "$Y" = 0 ]
}
wait_until 30 fills_screen || fail "the preview does not fill the screen: $WIDTH x $HEIGHT at $X,$Y"
echo "preview $WIDTH x $HEIGHT at $X,$Y"
"$grab" "$out/e2e-print-preview.png" || fail "no screenshot"
echo "screenshot: $out/e2e-print-preview.png"
