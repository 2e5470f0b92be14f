// One set of test hooks: a struct of std::function members, one process-wide instance of it,
// all empty but while a ScopedHooks of that struct is alive. A test sets its hooks through the
// scope, which clears every hook when it begins and again when it ends, so a hook cannot leak
// from one test into the next; the program reads them through inForce().
#pragma once

#include <QtGlobal>

namespace pf {

template <typename Hooks>
class ScopedHooks {
public:
    ScopedHooks() {
        if (open()) qFatal("test hooks: a second scope was opened while one is open");
        open() = true;
        hooks() = {};
    }
    ~ScopedHooks() {
        hooks() = {};
        open() = false;
    }
    ScopedHooks(const ScopedHooks&) = delete;
    ScopedHooks& operator=(const ScopedHooks&) = delete;

    Hooks* operator->() { return &hooks(); }
    Hooks& operator*() { return hooks(); }

    // The hooks in force; all empty outside a scope.
    static const Hooks& inForce() { return hooks(); }

private:
    static Hooks& hooks() {
        static Hooks instance;
        return instance;
    }
    static bool& open() {
        static bool isOpen = false;
        return isOpen;
    }
};

}  // namespace pf
