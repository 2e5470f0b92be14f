/*
 * Keeps one set of hooks and a flag, so only one scope is open at a time. Opening and closing a
 * scope both clear every hook.
 */
#include "platform/sheet/sheet_test_hooks.h"

#include <QtGlobal>

namespace pf {

namespace {
SheetTestHooks hooks;
bool scopeOpen = false;
}  // namespace

const SheetTestHooks& sheetTestHooks() { return hooks; }

ScopedSheetTestHooks::ScopedSheetTestHooks() {
    // Nested or overlapping scopes stop the program.
    if (scopeOpen) qFatal("ScopedSheetTestHooks: a second scope was opened while one is open");
    scopeOpen = true;
    // Each scope starts with every hook empty.
    hooks = {};
}

ScopedSheetTestHooks::~ScopedSheetTestHooks() {
    hooks = {};
    scopeOpen = false;
}

SheetTestHooks* ScopedSheetTestHooks::operator->() { return &hooks; }
SheetTestHooks& ScopedSheetTestHooks::operator*() { return hooks; }

}  // namespace pf
