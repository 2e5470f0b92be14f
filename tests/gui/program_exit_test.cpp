// Every way out of the program ends the message loop with code 0 and frees the globals once,
// and the loop goes on while a window of the program is left.
#include "app/globals.h"
#include "desktop_close.h"
#include "gui_support.h"
#include "platform/program.h"
#include "platform/program_testing.h"
#include "quiz_gui_support.h"

class ProgramExitTest : public QObject {
    Q_OBJECT

private:
    void runAndCheck(const std::function<void(app::MainWindow*)>& leave) {
        pf::resetProgramState();
        auto w = openMainWindow();
        pf::registerCleanup(app::FreeGlobals);
        const int before = app::freeGlobalsRuns();
        QTimer::singleShot(0, w.get(), [&] { leave(w.get()); });
        // A loop that does not end fails the test with code 1 instead of hanging.
        QTimer::singleShot(30000, w.get(), [] { pf::exitProgram(1); });
        QCOMPARE(pf::runMessageLoop(), 0);
        QCOMPARE(app::freeGlobalsRuns(), before + 1);
        pf::runCleanupOnce();  // a second exit path must not free them again
        QCOMPARE(app::freeGlobalsRuns(), before + 1);
        quizgui::flushDeletes();  // the windows that closed
    }

private slots:
    void initTestCase() { quizgui::quietRaiseWarnings(); }

    void closeButton() {
        runAndCheck([](app::MainWindow* w) {
            QTest::mouseClick(pf::unit<QWidget>(w, "图形按钮_关闭窗口"), Qt::LeftButton, {},
                              QPoint(10, 10));
        });
    }
    void exitMenuItem() {
        runAndCheck([](app::MainWindow* w) { w->menuItem(u8("退出(X)"))->trigger(); });
    }
    void lastWindowClosed() {
        runAndCheck([](app::MainWindow* w) { w->close(); });
    }
    void desktopClosesTheLastWindow() {
        runAndCheck([](app::MainWindow* w) { sendDesktopClose(w); });
    }

    // The launcher from the page menu leaves the main window usable: the desktop's close
    // request closes the main window, the program goes on with the launcher, and ends when
    // Esc closes that, its last window.
    void theLauncherOutlivesTheMainWindow() {
        bool mainClosed = false, launcherLeft = false;
        runAndCheck([&](app::MainWindow* w) {
            w->menuItem(u8("星答乐园(&B)"))->trigger();
            sendDesktopClose(w);
            QTimer::singleShot(200, w, [&, w] {
                mainClosed = !w->isVisible();
                QWidget* launcher = quiz::quizLauncher();
                launcherLeft = launcher && launcher->isVisible();
                if (launcher) QTest::keyClick(launcher, Qt::Key_Escape);
            });
        });
        QVERIFY(mainClosed);
        QVERIFY(launcherLeft);
    }

    // The launcher from 标签23 disables the main window: the desktop's close request leaves it
    // open, and once the launcher has closed the main window's close button ends the program.
    void aDisabledMainWindowRefusesTheDesktopsClose() {
        bool openWhileDisabled = false, openAfterwards = false;
        runAndCheck([&](app::MainWindow* w) {
            QVERIFY(quizgui::runInsideModal(
                [w] {
                    QTest::mouseClick(pf::unit<QWidget>(w, "标签23"), Qt::LeftButton, {},
                                      QPoint(5, 5));
                },
                [&, w] {
                    sendDesktopClose(w);
                    quizgui::flushDeletes();
                    openWhileDisabled = w->isVisible();
                },
                [] { return quiz::quizLauncher(); }));
            QTimer::singleShot(200, w, [&, w] {
                openAfterwards = w->isVisible();
                w->ExitProgram();
            });
        });
        QVERIFY(openWhileDisabled);
        QVERIFY(openAfterwards);
    }
};

QTEST_MAIN(ProgramExitTest)
#include "program_exit_test.moc"
