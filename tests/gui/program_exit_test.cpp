// Every way out of the program ends the message loop with code 0 and frees the globals once.
#include "app/globals.h"
#include "gui_support.h"
#include "platform/program.h"

class ProgramExitTest : public QObject {
    Q_OBJECT

private:
    void runAndCheck(const std::function<void(app::MainWindow*)>& leave) {
        pf::resetProgramState();
        auto w = openMainWindow();
        pf::registerCleanup(app::FreeGlobals);
        const int before = app::freeGlobalsRuns();
        QTimer::singleShot(0, w.get(), [&] { leave(w.get()); });
        QCOMPARE(pf::runMessageLoop(), 0);
        QCOMPARE(app::freeGlobalsRuns(), before + 1);
        pf::runCleanupOnce();  // a second exit path must not free them again
        QCOMPARE(app::freeGlobalsRuns(), before + 1);
    }

private slots:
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
};

QTEST_MAIN(ProgramExitTest)
#include "program_exit_test.moc"
