#include "platform/program.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QToolTip>
#include <cstdio>

namespace pf {

namespace {
std::function<void()> cleanupRoutine;
bool cleanupDone = false;
bool exitRequested = false;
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
    const int code = exitRequested ? 0 : QApplication::exec();
    runCleanupOnce();
    std::fflush(nullptr);
    return code;
}

void exitProgram(int code) {
    exitRequested = true;
    // Closing every loop at once: exit() leaves the main loop and every nested one.
    QCoreApplication::exit(code);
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

}  // namespace pf

namespace pf {
void resetProgramState() {
    cleanupDone = false;
    exitRequested = false;
}
}  // namespace pf
