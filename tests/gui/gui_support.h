// Shared set-up of the widget tests: a main window on the offscreen screen, shown and active.
#pragma once

#include <QApplication>
#include <QTest>
#include <memory>

#include "app/globals.h"
#include "app/main_window.h"
#include "platform/fonts.h"
#include "platform/layout.h"

inline std::unique_ptr<app::MainWindow> openMainWindow() {
    pf::installFonts();
    app::InitGlobals();
    auto w = std::make_unique<app::MainWindow>();
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get())) qWarning("main window did not become active");
    return w;
}

inline QString u8(const char* s) { return QString::fromUtf8(s); }
