#include "platform/window.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QWindow>

namespace pf {

QBitmap cutMask(const QImage& picture, const QColor& cut, QSize size) {
    QImage keep(size, QImage::Format_MonoLSB);
    keep.setColorCount(2);
    keep.setColor(0, QColor(Qt::white).rgb());  // 0: not part of the shape
    keep.setColor(1, QColor(Qt::black).rgb());  // 1: part of the shape
    keep.fill(0);
    const QImage img = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb cutRgb = cut.rgb() | 0xFF000000u;
    const int w = std::min(size.width(), img.width());
    const int h = std::min(size.height(), img.height());
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        uchar* bits = keep.scanLine(y);
        for (int x = 0; x < w; ++x) {
            if ((line[x] | 0xFF000000u) != cutRgb) bits[x >> 3] |= uchar(1u << (x & 7));
        }
    }
    return QBitmap::fromImage(keep);
}

bool shapeWindow(QWidget* window, const QImage& picture, const QColor& cut) {
    if (picture.isNull()) return false;
    window->setMask(cutMask(picture, cut, window->size()));
    return true;
}

void centreOnScreen(QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect s = screen->geometry();
    window->move(s.x() + (s.width() - window->width()) / 2,
                 s.y() + (s.height() - window->height()) / 2);
}

namespace {

// Moves the window with the pointer while the left button is held.
class PointerFollower : public QObject {
public:
    PointerFollower(QWidget* window, QPoint startGlobal)
        : window_(window), startGlobal_(startGlobal), startPos_(window->pos()) {
        qApp->installEventFilter(this);
        window->grabMouse();
    }
    ~PointerFollower() override {
        qApp->removeEventFilter(this);
        if (window_) window_->releaseMouse();
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (!window_) {
            deleteLater();
            return false;
        }
        if (e->type() == QEvent::MouseMove) {
            auto* me = static_cast<QMouseEvent*>(e);
            if (!(me->buttons() & Qt::LeftButton)) {
                finish();
                return false;
            }
            window_->move(startPos_ + me->globalPosition().toPoint() - startGlobal_);
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
                finish();
                return true;
            }
        }
        return false;
    }

public:
    bool running() const { return !window_.isNull(); }

private:
    void finish();
    QPointer<QWidget> window_;
    QPoint startGlobal_;
    QPoint startPos_;
};

QPointer<PointerFollower> activeFollower;

void PointerFollower::finish() {
    qApp->removeEventFilter(this);
    if (window_) window_->releaseMouse();
    window_ = nullptr;
    deleteLater();
}

}  // namespace

void startCaptionDrag(QWidget* window, QPoint pressedAt) {
    QWindow* handle = window->windowHandle();
    if (handle && handle->startSystemMove()) return;
    if (captionDragActive()) return;
    activeFollower = new PointerFollower(window, pressedAt);
}

bool captionDragActive() { return activeFollower && activeFollower->running(); }

void minimise(QWidget* window) {
    if (window->isVisible()) window->showMinimized();
}

void addSystemMenu(QWidget* window) {
    if (window->windowFlags().testFlag(Qt::WindowSystemMenuHint)) return;
    const bool visible = window->isVisible();
    window->setWindowFlag(Qt::WindowSystemMenuHint, true);
    if (visible) window->show();
}

namespace {

// The connection to the X server, or nullptr on another platform (offscreen among them).
xcb_connection_t* xcbConnection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

}  // namespace

void activateNow(QWidget* window) {
    window->activateWindow();
    xcb_connection_t* connection = xcbConnection();
    const WId id = window->internalWinId();
    if (!connection || !id || !window->isVisible() || window->isMinimized()) return;
    // A window that is not mapped yet cannot take the focus; that error is of no interest.
    const xcb_void_cookie_t cookie = xcb_set_input_focus_checked(
        connection, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(id), XCB_CURRENT_TIME);
    xcb_discard_reply(connection, cookie.sequence);
    xcb_flush(connection);
}

}  // namespace pf
