// Window-level operations: shaping a window from a picture, centring, the caption-drag
// move, minimising, and the window's style word.
#pragma once

#include <QBitmap>
#include <QColor>
#include <QImage>
#include <QWidget>
#include <cstdint>

namespace pf {

// The mask that keeps every pixel of `picture` whose colour is not exactly `cut`. The mask
// has the given size; pixels outside the picture are kept.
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

// The window's style word, with the bits the program reads and writes.
inline constexpr std::uint32_t kStyleSysMenu = 0x00080000;
inline constexpr std::uint32_t kStyleMinimizeBox = 0x00020000;
inline constexpr std::uint32_t kStyleMaximizeBox = 0x00010000;
inline constexpr std::uint32_t kStyleCaption = 0x00C00000;
inline constexpr int kStyleIndex = -16;
std::uint32_t windowLong(QWidget* window, int index);
void setWindowLong(QWidget* window, int index, std::uint32_t value);

}  // namespace pf
