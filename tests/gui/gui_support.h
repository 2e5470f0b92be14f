// Shared set-up of the widget tests: a main window on the offscreen screen, shown and active,
// and the fixture of the tests that work in one.
#pragma once

#include <QApplication>
#include <QTest>
#include <memory>
#include <optional>
#include <vector>

#include "app/globals.h"
#include "app/main_window.h"
#include "platform/count_box.h"
#include "platform/fonts.h"
#include "platform/layout.h"
#include "platform/test_hooks.h"
#include "platform/translations.h"
#include "worksheet/pages.h"

// A main window as the program makes it at start-up, before any event has been handled: not
// shown yet, and its caption line not yet moved by its timer.
inline std::unique_ptr<app::MainWindow> makeMainWindow() {
    pf::installFonts();
    pf::installTranslations();
    app::InitGlobals();
    // The line's pause counter outlives the windows of a test run; each window's line starts
    // with it at 0, as in the program, which makes one.
    app::captionPauseTicks = 0;
    return std::make_unique<app::MainWindow>();
}

inline std::unique_ptr<app::MainWindow> openMainWindow() {
    auto w = makeMainWindow();
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get())) qWarning("main window did not become active");
    return w;
}

inline QString u8(const char* s) { return QString::fromUtf8(s); }

// The count boxes of the four worksheet pages, in row order.
inline const std::vector<std::vector<const char*>> kCountBoxes = {
    {"编辑框1", "编辑框2", "编辑框3", "编辑框4", "编辑框5", "编辑框6", "编辑框7", "编辑框8",
     "编辑框9", "编辑框10"},
    {"编辑框21", "编辑框22", "编辑框23", "编辑框24", "编辑框25", "编辑框26"},
    {"编辑框31", "编辑框32", "编辑框33", "编辑框34"},
    {"编辑框41", "编辑框42", "编辑框43", "编辑框44"},
};

// Types the counts (row order; missing rows left empty) into a worksheet page's boxes.
inline void setCounts(app::MainWindow* w, ws::Page page, const QStringList& counts) {
    int i = 0;
    for (const char* box : kCountBoxes.at(std::size_t(page))) {
        pf::unit<pf::CountBox>(w, box)->setText(i < counts.size() ? counts[i] : QString());
        ++i;
    }
}

// What every main-window test starts and ends with: fresh test hooks in which a message box
// notes its text (its caption must be "信息："), and the main window open; afterwards the
// window closed, with whatever closes with it, and the hooks cleared.
struct MainWindowFixture {
    std::optional<pf::ScopedTestHooks> hooks;
    std::unique_ptr<app::MainWindow> w;
    QStringList messages;  // the message boxes' texts, in the order shown

    void init() {
        hooks.emplace();
        messages.clear();
        (*hooks)->messageBox = [this](const pf::MessageBoxCall& c) {
            QCOMPARE(c.caption, u8("信息："));
            messages << c.text;
        };
        w = openMainWindow();
    }
    void cleanup() {
        w.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        hooks.reset();
    }
};
