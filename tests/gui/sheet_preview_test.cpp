// The print preview window: one maximised, non-modal window with its ten buttons, paging and
// zooming, printing through the print dialog to a PDF file, the page setup written back into
// the table, and a message when a print cannot start.
#include "platform/sheet/sheet_preview.h"

#include <QApplication>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRegularExpression>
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
        QStringList lines = pdf::text(file).split(u'\n');
        lines.removeIf([](const QString& l) { return l.trimmed().isEmpty(); });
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
