// The print preview window: one maximised, non-modal window with its ten buttons, paging and
// zooming within bounds, printing through the print dialog to a PDF file, the page setup
// written back into the table, and a message when a print cannot start, cannot finish (a full
// disk) or the print server does not answer.
#include "platform/sheet/sheet_preview.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "pdf_tools.h"
#include "platform/fonts.h"
#include "platform/sheet/sheet_test_hooks.h"
#include "platform/test_hooks.h"
#include "sample_sheets.h"

namespace {

const QStringList kCaptions = {"打印", "上页", "下页", "到指定页", "放大",
                               "缩小", "等宽", "等高", "退出",     "打印设置"};

QPushButton* button(QWidget* w, const char* caption) {
    auto* b = w->findChild<QPushButton*>(QString::fromUtf8(caption));
    if (!b) qFatal("no button %s", caption);
    return b;
}

QList<QWidget*> previewWindows() {
    QList<QWidget*> list;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowTitle() == QStringLiteral("打印预览") && w->isVisible()) list << w;
    return list;
}

// The page items of the preview as they stand in its view, in view pixels, top to bottom.
QList<QRect> pagesOnScreen(pf::SheetPreview* w) {
    auto* view = w->view()->findChild<QGraphicsView*>();
    QList<QRect> pages;
    for (QGraphicsItem* item : view->scene()->items())
        pages << view->mapFromScene(item->sceneBoundingRect()).boundingRect();
    std::sort(pages.begin(), pages.end(), [](QRect a, QRect b) { return a.top() < b.top(); });
    return pages;
}

QSize viewport(pf::SheetPreview* w) {
    return w->view()->findChild<QGraphicsView*>()->viewport()->size();
}

// The label beside the buttons: page, page count and zoom.
QString statusText(pf::SheetPreview* w) {
    for (QLabel* label : w->findChildren<QLabel*>())
        if (label->text().startsWith(QStringLiteral("第 "))) return label->text();
    return {};
}

// The line that says what printing is doing.
QString activityText(pf::SheetPreview* w) {
    return w->findChild<QLabel*>(QStringLiteral("状态"))->text();
}

// Presses "打印" and waits until the print command is through: the print server asked, the
// print dialog answered and the sheet printed to its file.
bool pressPrint(pf::SheetPreview* w) {
    button(w, "打印")->click();
    return QTest::qWaitFor(
        [w] { return button(w, "打印")->isEnabled() && activityText(w).isEmpty(); }, 30000);
}

// The print dialog's answer: the PDF file `file`.
std::function<bool(QPrinter&, const QString&)> chooseFile(const QString& file) {
    return [file](QPrinter& printer, const QString&) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        return true;
    };
}

// Prints the sheet in the preview to `file` through the print dialog.
bool printToFile(pf::ScopedSheetTestHooks& hooks, pf::SheetPreview* w, const QString& file) {
    hooks->printDialog = chooseFile(file);
    return pressPrint(w);
}

// The addition sheet's lines as pdftotext reads them, blank lines left out.
QStringList printedLines(const QString& file) {
    QStringList lines = pdf::text(file).split(u'\n');
    lines.removeIf([](const QString& l) { return l.trimmed().isEmpty(); });
    return lines;
}

// A print server that does not answer: a socket that takes connections and never answers
// (at a file path), or a TCP address whose listen queue is full, so that no connection is made.
class SilentServer {
public:
    SilentServer(const QString& socketPath, bool takesConnections) {
        if (takesConnections) {
            listener_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            const QByteArray encoded = QFile::encodeName(socketPath);
            if (std::size_t(encoded.size()) >= sizeof address.sun_path) return;
            std::copy(encoded.begin(), encoded.end(), address.sun_path);
            ::unlink(encoded.constData());
            if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
                ::listen(listener_, 16) != 0)
                return;
            address_ = encoded;
            path_ = encoded;
            return;
        }
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            ::listen(listener_, 0) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        // A few connections that are never accepted fill the queue; further ones wait.
        for (int i = 0; i < 4; ++i) {
            const int client = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(client, reinterpret_cast<sockaddr*>(&address), size);
            clients_ << client;
        }
        address_ = "127.0.0.1:" + QByteArray::number(ntohs(address.sin_port));
    }
    ~SilentServer() {
        for (int c : clients_) ::close(c);
        if (listener_ >= 0) ::close(listener_);
        if (!path_.isEmpty()) ::unlink(path_.constData());
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    bool isListening() const { return !address_.isEmpty(); }
    // The server as CUPS_SERVER names it.
    QByteArray address() const { return address_; }

private:
    int listener_ = -1;
    QList<int> clients_;
    QByteArray address_, path_;
};

