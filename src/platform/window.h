// Window-level operations: shaping a window from a picture, centring, the caption-drag
// move, minimising, and the system menu.
#pragma once

#include <QBitmap>
#include <QColor>
#include <QImage>
#include <QWidget>

namespace pf {

// The mask that keeps every pixel of `picture` whose colour is not exactly `cut`. The mask
// has the given size; where it reaches past the picture nothing is kept (a button larger than
// its picture takes no clicks where nothing of it is drawn).
QBitmap cutMask(const QImage& picture, const QColor& cut, QSize size);

// Gives the window the shape of the picture: pixels of exactly `cut` are no longer part of the
// window (nothing is drawn there, clicks there reach whatever lies behind). Returns false when
// the picture is missing.
bool shapeWindow(QWidget* window, const QImage& picture, const QColor& cut);

// Moves a top-level window to the centre of its screen: (screen - size) / 2, whole pixels.
void centreOnScreen(QWidget* window);

// Starts moving the window as if its title bar were being dragged from the screen point
// `pressedAt`: the window manager's move where there is one, else the window follows the
// pointer until the left button is released.
void startCaptionDrag(QWidget* window, QPoint pressedAt);
// True while the follow-the-pointer move of startCaptionDrag is running.
bool captionDragActive();

void minimise(QWidget* window);

// Makes the window the active one. Where a window manager runs, it is asked to, and its rules
// decide. Where none runs, Qt asks the X server with the time of the program's last input, and
// the server refuses when another program moved the focus since: the focus is then set at the
// server's present time.
void activateNow(QWidget* window);

// Gives a borderless window the system menu (the window manager's menu of the window).
void addSystemMenu(QWidget* window);

// Sets the window's caption, the text of its taskbar button. An empty caption stays empty on
// the window system too, where Qt would show the program's name instead.
void setCaption(QWidget* window, const QString& caption);

}  // namespace pf
