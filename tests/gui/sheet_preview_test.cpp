// The print preview window: one maximised, non-modal window with its ten buttons, paging and
// zooming within bounds, printing through the print dialog to a PDF file, the page setup
// written back into the table, and a message when a print cannot start, cannot finish (a full
// disk) or the print server does not answer.
#include "platform/sheet/sheet_preview.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "pdf_tools.h"
#include "platform/fonts.h"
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

// Prints the sheet in the preview to `file` through the print dialog.
void printToFile(pf::ScopedTestHooks& hooks, pf::SheetPreview* w, const QString& file) {
    hooks->printDialog = [file](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        return true;
    };
    button(w, "打印")->click();
}

// The addition sheet's lines as pdftotext reads them, blank lines left out.
QStringList printedLines(const QString& file) {
    QStringList lines = pdf::text(file).split(u'\n');
    lines.removeIf([](const QString& l) { return l.trimmed().isEmpty(); });
    return lines;
}

}  // namespace

class SheetPreviewTest : public QObject {
    Q_OBJECT

    std::optional<pf::ScopedTestHooks> hooks_;
    QStringList messages_;
    QTemporaryDir dir_;
    ws::SheetTable sheet_ = sample::filledTwoColumnSheet();

private slots:
    void initTestCase() {
        pf::installFonts();
        QVERIFY(dir_.isValid());
    }

    void init() {
        hooks_.emplace();
        messages_.clear();
        (*hooks_)->messageBox = [this](const pf::MessageBoxCall& m) { messages_ << m.text; };
        sheet_ = sample::filledTwoColumnSheet();
    }

