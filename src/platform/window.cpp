#include "platform/window.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <cstdlib>
#include <cstring>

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

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Qt writes the program's name as the X title of a window whose title is empty. Writes the
// empty title over it: the legacy name and the UTF-8 one that taskbars show.
void clearX11Title(const QWidget* window) {
    xcb_connection_t* connection = xcbConnection();
    const WId id = window->internalWinId();
    if (!connection || !id) return;
    static const xcb_atom_t netWmName = internAtom(connection, "_NET_WM_NAME");
    static const xcb_atom_t utf8 = internAtom(connection, "UTF8_STRING");
    const auto xid = static_cast<xcb_window_t>(id);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xid, XCB_ATOM_WM_NAME, XCB_ATOM_STRING,
                        8, 0, nullptr);
    if (netWmName != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE)
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xid, netWmName, utf8, 8, 0, nullptr);
    xcb_flush(connection);
}

// Keeps an empty title empty: the native window is created before the window shows (the
// show event comes before it is mapped), and Qt writes the title again on every change.
class EmptyTitleKeeper : public QObject {
public:
    explicit EmptyTitleKeeper(QWidget* window) : QObject(window) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* e) override {
        const QEvent::Type type = e->type();
        if (type == QEvent::Show || type == QEvent::WindowTitleChange ||
            type == QEvent::WinIdChange) {
            auto* window = static_cast<QWidget*>(receiver);
            if (window->windowTitle().isEmpty()) clearX11Title(window);
        }
        return false;
    }
};

// True while a window manager runs on the window's screen: its root names a window that names
// itself in the same property (a manager that has ended leaves a stale name behind).
bool windowManagerRuns(xcb_connection_t* connection, xcb_window_t window) {
    // Errors come back here, not to Qt's log: a stale name is a window that is gone.
    xcb_generic_error_t* error = nullptr;
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), &error);
    std::free(error);
    if (!geometry) return false;
    const xcb_window_t root = geometry->root;
    std::free(geometry);
    static const xcb_atom_t check = internAtom(connection, "_NET_SUPPORTING_WM_CHECK");
    if (check == XCB_ATOM_NONE) return false;
    const auto named = [&](xcb_window_t on) -> xcb_window_t {
        xcb_generic_error_t* failed = nullptr;
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, on, check, XCB_ATOM_WINDOW, 0, 1), &failed);
        std::free(failed);
        xcb_window_t found = XCB_WINDOW_NONE;
        if (reply && reply->type == XCB_ATOM_WINDOW && reply->format == 32 &&
            xcb_get_property_value_length(reply) == int(sizeof(xcb_window_t)))
            found = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
        std::free(reply);
        return found;
    };
    const xcb_window_t manager = named(root);
    return manager != XCB_WINDOW_NONE && named(manager) == manager;
}

}  // namespace

void activateNow(QWidget* window) {
    window->activateWindow();
    xcb_connection_t* connection = xcbConnection();
    const WId id = window->internalWinId();
    if (!connection || !id || !window->isVisible() || window->isMinimized()) return;
    // A window manager hands out the focus by its own rules; Qt has asked it to.
    if (windowManagerRuns(connection, static_cast<xcb_window_t>(id))) return;
    // A window that is not mapped yet cannot take the focus; that error is of no interest.
    const xcb_void_cookie_t cookie = xcb_set_input_focus_checked(
        connection, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(id), XCB_CURRENT_TIME);
    xcb_discard_reply(connection, cookie.sequence);
    xcb_flush(connection);
}

void setCaption(QWidget* window, const QString& caption) {
    window->setWindowTitle(caption);
    if (caption.isEmpty()) new EmptyTitleKeeper(window);
}

}  // namespace pf
