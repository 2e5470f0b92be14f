/*
 * Gives the program modal windows without Qt's application modality. A modal open disables each
 * open top-level window through InputBlocker, an application-wide event filter. The filter
 * swallows input, spontaneous close requests and shortcut overrides for listed windows but leaves
 * their widgets enabled. The open call then waits in a nested QEventLoop recorded in modalRuns.
 * closeWindow marks the window with a property, quits any loop waiting for it, hides it and defers
 * its deletion, so the open call resumes and gives each disabled window its former state back.
 * Activating a disabled window posts a call that brings the innermost modal window forward again.
 */
#include "platform/window_opening.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/window.h"

namespace pf {

namespace {

// Dynamic property set by closeWindow and read by isClosing, so a window counts as gone from the
// moment it is marked, well before deleteLater destroys it.
constexpr const char* kClosing = "pf.closing";

// The modal windows open now, innermost last, each with the loop that waits for it.
struct ModalRun {
    // Goes null once the window is destroyed, so innermostModal passes over a stale entry.
    QPointer<QWidget> window;
    // Points at the QEventLoop on runModal's stack; it is valid only while that call runs, which
    // is why runModal removes the entry as soon as exec returns.
    QEventLoop* loop;
};
// runModal pushes an entry and removes it again, so nested modal opens stack here in the order
// they started.
std::vector<ModalRun> modalRuns;

// Declared ahead because InputBlocker's deferred activation calls it.
QWidget* innermostModal();

// Holds back the input of disabled windows. Their widgets stay enabled, so nothing greys out.
class InputBlocker : public QObject {
public:
    static InputBlocker& instance() {
        // Created on first use and installed on the whole application, so it sees the events of
        // every widget; it is never deleted and lives for the run.
        static InputBlocker* blocker = [] {
            auto* b = new InputBlocker;
            qApp->installEventFilter(b);
            return b;
        }();
        return *blocker;
    }

    bool blocks(const QWidget* window) const {
        return std::any_of(disabled_.begin(), disabled_.end(),
                           [window](const QPointer<QWidget>& w) { return w == window; });
    }
    void set(QWidget* window, bool blocked) {
        // Drops the window and any destroyed entries first, so a window is listed at most once and
        // dead pointers do not pile up.
        std::erase_if(disabled_,
                      [window](const QPointer<QWidget>& w) { return w.isNull() || w == window; });
        if (blocked) disabled_.push_back(window);
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* e) override {
        // Returns early when nothing is disabled; receivers that are not widgets are never
        // blocked.
        if (disabled_.empty() || !receiver->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(receiver);
        // Tests the receiver's top-level window, so events sent to any child of a disabled window
        // are caught too.
        if (!blocks(widget->window())) return false;
        switch (e->type()) {
            case QEvent::WindowActivate:
                // A click, the taskbar or the window manager made it the active window: the
                // keyboard goes back to the modal window, which comes forward over it.
                if (widget->isWindow()) handBackActivation();
                // The activation itself is let through; the modal window is brought back over it
                // afterwards.
                return false;
            case QEvent::Close:
                // The desktop's close request (the window manager's close, Alt+F4) is
                // refused, as the window takes no input.
                if (!e->spontaneous()) return false;
                e->ignore();
                return true;
            case QEvent::ShortcutOverride:
                // Claimed, so that the key cannot trigger a shortcut of the window instead.
                e->accept();
                return true;
            default:
                return isInput(e);
        }
    }

private:
    void handBackActivation() {
        // A zero timer defers the work until the current WindowActivate has been handled, and the
        // modal window is looked up at that later time, when it may already be closing.
        QTimer::singleShot(0, this, [] {
            if (QWidget* modal = innermostModal()) bringForward(modal);
        });
    }

    // Enter and hover events are in the list, so a disabled window shows no hover effects; leave
    // and focus events are not, and still arrive.
    static bool isInput(QEvent* e) {
        switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::Wheel:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::InputMethod:
            case QEvent::ContextMenu:
            case QEvent::Enter:
            case QEvent::HoverEnter:
            case QEvent::HoverMove:
            case QEvent::TabletPress:
            case QEvent::TabletMove:
            case QEvent::TabletRelease:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
            case QEvent::DragEnter:
            case QEvent::DragMove:
            case QEvent::Drop:
                return true;
            default:
                return false;
        }
    }

