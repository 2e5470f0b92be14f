// The window-opening rule on small test windows: one window of a kind, restoring, modal
// disabling and its undoing, windows opened from inside a modal one, and closing.
#include "platform/window_opening.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <vector>

#include "desktop_close.h"

namespace {

// How long a test waits for a window to become active, and a modal window may stay open before
// it is closed so that the test cannot hang: deadlines a busy machine meets.
constexpr int kActivationWaitMs = 20000;
constexpr int kHangGuardMs = 30000;

// A window with one button, counting its clicks and the keys that reach it.
class TestWindow : public QWidget {
public:
    explicit TestWindow(QString name) : button(new QPushButton(QStringLiteral("OK"), this)) {
        setObjectName(name);
        resize(120, 80);
        button->setGeometry(10, 10, 80, 30);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
    }
    QPushButton* button;
    int clicks = 0;
    int keys = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { ++keys; }
};

// A window kind whose creation handler counts its runs.
struct Kind {
    explicit Kind(const char* name)
        : slot([name] { return new TestWindow(QString::fromUtf8(name)); },
               [this](QWidget*) { ++created; }) {}
    TestWindow* window() const { return static_cast<TestWindow*>(slot.window()); }
    int created = 0;
    pf::WindowSlot slot;
};

bool takesClick(TestWindow* w) {
    const int before = w->clicks;
    QTest::mouseClick(w->button, Qt::LeftButton);
    return w->clicks == before + 1;
}

// A shortcut of the window, Ctrl+K.
bool takesShortcut(TestWindow* w) {
    auto* action = w->findChild<QAction*>(QStringLiteral("shortcut"));
    if (!action) {
        action = new QAction(w);
        action->setObjectName(QStringLiteral("shortcut"));
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
        w->addAction(action);
    }
    bool triggered = false;
    const auto c = QObject::connect(action, &QAction::triggered, [&] { triggered = true; });
    // Shortcuts act in the active window, from keys the window system delivers.
    w->activateWindow();
    if (!QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }, kActivationWaitMs))
        return false;
    QTest::keyClick(w->windowHandle(), Qt::Key_K, Qt::ControlModifier);
    QObject::disconnect(c);
    return triggered;
}

bool takesKey(TestWindow* w) {
    const int before = w->keys;
    QTest::keyClick(w, Qt::Key_Q);
    return w->keys == before + 1;
}

// The object names of the windows that come forward, in turn.
struct RaiseLog : QObject {
    std::vector<QString> raised;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::ZOrderChange && o->isWidgetType() &&
            static_cast<QWidget*>(o)->isWindow())
            raised.push_back(o->objectName());
        return false;
    }
};

void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Runs `inside` within the nested loop of a modal open of `kind`, then closes the window;
// a window that something left open is closed after kHangGuardMs, so the test cannot hang.
bool openModalAndRun(Kind& kind, const std::function<void(TestWindow*)>& inside) {
    bool hung = false;
    QTimer::singleShot(0, [&] {
        TestWindow* w = kind.window();
        if (inside) inside(w);
        pf::closeWindow(w);
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        hung = true;
        pf::closeWindow(kind.window());
    });
    guard.start(kHangGuardMs);
    kind.slot.open(true);
    return !hung;
}

}  // namespace

class WindowOpeningTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets()) pf::closeWindow(w);
        flushDeletes();
    }

    void anOpenWindowIsNeverCreatedTwice() {
        Kind kind("one");
        kind.slot.open(false);
        QPointer<TestWindow> first = kind.window();
        QVERIFY(first);
        QVERIFY(first->isVisible());
        QCOMPARE(kind.created, 1);

        kind.slot.open(false);
        kind.slot.open(true);  // the modal flag is ignored: it returns at once
        QCOMPARE(kind.window(), first.data());
        QCOMPARE(kind.created, 1);
        QVERIFY(pf::windowEnabled(first));
    }

    void aMinimisedWindowIsRestored() {
        Kind kind("one");
        kind.slot.open(false);
        TestWindow* w = kind.window();
        w->showMinimized();
        QVERIFY(w->isMinimized());
        kind.slot.open(false);
        QVERIFY(!w->isMinimized());
        QVERIFY(w->isVisible());
        QCOMPARE(kind.window(), w);
        QCOMPARE(kind.created, 1);
    }

    void modalDisablesTheWindowsOpenThenAndGivesTheirStatesBack() {
        Kind open("open"), alreadyDisabled("alreadyDisabled"), hidden("hidden"), later("later"),
            modal("modal");
        open.slot.open(false);
        alreadyDisabled.slot.open(false);
        hidden.slot.open(false);
        hidden.window()->hide();
        pf::setWindowEnabled(alreadyDisabled.window(), false);
        const QImage lookBefore = open.window()->grab().toImage();

        struct Seen {
            bool open = true, alreadyDisabled = true, hidden = false, later = false, modal = false;
            bool openTakesClick = true, openTakesKey = true, openTakesShortcut = true,
                 openButtonEnabled = false, sameLook = false;
            bool laterTakesClick = false, laterTakesKey = false, modalTakesClick = false;
        } seen;
        QVERIFY(openModalAndRun(modal, [&](TestWindow* m) {
            seen.open = pf::windowEnabled(open.window());
            seen.alreadyDisabled = pf::windowEnabled(alreadyDisabled.window());
            seen.hidden = pf::windowEnabled(hidden.window());
            seen.modal = pf::windowEnabled(m);
            seen.openTakesClick = takesClick(open.window());
            seen.openTakesKey = takesKey(open.window());
            seen.openTakesShortcut = takesShortcut(open.window());
            // Disabled, yet drawn as before: its controls are not greyed.
            seen.openButtonEnabled = open.window()->button->isEnabled();
            seen.sameLook = open.window()->grab().toImage() == lookBefore;
            seen.modalTakesClick = takesClick(m);
            // A window opened now, not modally, takes input.
            later.slot.open(false);
            seen.later = pf::windowEnabled(later.window());
            seen.laterTakesClick = takesClick(later.window());
            seen.laterTakesKey = takesKey(later.window());
        }));
        QVERIFY(!seen.open);
        QVERIFY(!seen.alreadyDisabled);
        QVERIFY(seen.hidden);
        QVERIFY(seen.modal);
        QVERIFY(!seen.openTakesClick);
        QVERIFY(!seen.openTakesKey);
        QVERIFY(!seen.openTakesShortcut);
        QVERIFY(seen.openButtonEnabled);
        QVERIFY(seen.sameLook);
        QVERIFY(seen.modalTakesClick);
        QVERIFY(seen.later);
        QVERIFY(seen.laterTakesClick);
        QVERIFY(seen.laterTakesKey);

        // Closed: each window has its former state again.
        QVERIFY(pf::windowEnabled(open.window()));
        QVERIFY(takesClick(open.window()));
        QVERIFY(takesShortcut(open.window()));
        QVERIFY(!pf::windowEnabled(alreadyDisabled.window()));
        QVERIFY(pf::windowEnabled(hidden.window()));
        QVERIFY(pf::windowEnabled(later.window()));
    }

    void theModalOpenReturnsOnlyWhenTheWindowHasClosed() {
        Kind modal("modal");
        bool returned = false;
        bool returnedBeforeClose = true;
        QTimer::singleShot(0, [&] {
            returnedBeforeClose = returned;
            // Closed from its own button's handler, as a close button does.
            QObject::connect(modal.window()->button, &QPushButton::clicked,
                             [&] { pf::closeWindow(modal.window()); });
            QTest::mouseClick(modal.window()->button, Qt::LeftButton);
        });
        QTimer::singleShot(kHangGuardMs, [&] { pf::closeWindow(modal.window()); });
        modal.slot.open(true);
        returned = true;
        QVERIFY(!returnedBeforeClose);
        QVERIFY(!modal.window());
    }

    void nestedModalWindowsGiveBackStatesInTurn() {
        Kind open("open"), outer("outer"), inner("inner");
        open.slot.open(false);
        bool openDuringInner = true, outerDuringInner = true, outerAfterInner = false,
             openAfterInner = true;
        QVERIFY(openModalAndRun(outer, [&](TestWindow*) {
            QVERIFY(openModalAndRun(inner, [&](TestWindow*) {
                openDuringInner = pf::windowEnabled(open.window());
                outerDuringInner = pf::windowEnabled(outer.window());
            }));
            outerAfterInner = pf::windowEnabled(outer.window());
            openAfterInner = pf::windowEnabled(open.window());
        }));
        QVERIFY(!openDuringInner);
        QVERIFY(!outerDuringInner);
        QVERIFY(outerAfterInner);
        QVERIFY(!openAfterInner);  // the outer modal window still disables it
        QVERIFY(pf::windowEnabled(open.window()));
    }

    void aDisabledWindowComesForwardBeneathItsModalWindow() {
        Kind open("open"), modal("modal");
        open.slot.open(false);
        RaiseLog zlog;
        const std::vector<QString>& raised = zlog.raised;
        bool modalActiveBefore = false, modalActive = false;
        QVERIFY(openModalAndRun(modal, [&](TestWindow* m) {
            modalActiveBefore = QTest::qWaitFor([&] { return QApplication::activeWindow() == m; },
                                                kActivationWaitMs);
            qApp->installEventFilter(&zlog);
            open.slot.open(false);
            qApp->removeEventFilter(&zlog);
            modalActive = QTest::qWaitFor([&] { return QApplication::activeWindow() == m; },
                                          kActivationWaitMs);
        }));
        QVERIFY(modalActiveBefore);
        QVERIFY(modalActive);
        QVERIFY(!raised.empty());
        QCOMPARE(raised.front(), QStringLiteral("open"));
        QCOMPARE(raised.back(), QStringLiteral("modal"));
    }

    // A click on a disabled window, a taskbar or the window manager makes it the active window;
    // the modal window takes the activation back and comes forward, and keys reach it.
    void aDisabledWindowMadeActiveHandsTheActivationBack() {
        Kind open("open"), modal("modal");
        open.slot.open(false);
        struct ActivationLog : QObject {
            QWidget* watched = nullptr;
            bool activated = false;
            bool eventFilter(QObject* o, QEvent* e) override {
                if (o == watched && e->type() == QEvent::WindowActivate) activated = true;
                return false;
            }
        } activations;
        RaiseLog zlog;
        bool modalActiveBefore = false, openWasActive = false, modalActiveAgain = false,
             keyReachedModal = false;
        QVERIFY(openModalAndRun(modal, [&](TestWindow* m) {
            modalActiveBefore = QTest::qWaitFor([&] { return QApplication::activeWindow() == m; },
                                                kActivationWaitMs);
            activations.watched = open.window();
            qApp->installEventFilter(&activations);
            qApp->installEventFilter(&zlog);
            open.window()->activateWindow();
            openWasActive =
                QTest::qWaitFor([&] { return activations.activated; }, kActivationWaitMs);
            modalActiveAgain = QTest::qWaitFor(
                [&] { return QApplication::activeWindow() == m && !zlog.raised.empty(); },
                kActivationWaitMs);
            qApp->removeEventFilter(&zlog);
            qApp->removeEventFilter(&activations);
            const int keysBefore = m->keys;
            QTest::keyClick(QApplication::activeWindow(), Qt::Key_Q);
            keyReachedModal = m->keys == keysBefore + 1;
        }));
        QVERIFY(modalActiveBefore);
        QVERIFY(openWasActive);
        QVERIFY(modalActiveAgain);
        QCOMPARE(zlog.raised.back(), QStringLiteral("modal"));
        QVERIFY(keyReachedModal);
    }

    // The desktop's close request (its close button, Alt+F4) is refused by a disabled window
    // and closes it once the modal window has gone.
    void aDisabledWindowRefusesTheDesktopsClose() {
        Kind open("open"), modal("modal");
        open.slot.open(false);
        bool openDuringModal = false, modalDuringModal = false;
        QVERIFY(openModalAndRun(modal, [&](TestWindow* m) {
            sendDesktopClose(open.window());
            flushDeletes();
            openDuringModal = open.window() && open.window()->isVisible();
            modalDuringModal = m->isVisible();
        }));
        QVERIFY(openDuringModal);
        QVERIFY(modalDuringModal);
        sendDesktopClose(open.window());
        QVERIFY(!open.window()->isVisible());
    }

    void closingDestroysOnceTheHandlerHasReturned() {
        Kind kind("one");
        kind.slot.open(false);
        QPointer<TestWindow> w = kind.window();
        pf::closeWindow(w);
        QVERIFY(w);  // still there until the running handler returns
        QVERIFY(pf::isClosing(w));
        QVERIFY(!w->isVisible());
        QVERIFY(!kind.window());
        flushDeletes();
        QVERIFY(!w);
    }

    void aWindowBeingClosedIsCreatedAnew() {
        Kind kind("one");
        kind.slot.open(false);
        QPointer<TestWindow> old = kind.window();
        pf::closeWindow(old);
        kind.slot.open(false);  // before the old one is destroyed
        TestWindow* fresh = kind.window();
        QVERIFY(fresh);
        QVERIFY(fresh != old.data());
        QCOMPARE(kind.created, 2);
        QVERIFY(fresh->isVisible());
        flushDeletes();
        QVERIFY(!old);
        QCOMPARE(kind.window(), fresh);
    }
};

QTEST_MAIN(WindowOpeningTest)
#include "window_opening_test.moc"
