#include "app/program_entry.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <cstdio>
#include <cstdlib>

#include "app/globals.h"
#include "platform/fonts.h"
#include "platform/program.h"
#include "platform/translations.h"
#include "resources/pictures.h"

namespace app {

namespace {

constexpr int kCannotStart = -1;

// Until the application object stands, a fatal message means no display could be reached
// (or no platform plugin loaded): say so plainly and end with -1 instead of aborting.
void startUpMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& msg) {
    const QByteArray local = msg.toLocal8Bit();
    std::fprintf(stderr, "%s\n", local.constData());
    if (type == QtFatalMsg) {
        std::fprintf(stderr,
                     "载入启动窗口失败\n"
                     "童算星: 无法打开程序窗口（没有可用的图形显示）。\n"
                     "mathdrill: cannot open its window: no graphical display is available.\n");
        std::fflush(stderr);
        std::_Exit(kCannotStart & 0xFF);
    }
}

}  // namespace

void RunProgram(int argc, char** argv) {
    QtMessageHandler previous = qInstallMessageHandler(startUpMessageHandler);
    QApplication application(argc, argv);
    qInstallMessageHandler(previous);
    const std::unique_ptr<MainWindow> window = startProgram();
    // The clean-up has run and every file is written. The process ends here, with the exit
    // code and nothing more: no window or thread is taken down piece by piece, so the sound
    // thread in the middle of a clip cannot hold up or upset the end.
    pf::endProcess(pf::runMessageLoop());
}

std::unique_ptr<MainWindow> startProgram() {
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    pf::installFonts();
    pf::installTranslations();
    QApplication::setWindowIcon(QIcon(QString::fromUtf8(res::kWindowIcon)));
    InitGlobals();
    pf::registerCleanup(FreeGlobals);
    auto window = std::make_unique<MainWindow>();
    window->show();
    return window;
}

}  // namespace app