    // The windows held back now; it may contain null pointers until the next set call sweeps them
    // out.
    std::vector<QPointer<QWidget>> disabled_;
};

bool isOpenTopLevel(const QWidget* w) {
    // Hidden windows, windows marked closing, popups, tooltips and the desktop do not count;
    // anyWindowOpen and disableOpenWindows both rely on this one test.
    if (!w->isWindow() || !w->isVisible() || isClosing(w)) return false;
    const Qt::WindowType type = w->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop;
}

using FormerStates = std::vector<std::pair<QPointer<QWidget>, bool>>;

// Saves each window's enabled state before disabling it, so a window that an outer modal window
// already disabled stays disabled after restore.
FormerStates disableOpenWindows() {
    FormerStates former;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!isOpenTopLevel(w)) continue;
        former.emplace_back(w, windowEnabled(w));
        setWindowEnabled(w, false);
    }
    return former;
}

// Windows destroyed in the meantime are skipped through their QPointer.
void restore(const FormerStates& former) {
    for (const auto& [w, enabled] : former) {
        if (w) setWindowEnabled(w, enabled);
    }
}

void runModal(QWidget* window) {
    QEventLoop loop;
    // Destroying the window also ends the loop, so a window deleted without closeWindow does not
    // leave the open call waiting.
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    modalRuns.push_back({window, &loop});
    loop.exec();
    // Matched by loop rather than by window, because the window pointer may already be null here.
    std::erase_if(modalRuns, [&loop](const ModalRun& r) { return r.loop == &loop; });
}

// Walks from the newest entry and passes over gone or closing windows, so during a close the next
// outer modal window is returned.
QWidget* innermostModal() {
    for (auto it = modalRuns.rbegin(); it != modalRuns.rend(); ++it) {
        if (it->window && !isClosing(it->window)) return it->window;
    }
    return nullptr;
}

}  // namespace

WindowSlot::WindowSlot(Create create, Created created)
    : create_(std::move(create)), created_(std::move(created)) {}

QWidget* WindowSlot::window() const {
    // A closing window counts as absent, so open can create a replacement while the old one waits
    // for deletion.
    return window_ && !isClosing(window_) ? window_.data() : nullptr;
}

void WindowSlot::open(bool modal) {
    if (QWidget* open = window()) {
        bringForward(open);
        return;
    }
    // A window still being closed has already left the screen and its modal loop; it is
    // destroyed on its own, and a new one takes its place.
    window_ = nullptr;

    // Done before create_ runs, so windows that the creation handler opens are not in former and
    // stay enabled.
    const FormerStates former = modal ? disableOpenWindows() : FormerStates{};
    QWidget* w = create_();
    window_ = w;
    if (created_) created_(w);
    // The creation handler may have closed or destroyed the window; it is then neither shown nor
    // waited on, but restore still runs.
    if (window_ && !isClosing(window_)) {
        window_->show();
        window_->raise();
        window_->activateWindow();
        // Blocks until closeWindow quits the loop or the window is destroyed.
        if (modal) runModal(window_);
    }
    restore(former);
}

void closeWindow(QWidget* window) {
    if (!window || isClosing(window)) return;
    // Marked first, so a second call returns at once and every isClosing check sees the window as
    // gone before it is deleted.
    window->setProperty(kClosing, true);
    for (const ModalRun& r : modalRuns) {
        // Quitting does not leave runModal at once: exec returns when control unwinds back to that
        // loop.
        if (r.window == window) r.loop->quit();
    }
    window->hide();
    // Deferred, so the widget outlives the handler that is running now, which may be one of its
    // own.
    window->deleteLater();
}

// A null window counts as not closing.
bool isClosing(const QWidget* window) { return window && window->property(kClosing).toBool(); }

bool anyWindowOpen() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), isOpenTopLevel);
}

// Enabled here means not held by InputBlocker; the widget's own enabled flag is never touched.
bool windowEnabled(const QWidget* window) { return !InputBlocker::instance().blocks(window); }

void setWindowEnabled(QWidget* window, bool enabled) {
    InputBlocker::instance().set(window, !enabled);
}

void bringForward(QWidget* window) {
    if (window->isMinimized()) {
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->show();
    }
    window->raise();
    // A disabled window is raised but not activated; the innermost modal window is then brought
    // forward over it, and the recursion stops at that modal window itself.
    if (windowEnabled(window)) {
        activateNow(window);
        return;
    }
    if (QWidget* modal = innermostModal(); modal && modal != window) bringForward(modal);
}

void showOnScreen(QWidget* window) {
    window->show();
    QWindow* handle = window->windowHandle();
    // Waits at most a second for the window to be exposed, with no wait when it has no native
    // handle.
    const QDeadlineTimer deadline(1000);
    while (handle && !handle->isExposed() && !deadline.hasExpired()) {
        // User input is excluded, so a click cannot act on the window before it is ready; the
        // short sleep keeps the loop from spinning while nothing is delivered.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
        if (!handle->isExposed()) QThread::msleep(2);
    }
}

}  // namespace pf