// Points libcups at `server` (CUPS_SERVER) until the guard ends, which restores what was set.
auto useCupsServer(const QByteArray& server) {
    const QByteArray before = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", server);
    return qScopeGuard([before] {
        if (before.isEmpty())
            qunsetenv("CUPS_SERVER");
        else
            qputenv("CUPS_SERVER", before);
    });
}

}  // namespace

class SheetPreviewTest : public QObject {
    Q_OBJECT

    std::optional<pf::ScopedTestHooks> hooks_;
    std::optional<pf::ScopedSheetTestHooks> sheetHooks_;
    QStringList messages_;
    QTemporaryDir dir_;
    ws::SheetTable sheet_ = sample::filledTwoColumnSheet();

    // The table's page setup holds landscape A4 with margins of 10, 12.5, 10 and 8 mm, and the
    // preview shows it: landscape A4 leaves 189.5 mm for the 233.1 mm table, two pages.
    bool landscapeA4Kept(pf::SheetPreview* w) {
        const ws::PageSetup& s = sheet_.setup;
        [&] {
            QCOMPARE(s.orientation, std::int16_t(2));
            QCOMPARE(s.paper, std::int16_t(9));
            QCOMPARE(QList<int>({s.leftMargin, s.topMargin, s.rightMargin, s.bottomMargin}),
                     QList<int>({100, 125, 100, 80}));
            QCOMPARE(w->view()->pageCount(), 2);
        }();
        return !QTest::currentTestFailed();
    }

private slots:
    void initTestCase() {
        pf::installFonts();
        QVERIFY(dir_.isValid());
    }

    void init() {
        hooks_.emplace();
        sheetHooks_.emplace();
        messages_.clear();
        (*hooks_)->messageBox = [this](const pf::MessageBoxCall& m) { messages_ << m.text; };
        sheet_ = sample::filledTwoColumnSheet();
    }

