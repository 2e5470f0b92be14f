#include "platform/program.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QToolTip>
#include <cstdio>
#include <cstdlib>

#include "platform/program_testing.h"
#include "platform/window_opening.h"

namespace pf {

namespace {
std::function<void()> cleanupRoutine;
bool cleanupDone = false;
bool exitRequested = false;

// Ends the message loop once no window of the program is open, looked at each time a window
// has hidden and the running handler has returned (a window that hides only to show again,
// as a change of its window flags does, has not closed).
class LastWindowWatch : public QObject {
public:
    LastWindowWatch() { qApp->installEventFilter(this); }
    ~LastWindowWatch() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* receiver, QEvent* e) override {
        if (e->type() == QEvent::Hide && !e->spontaneous() && receiver->isWidgetType() &&
            static_cast<QWidget*>(receiver)->isWindow() && !checkPending_) {
            checkPending_ = true;
            QTimer::singleShot(0, this, [this] {
                checkPending_ = false;
                if (!anyWindowOpen()) QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool checkPending_ = false;
};
}  // namespace

void registerCleanup(std::function<void()> cleanup) {
    cleanupRoutine = std::move(cleanup);
    cleanupDone = false;
}

void runCleanupOnce() {
    if (cleanupDone) return;
    cleanupDone = true;
    if (cleanupRoutine) cleanupRoutine();
}

int runMessageLoop() {
    int code = 0;
    if (!exitRequested) {
        // Qt's own rule sees only windows closed through Qt, not those of closeWindow.
        QApplication::setQuitOnLastWindowClosed(false);
        LastWindowWatch watch;
        code = QApplication::exec();
    }
    runCleanupOnce();
    std::fflush(nullptr);
    return code;
}

void exitProgram(int code) {
    exitRequested = true;
    // Closing every loop at once: exit() leaves the main loop and every nested one.
    QCoreApplication::exit(code);
}

void endProcess(int code) {
    std::fflush(nullptr);
    std::_Exit(code);
}

void setUpVisualStyle(int setting) {
    // The one setting the program uses asks for the themed look of the controls.
    // Setting a style repolishes every widget, so only when another one is in place.
    if (setting == 2 &&
        QApplication::style()->name().compare(u"fusion", Qt::CaseInsensitive) != 0) {
        if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion")))
            QApplication::setStyle(style);
    }
}

void attachTooltip(QWidget* unit, const QString& text) { unit->setToolTip(text); }

void setTooltipColor(unsigned rgb) {
    QPalette p = QToolTip::palette();
    p.setColor(QPalette::ToolTipText, QColor::fromRgb(rgb));
    QToolTip::setPalette(p);
}

void resetProgramState() {
    cleanupDone = false;
    exitRequested = false;
}

}  // namespace pf
