// Printing a sheet through the real menu item and the quick-print button: the count check and
// its messages, a refused request that changes nothing, the sheet laid out on its template with
// the questions in sheet order (or the clocks in the order made), one preview window, and print
// settings that start afresh with each sheet.
#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

#include "app/globals.h"
#include "app/main_window_layout.h"
#include "gui_support.h"
#include "platform/qtext.h"
#include "platform/sheet/clock_panel.h"
#include "platform/sheet/sheet_preview.h"
#include "platform/sheet/sheet_source.h"
#include "platform/sheet/sheet_test_hooks.h"
#include "platform/test_hooks.h"
#include "runtime/text.h"
#include "worksheet/clock_face.h"
#include "worksheet/sheet_codec.h"

Q_DECLARE_METATYPE(ws::Page)

class PrintSheetTest : public QObject {
    Q_OBJECT

private:
    MainWindowFixture fixture;
    std::optional<pf::ScopedTestHooks>& hooks = fixture.hooks;
    std::unique_ptr<app::MainWindow>& w = fixture.w;
    QStringList& messages = fixture.messages;

    void print() { w->menuItem(u8(app::kPrintItem))->trigger(); }
    ws::SheetTable& grid() { return pf::unit<pf::SheetSource>(w.get(), "数据源1")->table(); }
    std::string cell(int row, int column) { return grid().cell(row, column).text(); }
    std::string question(int position) { return w->questionList().itemText(position - 1); }
    int previews() {
        int n = 0;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            n += top->isVisible() && top->windowTitle() == u8("打印预览");
        }
        return n;
    }

