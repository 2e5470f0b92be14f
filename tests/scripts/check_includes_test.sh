#!/usr/bin/env bash
# The include check on small trees of one file each: which includes pass it, and what it says
# of those that do not. Usage: check_includes_test.sh PATH/TO/check-includes
set -uo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

# FILE | ITS INCLUDE LINE | ANOTHER FILE IN THE TREE | WHAT THE CHECK SAYS (nothing: it passes)
cases=$(
  cat <<'EOF'
src/platform/label.cpp|#include <worksheet/pages.h>||src/platform/label.cpp includes <worksheet/pages.h>, above its floor
src/platform/label.cpp|#include "worksheet/pages.h"||src/platform/label.cpp includes "worksheet/pages.h", above its floor
src/platform/label.cpp|  #  include   <worksheet/pages.h>||src/platform/label.cpp includes <worksheet/pages.h>, above its floor
src/platform/label.cpp|#include "src/worksheet/pages.h"||src/platform/label.cpp includes "src/worksheet/pages.h", above its floor
src/platform/label.cpp|#include "../worksheet/pages.h"||src/platform/label.cpp includes "../worksheet/pages.h" by a relative path
src/platform/label.cpp|#include "sheet/sheet_grid.h"|src/platform/sheet/sheet_grid.h|src/platform/label.cpp includes "sheet/sheet_grid.h", above its floor
src/platform/label.cpp|#include "pages.h"||src/platform/label.cpp includes "pages.h", which is not beside it
src/platform/label.cpp|#include <resources/pictures.h>||src/platform/label.cpp includes <resources/pictures.h>, above its floor
src/platform/label.cpp|#include "resources/window_geometry.h"||
src/platform/label.cpp|#include <QWidget>||
src/platform/label.cpp|#include <pulse/context.h>||
src/platform/label.cpp|#include "label.h"|src/platform/label.h|
src/platform/sheet/sheet_grid.cpp|#include <worksheet/pages.h>||
src/quiz/question.cpp|#include "quiz/windows/quiz_window.h"||src/quiz/question.cpp includes "quiz/windows/quiz_window.h", above its floor
src/app/main_window.cpp|#include <quiz/windows/quiz_window.h>||
resources/pictures.cpp|#include "runtime/text.h"||resources/pictures.cpp includes "runtime/text.h", above its floor
resources/tools/preview.cpp|#include "platform/window.h"||resources/tools/preview.cpp includes "platform/window.h", above its floor
resources/tools/preview.cpp|#include <resources/window_geometry.h>||
resources/tools/preview.cpp|#include "layout.h"|resources/tools/layout.h|
tests/gui/main_window_test.cpp|#include "app/main_window.h"||
tests/unit/worksheet/pages_test.cpp|#include "first_questions.inc"|tests/unit/worksheet/first_questions.inc|
src/extras/thing.cpp|#include <vector>||src/extras holds code but has no floor in scripts/check-includes
tests/unit/app/entry_test.cpp|#include "app/program_entry.h"||tests/unit/app holds code but has no floor in scripts/check-includes
tools/thing.h|#pragma once||tools holds code but has no floor in scripts/check-includes
build-x/gen/moc_thing.cpp|#include "app/main_window.h"|build-x/CMakeCache.txt|
EOF
)

failed=0
while IFS='|' read -r file line other expected; do
  rm -rf "${tree:?}"/*
  mkdir -p "$tree/$(dirname "$file")"
  printf '%s\n' "$line" >"$tree/$file"
  if [ -n "$other" ]; then
    mkdir -p "$tree/$(dirname "$other")"
    : >"$tree/$other"
  fi
  said=$("$check" "$tree" 2>&1)
  status=$?
  want_status=0
  [ -n "$expected" ] && want_status=1
  if [ "$said" != "$expected" ] || [ $status != $want_status ]; then
    echo "FAIL: $file: $line" >&2
    echo "  expected (exit $want_status): $expected" >&2
    echo "  got      (exit $status): $said" >&2
    failed=1
  fi
done <<<"$cases"
exit $failed
