// Starts the program's main window, or a bare frameless window of the same size (with or
// without one line of text), and once the first frame is painted prints
// "painted <monotonic ns> <peak RSS kB>" and quits.
// Driven by bench_startup, which times the whole process from its spawn.
#include <sys/resource.h>

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "app/program_entry.h"
#include "platform/fonts.h"
#include "platform/program.h"
#include "resources/window_geometry.h"

namespace {

// Called from the window's own paint; the report waits for the rest of that paint pass (the
// units inside the window draw after it), so it marks the first whole frame.
void reportPainted() {
    static bool done = false;
    if (done) return;
    done = true;
    QTimer::singleShot(0, qApp, [] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("painted %lld %ld\n",
                    static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                    usage.ru_maxrss);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
}

// Reports when the main window has painted itself.
class PaintProbe : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) reportPainted();
        return false;
    }
};

// With `withText`, it also draws one line of Chinese text in the program's face, which shows
// what loading the font database and a CJK face costs on its own.
class BareWindow : public QWidget {
public:
    explicit BareWindow(bool withText)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), withText_(withText) {
        setFixedSize(geom::kMainWidth, geom::kMainHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        if (withText_) {
            p.setFont(pf::makeFont({"宋体", 19}));
            p.drawText(120, 20, QString::fromUtf8("童算星V3.0"));
        }
        reportPainted();
    }

private:
    bool withText_;
};

}  // namespace

int main(int argc, char** argv) {
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    const bool text = argc > 1 && std::strcmp(argv[1], "text") == 0;
    QApplication application(argc, argv);
    if (bare || text) {
        BareWindow w(text);
        w.show();
        return QApplication::exec();
    }
    // The program's own start-up; the probe watches the window it opens (it paints only once
    // the message loop runs).
    PaintProbe probe;
    const std::unique_ptr<app::MainWindow> w = app::startProgram();
    w->installEventFilter(&probe);
    return pf::runMessageLoop();
}