private slots:
    void init() { fixture.init(); }
    void cleanup() {
        fixture.cleanup();
        QVERIFY(!pf::SheetPreview::instance());  // the preview closes with the main window
    }

    void countsThatDoNotAddUpChangeNothing_data() {
        QTest::addColumn<ws::Page>("page");
        QTest::addColumn<QStringList>("counts");
        QTest::addColumn<QString>("message");
        const QString sum30 = u8("请确保各个类型的题目总数等于30。");
        QTest::newRow("29") << ws::Page::AddSub << QStringList{"29"} << sum30;
        QTest::newRow("31") << ws::Page::AddSub << QStringList{"30", "1"} << sum30;
        QTest::newRow("all 0") << ws::Page::MulDiv << QStringList{"0", "0", "0", "0", "0", "0"}
                               << sum30;
        QTest::newRow("clock 30") << ws::Page::Clock << QStringList{"30"}
                                  << u8("请确保各个类型的题目总数等于10。");
        QTest::newRow("more than a sub-kind can make")
            << ws::Page::AddSub << QStringList{"-10", "0", "0", "0", "0", "0", "40"}
            << u8("“◆　20以内退位减法”最多只能出36道不同的题目，请重新设置题目数量。");
    }
    void countsThatDoNotAddUpChangeNothing() {
        QFETCH(ws::Page, page);
        QFETCH(QStringList, counts);
        // A sheet on show first, so that it can be seen to stay.
        w->SelectPage(ws::Page::MulDiv);
        setCounts(w.get(), ws::Page::MulDiv, {"30"});
        print();
        QCOMPARE(previews(), 1);
        const std::string before = ws::encodeSheetTable(grid());
        const std::vector<rt::Text> list = w->questionList().items();
        const std::vector<int> order = app::sheetOrder;
        messages.clear();

        w->SelectPage(page);
        setCounts(w.get(), page, counts);
        print();
        QTEST(messages.value(0), "message");
        QCOMPARE(messages.size(), 1);
        QCOMPARE(ws::encodeSheetTable(grid()), before);
        QVERIFY(w->questionList().items() == list);
        QVERIFY(app::sheetOrder == order);
        QCOMPARE(previews(), 1);
    }

    void twoColumnSheetHoldsTheQuestionsInSheetOrder() {
        w->SelectPage(ws::Page::MulDiv);
        setCounts(w.get(), ws::Page::MulDiv, {"31", "-1"});  // passes: 31 made, 30 shown
        print();
        QVERIFY(messages.isEmpty());
        QCOMPARE(w->questionList().count(), 31);
        QCOMPARE(grid().rows(), 19);
        QCOMPARE(grid().columns(), 2);
        QCOMPARE(cell(1, 1), rt::gbk("口 算 题"));
        std::multiset<std::string> shown;
        for (int i = 1; i <= 15; ++i) {
            QCOMPARE(cell(i + 4, 1), question(app::sheetOrder[std::size_t(i - 1)]));
            QCOMPARE(cell(i + 4, 2), question(app::sheetOrder[std::size_t(i + 14)]));
            shown.insert(cell(i + 4, 1));
            shown.insert(cell(i + 4, 2));
        }
        QCOMPARE(shown.size(), std::size_t(30));
        QCOMPARE(std::set<std::string>(shown.begin(), shown.end()).size(), std::size_t(30));
        // The preview: a top-level window of its own, titled "打印预览", maximised over the
        // screen's free area, and not modal: the main window takes input beside it.
        QCOMPARE(previews(), 1);
        pf::SheetPreview* preview = pf::SheetPreview::instance();
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        QVERIFY(preview->isWindow());
        QCOMPARE(preview->windowTitle(), u8("打印预览"));
        QVERIFY(preview->windowState() & Qt::WindowMaximized);
        QCOMPARE(preview->frameGeometry(), preview->screen()->availableGeometry());
        QCOMPARE(preview->windowModality(), Qt::NonModal);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(w->isEnabled());
    }

    void columnSheetAndTheQuickPrintButton() {
        w->SelectPage(ws::Page::Column);
        setCounts(w.get(), ws::Page::Column, {"30", "", "", ""});  // empty boxes count 0
        QTest::mouseClick(pf::unit<QWidget>(w.get(), "图形按钮_快捷打印"), Qt::LeftButton, {},
                          QPoint(11, 11));
        QVERIFY(messages.isEmpty());
        QCOMPARE(grid().rows(), 14);
        QCOMPARE(grid().columns(), 3);
        QCOMPARE(cell(5, 2), question(app::sheetOrder[10]));
        QCOMPARE(cell(14, 3), question(app::sheetOrder[29]));
        QCOMPARE(previews(), 1);
    }

    void clockSheetDrawsTheClocksInTheOrderMade() {
        w->SelectPage(ws::Page::Clock);
        setCounts(w.get(), ws::Page::Clock, {"3", "3", "2", "2"});
        print();
        QVERIFY(messages.isEmpty());
        QCOMPARE(grid().rows(), 11);
        QCOMPARE(grid().columns(), 4);
        // Left column from the top: positions 1 to 5, right column 6 to 10. Each cell holds the
        // clock of its text, as the panel draws it.
        auto* panel = pf::unit<pf::ClockPanel>(w.get(), "画板_时钟");
        for (int i = 1; i <= 5; ++i) {
            for (const auto& [position, column] : {std::pair{i, 1}, std::pair{i + 5, 3}}) {
                const std::string text = question(position);
                const std::size_t comma = text.find(',');
                ws::DrawClockFace(*panel);
                ws::DrawClockHands(*panel, std::stoi(text.substr(0, comma)),
                                   std::stoi(text.substr(comma + 1)));
                QVERIFY2(grid().cell(2 * i + 1, column).content == panel->picture(), text.c_str());
            }
        }
        // Three whole hours and two half hours, then a half hour and four more.
        for (int p = 1; p <= 3; ++p) QVERIFY(question(p).ends_with(",0"));
        for (int p = 4; p <= 6; ++p) QVERIFY(question(p).ends_with(",30"));
        QCOMPARE(previews(), 1);
    }

    // Printing again while the preview is open draws a new sheet into the same window.
    void printingTwiceLeavesOnePreviewWithTheNewSheet() {
        w->SelectPage(ws::Page::AddSub);
        setCounts(w.get(), ws::Page::AddSub, {"", "", "", "", "", "", "", "30"});
        print();
        pf::SheetPreview* first = pf::SheetPreview::instance();
        const std::string sheet = ws::encodeSheetTable(grid());
        first->showMinimized();
        print();
        QCOMPARE(pf::SheetPreview::instance(), first);
        QCOMPARE(previews(), 1);
        QVERIFY(!first->isMinimized());
        QVERIFY(ws::encodeSheetTable(grid()) != sheet);  // drawn afresh
    }

    // What the print dialog chose (here a PDF file, two copies, page 1) holds for the sheet on
    // show; the next sheet's dialog starts again from the default printer, one copy and all
    // pages, though the preview stayed open.
    void eachSheetStartsFromTheDefaultPrintSettings() {
        QTemporaryDir dir;
        pf::ScopedSheetTestHooks sheetHooks;
        struct Offer {
            QPrinter::OutputFormat format;
            QString printerName, file;
            int copies;
            QPrinter::PrintRange range;
        };
        QList<Offer> offered;
        sheetHooks->printDialog = [&](QPrinter& printer, const QString&) {
            offered << Offer{printer.outputFormat(), printer.printerName(),
                             printer.outputFileName(), printer.copyCount(), printer.printRange()};
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(dir.filePath(QString::number(offered.size()) + ".pdf"));
            printer.setCopyCount(2);
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(1, 1);
            return true;
        };
        // Presses the preview's "打印" and waits until the print is through.
        const auto pressPrint = [&offered] {
            const qsizetype before = offered.size();
            pf::SheetPreview::instance()->findChild<QPushButton*>(u8("打印"))->click();
            return QTest::qWaitFor(
                [&] {
                    return offered.size() > before && pf::SheetPreview::instance()
                                                          ->findChild<QPushButton*>(u8("打印"))
                                                          ->isEnabled();
                },
                30000);
        };
        w->SelectPage(ws::Page::AddSub);
        setCounts(w.get(), ws::Page::AddSub, {"", "", "", "", "", "", "", "30"});
        print();
        QVERIFY(pressPrint());
        QVERIFY(pressPrint());
        print();  // the next sheet, in the same preview
        QVERIFY(pressPrint());
        QVERIFY(messages.isEmpty());
        QCOMPARE(offered.size(), 3);
        QCOMPARE(offered[0].file, QString());
        QCOMPARE(offered[0].copies, 1);
        QCOMPARE(offered[0].range, QPrinter::AllPages);
        QCOMPARE(offered[1].format, QPrinter::PdfFormat);
        QCOMPARE(offered[1].file, dir.filePath("1.pdf"));
        QCOMPARE(offered[1].copies, 2);
        QCOMPARE(offered[1].range, QPrinter::PageRange);
        QCOMPARE(offered[2].format, offered[0].format);
        QCOMPARE(offered[2].printerName, offered[0].printerName);
        QCOMPARE(offered[2].file, QString());
        QCOMPARE(offered[2].copies, 1);
        QCOMPARE(offered[2].range, QPrinter::AllPages);
        QVERIFY(QFile::exists(dir.filePath("3.pdf")));
    }

    void aboutAndHelpPagesPrintNothing() {
        for (ws::Page page : {ws::Page::About, ws::Page::Help}) {
            w->SelectPage(page);
            w->PrintSheet();
        }
        QVERIFY(messages.isEmpty());
        QCOMPARE(previews(), 0);
        QCOMPARE(grid().rows(), 0);
    }
};

QTEST_MAIN(PrintSheetTest)
#include "print_sheet_test.moc"
