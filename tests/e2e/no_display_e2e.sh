#!/usr/bin/env bash
# Without any display the program says so on stderr and ends with -1, without a crash.
set -uo pipefail
app="$1"
err=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$app" 2>&1 >/dev/null); code=$?
echo "$err"
[ "$code" = 255 ] || { echo "FAIL: exit code $code"; exit 1; }
grep -q "^载入启动窗口失败$" <<<"$err" || { echo "FAIL: no start-window failure line"; exit 1; }
grep -q "no graphical display" <<<"$err" || { echo "FAIL: no clear message"; exit 1; }
