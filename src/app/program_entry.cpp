#include "app/program_entry.h"

#include <QApplication>
#include <QDir>
#include <cstdio>
#include <cstdlib>

#include "app/globals.h"
#include "app/main_window.h"
#include "platform/fonts.h"
#include "platform/program.h"

namespace app {

namespace {

constexpr int kCannotStart = -1;

// Until the application object stands, a fatal message means no display could be reached
// (or no platform plugin loaded): say so plainly and end with -1 instead of aborting.
void startUpMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& msg) {
    const QByteArray local = msg.toLocal8Bit();
    std::fprintf(stderr, "%s\n", local.constData());
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "载入启动窗口失败\n"
                             "童算星: 无法打开程序窗口（没有可用的图形显示）。\n"
                             "mathdrill: cannot open its window: no graphical display is available.\n");
        std::fflush(stderr);
        std::_Exit(kCannotStart & 0xFF);
    }
}

}  // namespace

int RunProgram(int argc, char** argv) {
    QtMessageHandler previous = qInstallMessageHandler(startUpMessageHandler);
    QApplication application(argc, argv);
    qInstallMessageHandler(previous);
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    pf::installFonts();

    InitGlobals();
    pf::registerCleanup(FreeGlobals);
    MainWindow window;
    window.show();
    return pf::runMessageLoop();
}

}  // namespace app
