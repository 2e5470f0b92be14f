// What the desktop sends when its close button, a taskbar's Close or Alt+F4 closes a window:
// a close event from the window system to the window's native window, which Qt passes on to
// the widget as a spontaneous close event.
#pragma once

#include <QtTest/qtestspontaneevent.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

inline void sendDesktopClose(QWidget* window) {
    QCloseEvent e;
    QSpontaneKeyEvent::setSpontaneous(&e);
    // notify() delivers it as it stands; sendEvent() would clear the spontaneous mark.
    QCoreApplication::instance()->notify(window->windowHandle(), &e);
}