    void cleanup() {
        if (pf::SheetPreview* w = pf::SheetPreview::instance()) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!pf::SheetPreview::instance());
        sheetHooks_.reset();
        hooks_.reset();
    }

    void opensMaximisedNotModalWithItsButtons() {
        pf::SheetPreview* w = pf::SheetPreview::showFor(sheet_);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(w->isWindow());
        QCOMPARE(w->windowTitle(), QStringLiteral("打印预览"));
        QCOMPARE(w->windowModality(), Qt::NonModal);
        QVERIFY(w->windowState() & Qt::WindowMaximized);
        QCOMPARE(w->frameGeometry(), w->screen()->availableGeometry());
        for (const QString& caption : kCaptions) {
            auto* b = w->findChild<QPushButton*>(caption);
            QVERIFY2(b && b->text() == caption && b->isVisible(), qPrintable(caption));
        }
        QCOMPARE(w->view()->pageCount(), 1);
        QVERIFY(!button(w, "上页")->isEnabled());
        QVERIFY(!button(w, "下页")->isEnabled());
    }

    void showingAgainBringsTheSameWindowForwardRedrawn() {
        pf::SheetPreview* w = pf::SheetPreview::showFor(sheet_);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->view()->pageCount(), 1);
        w->showMinimized();
        QVERIFY(w->isMinimized());

        ws::SheetTable landscape = sample::filledTwoColumnSheet();
        landscape.setup.orientation = 2;
        QCOMPARE(pf::SheetPreview::showFor(landscape), w);
        // Redrawn at once from the new table, and no longer minimised.
        QCOMPARE(w->view()->pageCount(), 2);
        QCOMPARE(w->table(), &landscape);
        QVERIFY(!w->isMinimized());
        QCOMPARE(previewWindows().size(), 1);
        w->close();  // before `landscape` goes
    }

    void pagesTurnAndJump() {
        sheet_.setup.orientation = 2;  // two pages
        pf::SheetPreview* w = pf::SheetPreview::showFor(sheet_);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->view()->pageCount(), 2);
        QCOMPARE(w->view()->currentPage(), 1);
        QVERIFY(!button(w, "上页")->isEnabled());
        button(w, "下页")->click();
        QCOMPARE(w->view()->currentPage(), 2);
        QVERIFY(!button(w, "下页")->isEnabled());
        button(w, "上页")->click();
        QCOMPARE(w->view()->currentPage(), 1);

        QList<QPair<int, int>> asked;
        std::optional<int> answer = 2;
        (*sheetHooks_)->pageNumber = [&](int current, int count) {
            asked.append({current, count});
            return answer;
        };
        button(w, "到指定页")->click();
        QCOMPARE(w->view()->currentPage(), 2);
        answer.reset();  // cancelled
        button(w, "到指定页")->click();
        QCOMPARE(w->view()->currentPage(), 2);
        QCOMPARE(asked, (QList<QPair<int, int>>{{1, 2}, {2, 2}}));
    }

    void zoomsAndFits() {
        pf::SheetPreview* w = pf::SheetPreview::showFor(sheet_);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const int height = pagesOnScreen(w).first().height();
        button(w, "放大")->click();
        QVERIFY2(qAbs(pagesOnScreen(w).first().height() - height * 1.25) <= 2,
                 qPrintable(QString::number(pagesOnScreen(w).first().height())));
        button(w, "缩小")->click();
        button(w, "缩小")->click();
        QVERIFY(qAbs(pagesOnScreen(w).first().height() - height / 1.25) <= 2);

        button(w, "等宽")->click();
        QVERIFY2(qAbs(pagesOnScreen(w).first().width() - viewport(w).width()) <= 2,
                 qPrintable(QStringLiteral("%1 in %2")
                                .arg(pagesOnScreen(w).first().width())
                                .arg(viewport(w).width())));
        button(w, "等高")->click();
        QVERIFY2(qAbs(pagesOnScreen(w).first().height() - viewport(w).height()) <= 2,
                 qPrintable(QStringLiteral("%1 in %2")
                                .arg(pagesOnScreen(w).first().height())
                                .arg(viewport(w).height())));
    }

    // The zoom stops at 1000 % and at 10 %, where the buttons stop; the page is still drawn.
    void zoomStaysWithinItsBounds() {
        pf::SheetPreview* w = pf::SheetPreview::showFor(sheet_);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        for (int i = 0; i < 300 && button(w, "放大")->isEnabled(); ++i) button(w, "放大")->click();
        QCOMPARE(statusText(w), QStringLiteral("第 1 页，共 1 页　　1000%"));
        QVERIFY(!button(w, "放大")->isEnabled());
        QVERIFY(button(w, "缩小")->isEnabled());
        // A4 is 297 mm high: about 11 700 pixels at 1000 % on a 100 dpi screen.
        const int high = pagesOnScreen(w).first().height();
        QVERIFY2(high > 10000 && high < 20000, qPrintable(QString::number(high)));

        for (int i = 0; i < 300 && button(w, "缩小")->isEnabled(); ++i) button(w, "缩小")->click();
        QCOMPARE(statusText(w), QStringLiteral("第 1 页，共 1 页　　10%"));
        QVERIFY(!button(w, "缩小")->isEnabled());
        QVERIFY(button(w, "放大")->isEnabled());
        const int low = pagesOnScreen(w).first().height();
        QVERIFY2(qAbs(low * 100 - high) <= 200, qPrintable(QString::number(low)));
    }

    // The sheet prints on A4 with its own margins, as the preview shows it.
    void printsThroughThePrintDialogToAPdfFile() {
        const QString file = dir_.filePath("sheet.pdf");
        QStringList notes;
        (*sheetHooks_)->printDialog = [&](QPrinter& printer, const QString& note) {
            notes << note;
            return chooseFile(file)(printer, note);
        };
        pf::SheetPreview* w = pf::SheetPreview::showFor(sheet_);
        QVERIFY(pressPrint(w));
        QCOMPARE(notes, QStringList{QString()});
        QVERIFY(messages_.isEmpty());
        QVERIFY2(pdf::info(file).contains(
                     QRegularExpression(R"(Pages:\s+1\n.*595(\.\d+)? x 842(\.\d+)? pts \(A4\))",
                                        QRegularExpression::DotMatchesEverythingOption)),
                 qPrintable(pdf::info(file)));
        const QStringList lines = printedLines(file);
        QVERIFY2(lines.size() == 18, qPrintable(lines.join(u'|')));
        QCOMPARE(lines[0].simplified(), QStringLiteral("口 算 题"));
        for (int i = 1; i <= 15; ++i)
            QCOMPARE(lines[2 + i].simplified(),
                     QStringLiteral("%1 ＋ 1 ＝ %2 ＋ 1 ＝").arg(i).arg(i + 15));
        // Cell (5, 1) stands 30 mm from the paper's left edge and 70.6 mm (25 + 12.8 + 8.1 +
        // 15.9 + 8.8) from its top, 70 x 12.5 mm; cell (19, 2) 70 mm right and 175 mm below it.
        const auto area = [](double left, double top) {
            constexpr double k = 72 / 25.4;  // points per millimetre
            return QRectF(left * k, top * k, 70 * k, 12.5 * k);
        };
        QCOMPARE(pdf::textIn(file, area(30, 70.6)).simplified(), QStringLiteral("1 ＋ 1 ＝"));
        QCOMPARE(pdf::textIn(file, area(100, 245.6)).simplified(), QStringLiteral("30 ＋ 1 ＝"));
    }

    // Paper, orientation and margins chosen in the print dialog (under 属性) go into the
    // table's page setup, as "打印设置" puts them there: the preview shows them, the sheet
    // prints with them, and the next print dialog starts from them.
    void aPageLayoutChosenInThePrintDialogGoesIntoTheSheet() {
        pf::SheetPreview* w = pf::SheetPreview::showFor(sheet_);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QString file = dir_.filePath("landscape.pdf");
        QList<QPageLayout> offered;
        (*sheetHooks_)->printDialog = [&](QPrinter& printer, const QString& note) {
            offered << printer.pageLayout();
            if (offered.size() == 1) {
                printer.setPageOrientation(QPageLayout::Landscape);
                printer.setPageMargins(QMarginsF(10, 12.5, 10, 8), QPageLayout::Millimeter);
            }
            return chooseFile(file)(printer, note);
        };
        QVERIFY(pressPrint(w));
        QVERIFY(messages_.isEmpty());
        QVERIFY(landscapeA4Kept(w));
        QVERIFY2(pdf::info(file).contains(
                     QRegularExpression(R"(Pages:\s+2\n.*842(\.\d+)? x 595(\.\d+)? pts)",
                                        QRegularExpression::DotMatchesEverythingOption)),
                 qPrintable(pdf::info(file)));

        QVERIFY(pressPrint(w));
        QCOMPARE(offered.size(), 2);
        QCOMPARE(offered[0].orientation(), QPageLayout::Portrait);
        QCOMPARE(offered[0].margins(QPageLayout::Millimeter), QMarginsF(30, 25, 30, 23));
        QCOMPARE(offered[1].orientation(), QPageLayout::Landscape);
        QCOMPARE(offered[1].margins(QPageLayout::Millimeter), QMarginsF(10, 12.5, 10, 8));
    }

    void printedClocksAreLosslessPictures() {
        const QString file = dir_.filePath("clocks.pdf");
        (*sheetHooks_)->printDialog = chooseFile(file);
        sheet_ = sample::filledClockSheet();
        QVERIFY(pressPrint(pf::SheetPreview::showFor(sheet_)));
        const QList<pdf::Image> images = pdf::images(file);
        QVERIFY(!images.isEmpty());
        for (const pdf::Image& image : images) {
            QCOMPARE(QSize(image.width, image.height), QSize(128, 128));
            QVERIFY2(image.encoding != "jpeg", qPrintable(image.encoding));
        }
        QVERIFY(pdf::text(file).contains(QStringLiteral("看钟面识时间")));
    }

    void cancellingThePrintDialogPrintsNothing() {
        const QString file = dir_.filePath("cancelled.pdf");
        (*sheetHooks_)->printDialog = [&](QPrinter& printer, const QString& note) {
            chooseFile(file)(printer, note);
            return false;
        };
        QVERIFY(pressPrint(pf::SheetPreview::showFor(sheet_)));
        QVERIFY(!QFile::exists(file));
        QVERIFY(messages_.isEmpty());
    }

    void aPrintThatCannotStartShowsAMessage() {
        const QString file = dir_.filePath("missing folder/sheet.pdf");
        (*sheetHooks_)->printDialog = chooseFile(file);
        QVERIFY(pressPrint(pf::SheetPreview::showFor(sheet_)));
        QCOMPARE(messages_.size(), 1);
        QVERIFY2(messages_[0].contains(file) && messages_[0].contains(QStringLiteral("没有打印")),
                 qPrintable(messages_[0]));
        QVERIFY(!QFile::exists(file));
    }

    // On a full disk Qt's PDF engine ends "successfully" with a cut file; the print fails with
    // a message and leaves the path as it was: no cut file where there was none, and an
    // existing whole PDF file byte for byte. The next print from the same preview is whole.
    void aPrintThatFillsTheDiskFailsAndTheNextOneWorks() {
        const QString full = dir_.filePath("full");
        QVERIFY(QDir().mkpath(full));
        QProcess mount;
        mount.start("mount", {"-t", "tmpfs", "-o", "size=256k", "tmpfs", full});
        if (!mount.waitForFinished(10000) || mount.exitCode() != 0)
            QSKIP(qPrintable("a small tmpfs cannot be mounted here (root needed): " +
                             QString::fromLocal8Bit(mount.readAllStandardError())));
        const auto unmount = qScopeGuard([&] { QProcess::execute("umount", {full}); });
        // A whole PDF file of a blank page on the small disk, then 8 KiB left: less than the
        // sheet takes, even with the old file's room.
        const QString old = full + "/old.pdf";
        {
            QPdfWriter blank(old);
            QPainter(&blank).end();
        }
        QFile oldFile(old);
        QVERIFY(oldFile.open(QIODevice::ReadOnly));
        const QByteArray oldBytes = oldFile.readAll();
        oldFile.close();
        QVERIFY2(oldBytes.startsWith("%PDF") && oldBytes.trimmed().endsWith("%%EOF"),
                 oldBytes.constData());
        pf::SheetPreview* w = pf::SheetPreview::showFor(sheet_);
        QFile filler(full + "/filler");
        QVERIFY(filler.open(QIODevice::WriteOnly));
        while (filler.write(QByteArray(4096, 'x')) == 4096 && filler.flush()) {
        }
        filler.close();
        QVERIFY(filler.resize(filler.size() - 8192));

        const QString cut = full + "/sheet.pdf";
        QVERIFY(printToFile(*sheetHooks_, w, cut));
        QCOMPARE(messages_, QStringList{QStringLiteral("文件“%1”没有写完，打印失败。").arg(cut)});
        QVERIFY(!QFile::exists(cut));

        messages_.clear();
        QVERIFY(printToFile(*sheetHooks_, w, old));
        QCOMPARE(messages_, QStringList{QStringLiteral("文件“%1”没有写完，打印失败。").arg(old)});
        QVERIFY(oldFile.open(QIODevice::ReadOnly));
        QVERIFY(oldFile.readAll() == oldBytes);
        oldFile.close();
        QCOMPARE(QDir(full).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{"filler", "old.pdf"}));

        messages_.clear();
        const QString whole = dir_.filePath("after-full.pdf");
        QVERIFY(printToFile(*sheetHooks_, w, whole));
        QVERIFY(messages_.isEmpty());
        const QStringList lines = printedLines(whole);
        QVERIFY2(lines.size() == 18, qPrintable(lines.join(u'|')));
        QCOMPARE(lines[0].simplified(), QStringLiteral("口 算 题"));
        QCOMPARE(lines[17].simplified(), QStringLiteral("15 ＋ 1 ＝ 30 ＋ 1 ＝"));
    }

    // A path that names no regular file is refused before anything is written to it, and
    // stays: a FIFO gets no bytes (a reader is open, so a write would not block the test), and
    // device nodes (private copies of /dev/null and /dev/full, one reached through a link)
    // are neither written nor removed.
    void aPathThatIsNoRegularFileIsRefusedAndKept_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a FIFO") << "fifo";
        QTest::newRow("a device node") << "null";
        QTest::newRow("a link to a device node") << "link to full";
        QTest::newRow("a folder") << "folder";
    }
    void aPathThatIsNoRegularFileIsRefusedAndKept() {
        QFETCH(QString, kind);
        const QString path = dir_.filePath("target-" + kind);
        const QByteArray name = QFile::encodeName(path);
        QFile::remove(path);
        const QString node = kind == "link to full" ? dir_.filePath("full-node") : path;
        const QByteArray nodeName = QFile::encodeName(node);
        QFile::remove(node);
        int reader = -1;
        auto closeReader = qScopeGuard([&] {
            if (reader >= 0) ::close(reader);
        });
        if (kind == "fifo") {
            QVERIFY(::mkfifo(name.constData(), 0644) == 0);
            reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
            QVERIFY(reader >= 0);
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(path));
        } else {
            const dev_t device = kind == "null" ? makedev(1, 3) : makedev(1, 7);
            if (::mknod(nodeName.constData(), S_IFCHR | 0666, device) != 0)
                QSKIP("device nodes cannot be made here (root needed)");
            if (node != path) QVERIFY(QFile::link(node, path));
        }
        struct stat before {};
        QVERIFY(::stat(name.constData(), &before) == 0);

        pf::SheetPreview* w = pf::SheetPreview::showFor(sheet_);
        QVERIFY(printToFile(*sheetHooks_, w, path));
        QCOMPARE(messages_, QStringList{QStringLiteral("“%1”不是普通文件，没有打印。").arg(path)});
        struct stat after {};
        QVERIFY(::stat(name.constData(), &after) == 0);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_rdev, before.st_rdev);
        if (reader >= 0) {
            char byte = 0;
            QCOMPARE(::read(reader, &byte, 1), ssize_t(0));
        }
    }

    // A print server that does not answer: one that takes connections but never answers (as a
    // stopped scheduler does), and an address that takes no connection (its listen queue full,
    // as a server behind a firewall that drops packets). The preview opens without asking it;
    // the print command asks it beside the event loop, and after a few seconds offers the print
    // dialog with the PDF file only, saying why, and the PDF file is printed. Once the server
    // is gone altogether the dialog is offered again without the note.
    void aSilentPrintServerLeavesThePdfFile_data() {
        QTest::addColumn<bool>("takesConnections");
        QTest::newRow("a stopped scheduler") << true;
        QTest::newRow("an address that takes no connection") << false;
    }
    void aSilentPrintServerLeavesThePdfFile() {
        QFETCH(bool, takesConnections);
        auto silent =
            std::make_unique<SilentServer>(dir_.filePath("silent.sock"), takesConnections);
        QVERIFY2(silent->isListening(), "no silent server");
        const auto restore = useCupsServer(silent->address());

        pf::SheetPreview* w = pf::SheetPreview::showFor(sheet_);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        struct Offer {
            QPrinter::OutputFormat format;
            QString printer, file, note;
        };
        QList<Offer> offers;
        const QString file = dir_.filePath("silent.pdf");
        (*sheetHooks_)->printDialog = [&](QPrinter& printer, const QString& note) {
            offers << Offer{printer.outputFormat(), printer.printerName(), printer.outputFileName(),
                            note};
            return chooseFile(file)(printer, note);
        };
        button(w, "打印")->click();
        // The click returned at once, before the server could answer; the window goes on, says
        // that it asks the server, and takes no second print meanwhile.
        QCOMPARE(offers.size(), 0);
        QCOMPARE(activityText(w), QStringLiteral("正在联系打印服务…"));
        QVERIFY(!button(w, "打印")->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(offers.size(), 1, 30000);
        QCOMPARE(offers[0].format, QPrinter::PdfFormat);
        QCOMPARE(offers[0].printer, QString());
        QCOMPARE(offers[0].note, QStringLiteral("打印服务没有响应，只能打印到PDF文件。"));
        QTRY_VERIFY(button(w, "打印")->isEnabled());
        QCOMPARE(activityText(w), QString());
        QVERIFY(messages_.isEmpty());
        QCOMPARE(printedLines(file).value(0).simplified(), QStringLiteral("口 算 题"));

        // No server at all: the same PDF file offered again at once, without the note.
        silent.reset();
        QVERIFY(pressPrint(w));
        QCOMPARE(offers.size(), 2);
        QCOMPARE(offers[1].format, QPrinter::PdfFormat);
        QCOMPARE(offers[1].file, file);
        QCOMPARE(offers[1].note, QString());
        QVERIFY(messages_.isEmpty());
    }

    // Qt's own print dialog, when the print server does not answer: it says why above its
    // choices and offers the PDF file only. A FIFO typed as the file is turned away with a
    // message before anything opens it (Qt's own check would block on it), and the dialog
    // stays open for another name, which prints.
    void theRealDialogOffersThePdfFileOnlyAndTurnsAwayAFifo() {
        SilentServer silent(dir_.filePath("real.sock"), true);
        QVERIFY(silent.isListening());
        const auto restore = useCupsServer(silent.address());
        const QString fifo = dir_.filePath("dialog.fifo");
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0644) == 0);
        const QString file = dir_.filePath("dialog.pdf");

        QString note;
        QStringList printers;
        bool stayedOpen = false;
        // Plays the user in the dialog once it is open: reads it, then types the FIFO and
        // presses "Print", then a regular file.
        QTimer user;
        int step = 0;
        QObject::connect(&user, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            auto* name = dialog->findChild<QLineEdit*>("filename");
            auto* print = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            if (step == 0) {
                if (auto* line = dialog->findChild<QLabel*>("printServerNote")) note = line->text();
                auto* list = dialog->findChild<QComboBox*>("printers");
                for (int i = 0; i < list->count(); ++i) printers << list->itemText(i);
                name->setText(fifo);
                print->click();
            } else if (step == 1) {
                stayedOpen = dialog->isVisible();
                name->setText(file);
                print->click();
            }
            ++step;
        });
        user.start(50);
        pf::SheetPreview* w = pf::SheetPreview::showFor(sheet_);
        QVERIFY(pressPrint(w));
        QCOMPARE(note, QStringLiteral("打印服务没有响应，只能打印到PDF文件。"));
        QCOMPARE(printers.size(), 1);
        QVERIFY2(printers[0].contains("PDF"), qPrintable(printers[0]));
        QVERIFY(stayedOpen);
        QCOMPARE(messages_,
                 QStringList{QStringLiteral("“%1”不是普通文件，请另选一个文件名。").arg(fifo)});
        QFileInfo info(fifo);
        QVERIFY(info.exists() && !info.isFile());
        QCOMPARE(printedLines(file).value(0).simplified(), QStringLiteral("口 算 题"));
    }

    void pageSetupIsWrittenBackIntoTheTable() {
        pf::SheetPreview* w = pf::SheetPreview::showFor(sheet_);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QPageLayout offered;
        (*sheetHooks_)->pageSetupDialog = [&](QPrinter& printer) {
            offered = printer.pageLayout();
            printer.setPageOrientation(QPageLayout::Landscape);
            printer.setPageMargins(QMarginsF(10, 12.5, 10, 8), QPageLayout::Millimeter);
            return true;
        };
        button(w, "打印设置")->click();
        // The dialog started from the table's page setup.
        QCOMPARE(offered.pageSize().id(), QPageSize::A4);
        QCOMPARE(offered.orientation(), QPageLayout::Portrait);
        QCOMPARE(offered.margins(QPageLayout::Millimeter), QMarginsF(30, 25, 30, 23));
        QVERIFY(landscapeA4Kept(w));

        (*sheetHooks_)->pageSetupDialog = [&](QPrinter& printer) {
            printer.setPageOrientation(QPageLayout::Portrait);
            return false;  // cancelled
        };
        button(w, "打印设置")->click();
        QCOMPARE(sheet_.setup.orientation, std::int16_t(2));
        QCOMPARE(w->view()->pageCount(), 2);
    }

    void quitClosesTheWindow() {
        pf::SheetPreview* w = pf::SheetPreview::showFor(sheet_);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        button(w, "退出")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!pf::SheetPreview::instance());
        QVERIFY(previewWindows().isEmpty());
    }
};

QTEST_MAIN(SheetPreviewTest)
#include "sheet_preview_test.moc"
