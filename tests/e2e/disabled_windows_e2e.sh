#!/usr/bin/env bash
# The program's windows as a desktop uses them, on Xvfb under the window manager openbox (the
# last argument "openbox") or under none ("none": the checks that need one are left out):
# - the launcher and the quiz window have an empty X title (no taskbar text);
# - while an addition quiz disables the main window and the launcher, a click on the main window,
#   a direct focus change to it and, under the window manager, its activation from outside
#   (_NET_ACTIVE_WINDOW as a taskbar sends it) and Alt+Tab each leave the quiz window the
#   active one, above the main window, and Esc then closes the quiz window;
# - the desktop's close request (WM_DELETE_WINDOW) to the main window while the launcher from
#   星答乐园 disables it leaves it open;
# - with the launcher opened from the page menu, the close request closes the main window, the
#   launcher still answers (its level click is heard), and Esc in the launcher, the last
#   window, then ends the program with code 0.
set -uo pipefail
app="$1"; grab="$2"; out="$3"; wm="$4"
. "$(dirname "$0")/lib.sh"
start_xvfb
[ "$wm" = openbox ] && start_wm
start_pulse
start_program "$app"
# In the screen's corner the main window is not covered by the launcher and the quiz window,
# which open centred and larger.
xdotool windowmove --sync "$main" 0 0
eval "$(xdotool getwindowgeometry --shell "$main")"
MX=$X; MY=$Y

alive() { kill -0 "$APP_PID" 2>/dev/null; }
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
not_viewable() { ! viewable "$1"; }

# Fails unless both X titles of the window, the legacy one and the UTF-8 one, are there and
# empty.
check_empty_title() {
  local prop line
  for prop in WM_NAME _NET_WM_NAME; do
    line=$(xprop -id "$1" -notype "$prop" 2>&1)
    [ "$line" = "$prop = " ] || fail "the $2's title: $line"
  done
}

# True while the window has the keyboard focus and, under the window manager, is the active
# window and stacked above the main window.
in_front() {
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] || return 1
  [ "$wm" = none ] && return 0
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] || return 1
  # Bottom to top; the window must come after the main window.
  local id i=0 front_at=-1 main_at=-1
  for id in $(xprop -root -notype _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'); do
    [ "$((id))" = "$1" ] && front_at=$i
    [ "$((id))" = "$main" ] && main_at=$i
    i=$((i + 1))
  done
  [ "$front_at" -gt "$main_at" ] && [ "$main_at" -ge 0 ]
}

wait_in_front() { wait_until 30 in_front "$1"; }

# Returns once the window manager has handled what was sent before: it handles the clicks and
# keys it takes and the requests to it in order, and it answers a change of the number of
# desktops (4 or 5; every window is on the first) on the root window.
wm_round_trip() {
  local n=4
  [ "$(xdotool get_num_desktops)" = 4 ] && n=5
  xdotool set_num_desktops "$n"
  wait_until 30 test "$(xdotool get_num_desktops)" = "$n" ||
    fail "the window manager did not answer"
}

# True while a shown window of the program has its top-left corner at X, Y.
window_at() {
  local id geometry
  for id in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null); do
    geometry=$(xdotool getwindowgeometry --shell "$id" 2>/dev/null) || continue
    grep -qx "X=$1" <<<"$geometry" && grep -qx "Y=$2" <<<"$geometry" && return 0
  done
  return 1
}

# What each way of reaching the disabled main window does.
reach_main() {
  case "$1" in
    click) xdotool mousemove --sync $((MX + 186)) $((MY + 200)) click 1 ;;
    focus) xdotool windowfocus "$main" ;;
    activate) xdotool windowactivate "$main" ;;  # _NET_ACTIVE_WINDOW, as from a pager
    alt-tab) xdotool key alt+Tab ;;
  esac
}

# 星答乐园 (标签23) on the about page opens the launcher modally: it disables the main window.
xdotool mousemove --sync $((MX + 17 + 103 + 40)) $((MY + 103 + 25 + 4 + 14)) click 1
wait_quiz_windows 1
launcher=$(quiz_windows | tail -n 1)
check_empty_title "$launcher" launcher
eval "$(xdotool getwindowgeometry --shell "$launcher")"
LX=$X; LY=$Y

# The desktop's close request, through the window manager; it has reached the program when the
# program opens the first quiz window, on a click sent after the manager has handled it.
if [ "$wm" = openbox ]; then
  wmctrl -i -c "$main"
  wm_round_trip
fi

ways="click focus"
[ "$wm" = openbox ] && ways="$ways activate alt-tab"
for way in $ways; do
  # The addition button opens the quiz window modally, over the launcher. (No --sync: the
  # pointer may be there already, and the move would wait for motion that never comes.)
  xdotool mousemove $((LX + 1 + 217 + 92)) $((LY + 1 + 49 + 84)) click 1
  wait_quiz_windows 2
  quiz=$(quiz_windows | grep -vx "$launcher")
  if [ "$wm" = openbox ] && [ "$way" = click ]; then
    alive && viewable "$main" || fail "a close request closed the disabled main window"
    echo "the disabled main window refused the close request"
  fi
  check_empty_title "$quiz" "quiz window"
  wait_in_front "$quiz" ||
    fail "the new quiz window is not in front (the focus is on $(xdotool getwindowfocus))"
  # The quiz window is looked at once the way has had its effect: under the window manager,
  # once the manager has handled it; without one, a focus change is done when xdotool
  # returns, and the program handles the click before the Esc below.
  reach_main "$way"
  [ "$wm" = openbox ] && wm_round_trip
  if ! wait_in_front "$quiz"; then
    "$grab" "$out/e2e-disabled-$way-failed.png"
    fail "after '$way' on the disabled main window, the focus is on $(xdotool getwindowfocus)," \
         "not on the quiz window $quiz"
  fi
  # The key reaches the quiz window: Esc closes it.
  xdotool key Escape
  wait_quiz_windows 1
  echo "'$way' on the disabled main window left the quiz window in front"
done

# Esc in the launcher closes it; the main window takes clicks again.
xdotool windowfocus --sync "$launcher"
xdotool key Escape
wait_quiz_windows 0

if [ "$wm" = openbox ]; then
  # The page menu's 星答乐园(&B) opens the launcher without disabling the main window.
  xdotool mousemove --sync $((MX + 17 + 37)) $((MY + 42 + 11)) click 1
  wait_until 30 window_at $((MX + 17)) $((MY + 42 + 22)) || fail "the page menu did not open"
  xdotool key b
  wait_quiz_windows 1
  launcher=$(quiz_windows | tail -n 1)
  wmctrl -i -c "$main"
  wait_until 30 not_viewable "$main" || fail "the close request did not close the main window"
  # The program goes on: the launcher's 高级 still plays the level click.
  eval "$(xdotool getwindowgeometry --shell "$launcher")"
  hear 100 30 xdotool mousemove --sync $((X + 1 + 94 + 30)) $((Y + 1 + 442 + 12)) click 1 ||
    fail "the launcher went silent after the main window closed ($ms ms heard)"
  alive || fail "the program ended while the launcher was open"
  echo "the close request closed the main window; the launcher stays"
  xdotool windowfocus --sync "$launcher"
  xdotool key Escape
  wait_program_end 30 || fail "the program goes on without a window"
else
  # The close button at (305, 2, 21, 21) ends the program.
  xdotool mousemove --sync $((MX + 315)) $((MY + 12)) click 1
  wait_program_end 30 || fail "the close button did not end the program"
fi
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE"
echo "the disabled windows behaved as expected"
