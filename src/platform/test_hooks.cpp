/*
 * Holds one process-wide TestHooks and an open flag: a ScopedTestHooks aborts through qFatal if
 * one is already open, and empties every hook both when it opens and when it closes.
 */
#include "platform/test_hooks.h"

#include <QtGlobal>

namespace pf {

namespace {
TestHooks hooks;
bool scopeOpen = false;
}  // namespace

const TestHooks& testHooks() { return hooks; }

ScopedTestHooks::ScopedTestHooks() {
    if (scopeOpen) qFatal("ScopedTestHooks: a second scope was opened while one is open");
    scopeOpen = true;
    hooks = {};
}

ScopedTestHooks::~ScopedTestHooks() {
    hooks = {};
    scopeOpen = false;
}

TestHooks* ScopedTestHooks::operator->() { return &hooks; }
TestHooks& ScopedTestHooks::operator*() { return hooks; }

}  // namespace pf
