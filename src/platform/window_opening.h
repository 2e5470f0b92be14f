// How the program opens and closes its windows.
//
// A window kind that the program opens by name is a WindowSlot: at most one window of it is
// open at a time. Opening an open window creates nothing: it is restored if minimised and
// otherwise brought forward, and its creation handler does not run again. A modal window
// disables every other open window of the program until it closes (their look stays as it
// was; they only stop taking input) and the opening call waits in a nested message loop; a
// window opened afterwards without modality is not disabled and takes input. Qt's own
// application modality is not used: under it, such a later window would take no input.
//
// Closing marks a window as closing, takes it off the screen and destroys it once the handler
// that is running has returned. The message loop ends when no window is left open
// (runMessageLoop, program.h).
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

namespace pf {

class WindowSlot {
public:
    // Makes the window with its units, from its layout; it is not shown yet.
    using Create = std::function<QWidget*()>;
    // The window's creation handler.
    using Created = std::function<void(QWidget*)>;

    explicit WindowSlot(Create create, Created created = {});

    // Opens the window (see above). A modal open returns once the window has closed, and
    // gives every window it disabled its former state back.
    void open(bool modal);

    // The open window, or nullptr when none is open or it is being closed.
    QWidget* window() const;

private:
    Create create_;
    Created created_;
    QPointer<QWidget> window_;
};

// The close operation.
void closeWindow(QWidget* window);
bool isClosing(const QWidget* window);

// True while a window of the program is open: shown (minimised or not) and not being closed.
bool anyWindowOpen();

// False while a modal window disables the window: it then takes no mouse or keyboard input,
// refuses the desktop's close request, and when it is made the active window (a click, the
// taskbar), the modal window comes forward over it and stays the active one.
bool windowEnabled(const QWidget* window);
void setWindowEnabled(QWidget* window, bool enabled);

// Restores a minimised window, else brings it forward and makes it the active window. A
// window that a modal window disables comes forward just beneath that modal window, which
// stays the active one.
void bringForward(QWidget* window);

// Shows the window and returns once it is on the screen (at most a second later). Meanwhile
// only the window system's own events are handled; user input waits.
void showOnScreen(QWidget* window);

}  // namespace pf