    void cleanup() {
        if (pf::SheetPreview* w = pf::SheetPreview::instance()) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!pf::SheetPreview::instance());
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
        (*hooks_)->pageNumber = [&](int current, int count) {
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

    void printsThroughThePrintDialogToAPdfFile() {
        const QString file = dir_.filePath("sheet.pdf");
        int asked = 0;
        (*hooks_)->printDialog = [&](QPrinter& printer) {
            ++asked;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            return true;
        };
        pf::SheetPreview* w = pf::SheetPreview::showFor(sheet_);
        button(w, "打印")->click();
        QCOMPARE(asked, 1);
        QVERIFY(messages_.isEmpty());
        QVERIFY(pdf::info(file).contains(QRegularExpression(
            "Pages:\\s+1\\n.*A4", QRegularExpression::DotMatchesEverythingOption)));
        const QStringList lines = printedLines(file);
        QVERIFY2(lines.size() == 18, qPrintable(lines.join(u'|')));
        QCOMPARE(lines[0].simplified(), QStringLiteral("口 算 题"));
        for (int i = 1; i <= 15; ++i)
            QCOMPARE(lines[2 + i].simplified(),
                     QStringLiteral("%1 ＋ 1 ＝ %2 ＋ 1 ＝").arg(i).arg(i + 15));
    }

    // On a printer with a driver, Qt's print dialog puts that printer's default paper and its
    // smallest margins on the printer; the sheet still prints on A4 with its own margins, as
    // the preview shows it.
    void printsWithTheSheetsPageSetupWhateverTheDialogLeaves() {
        const QString file = dir_.filePath("own-setup.pdf");
        (*hooks_)->printDialog = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                              QMarginsF(6.35, 12.7, 6.35, 12.7),
                                              QPageLayout::Millimeter));
            return true;
        };
        button(pf::SheetPreview::showFor(sheet_), "打印")->click();
        QVERIFY(messages_.isEmpty());
        QVERIFY2(pdf::info(file).contains(QRegularExpression(R"(595(\.\d+)? x 842(\.\d+)? pts)")),
                 qPrintable(pdf::info(file)));
        // Cell (5, 1) stands 30 mm from the paper's left edge and 70.6 mm (25 + 12.8 + 8.1 +
        // 15.9 + 8.8) from its top, 70 x 12.5 mm; cell (19, 2) 70 mm right and 175 mm below it.
        const auto area = [](double left, double top) {
            constexpr double k = 72 / 25.4;  // points per millimetre
            return QRectF(left * k, top * k, 70 * k, 12.5 * k);
        };
        QCOMPARE(pdf::textIn(file, area(30, 70.6)).simplified(), QStringLiteral("1 ＋ 1 ＝"));
        QCOMPARE(pdf::textIn(file, area(100, 245.6)).simplified(), QStringLiteral("30 ＋ 1 ＝"));
    }

    void printedClocksAreLosslessPictures() {
        const QString file = dir_.filePath("clocks.pdf");
        (*hooks_)->printDialog = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            return true;
        };
        sheet_ = sample::filledClockSheet();
        button(pf::SheetPreview::showFor(sheet_), "打印")->click();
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
        (*hooks_)->printDialog = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            return false;
        };
        button(pf::SheetPreview::showFor(sheet_), "打印")->click();
        QVERIFY(!QFile::exists(file));
        QVERIFY(messages_.isEmpty());
    }

    void aPrintThatCannotStartShowsAMessage() {
        const QString file = dir_.filePath("missing folder/sheet.pdf");
        (*hooks_)->printDialog = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            return true;
        };
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
        button(pf::SheetPreview::showFor(sheet_), "打印")->click();
        QCOMPARE(messages_.size(), 1);
        QVERIFY2(messages_[0].contains(file) && messages_[0].contains(QStringLiteral("没有打印")),
                 qPrintable(messages_[0]));
        QVERIFY(!QFile::exists(file));
    }

    // On a full disk Qt's PDF engine ends "successfully" with a cut file; the print fails with
    // a message, the cut file goes, and the next print from the same preview is whole.
    void aPrintThatFillsTheDiskFailsAndTheNextOneWorks() {
        const QString full = dir_.filePath("full");
        QVERIFY(QDir().mkpath(full));
        QProcess mount;
        mount.start("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", full});
        if (!mount.waitForFinished(10000) || mount.exitCode() != 0)
            QSKIP(qPrintable("a 64 KiB tmpfs cannot be mounted here (root needed): " +
                             QString::fromLocal8Bit(mount.readAllStandardError())));
        const auto unmount = qScopeGuard([&] { QProcess::execute("umount", {full}); });
        // 8 KiB left: less than the sheet's PDF takes.
        QFile filler(full + "/filler");
        QVERIFY(filler.open(QIODevice::WriteOnly));
        QCOMPARE(filler.write(QByteArray(56 * 1024, 'x')), qint64(56 * 1024));
        filler.close();

        pf::SheetPreview* w = pf::SheetPreview::showFor(sheet_);
        const QString cut = full + "/sheet.pdf";
        printToFile(*hooks_, w, cut);
        QCOMPARE(messages_, QStringList{QStringLiteral("文件“%1”没有写完，打印失败。").arg(cut)});
        QVERIFY(!QFile::exists(cut));

        messages_.clear();
        const QString whole = dir_.filePath("after-full.pdf");
        printToFile(*hooks_, w, whole);
        QVERIFY(messages_.isEmpty());
        const QStringList lines = printedLines(whole);
        QVERIFY2(lines.size() == 18, qPrintable(lines.join(u'|')));
        QCOMPARE(lines[0].simplified(), QStringLiteral("口 算 题"));
        QCOMPARE(lines[17].simplified(), QStringLiteral("15 ＋ 1 ＝ 30 ＋ 1 ＝"));
    }

    // A print server that takes connections but never answers (as a stopped scheduler does):
    // the preview opens without asking it, and the print command gives up with a message in a
    // few seconds instead of holding the window for minutes. Once the server is gone the print
    // goes through again.
    void aSilentPrintServerGivesAMessage() {
        const QString socketPath = dir_.filePath("silent.sock");
        const int silent = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(silent >= 0);
        auto closeSocket = qScopeGuard([&] { ::close(silent); });
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray encoded = QFile::encodeName(socketPath);
        QVERIFY(std::size_t(encoded.size()) < sizeof address.sun_path);
        std::copy(encoded.begin(), encoded.end(), address.sun_path);
        QVERIFY(::bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0);
        QVERIFY(::listen(silent, 16) == 0);
        const QByteArray server = qgetenv("CUPS_SERVER");
        qputenv("CUPS_SERVER", encoded);
        auto restore = qScopeGuard([&] {
            if (server.isEmpty())
                qunsetenv("CUPS_SERVER");
            else
                qputenv("CUPS_SERVER", server);
        });

        // Not speed limits: each bound lies well above the time these steps take and well below
        // the 30 s and more that libcups waits on a server that does not answer.
        QElapsedTimer clock;
        clock.start();
        pf::SheetPreview* w = pf::SheetPreview::showFor(sheet_);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY2(clock.elapsed() < 15000, qPrintable(QString::number(clock.elapsed())));

        int asked = 0;
        (*hooks_)->printDialog = [&](QPrinter&) {
            ++asked;
            return false;
        };
        clock.restart();
        button(w, "打印")->click();
        QVERIFY2(clock.elapsed() < 15000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(messages_, QStringList{QStringLiteral("打印服务没有响应，没有打印。")});
        QCOMPARE(asked, 0);

        closeSocket.dismiss();
        ::close(silent);
        QFile::remove(socketPath);
        messages_.clear();
        const QString file = dir_.filePath("after-silence.pdf");
        printToFile(*hooks_, w, file);
        QVERIFY(messages_.isEmpty());
        QCOMPARE(printedLines(file).value(0).simplified(), QStringLiteral("口 算 题"));
    }

    void pageSetupIsWrittenBackIntoTheTable() {
        pf::SheetPreview* w = pf::SheetPreview::showFor(sheet_);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QPageLayout offered;
        (*hooks_)->pageSetupDialog = [&](QPrinter& printer) {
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
        QCOMPARE(sheet_.setup.orientation, std::int16_t(2));
        QCOMPARE(sheet_.setup.paper, std::int16_t(9));
        QCOMPARE(sheet_.setup.leftMargin, 100);
        QCOMPARE(sheet_.setup.topMargin, 125);
        QCOMPARE(sheet_.setup.rightMargin, 100);
        QCOMPARE(sheet_.setup.bottomMargin, 80);
        // Landscape A4 leaves 189.5 mm for the 233.1 mm table: two pages.
        QCOMPARE(w->view()->pageCount(), 2);

        (*hooks_)->pageSetupDialog = [&](QPrinter& printer) {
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
