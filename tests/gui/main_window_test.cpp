// The main window as a person meets it: its start state, the pages by tab and by menu, the
// count boxes, the caption line, the drag strip and the pop-up menus.
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabBar>
#include <QToolTip>
#include <algorithm>
#include <cstdlib>


#include "app/help_text.h"
#include "app/main_window_layout.h"
#include "gui_support.h"
#include "platform/fonts.h"
#include "platform/menus.h"
#include "platform/test_hooks.h"
#include "platform/qtext.h"
#include "platform/units.h"
#include "platform/window.h"
#include "worksheet/pages.h"

using pf::unit;

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    std::optional<pf::ScopedTestHooks> hooks;
    std::unique_ptr<app::MainWindow> w;
    QString title() const { return unit<pf::TransparentLabel>(w.get(), "透明标签_题型说明")->text(); }
    bool saveEnabled() const { return w->menuItem(u8("生成到文本(&T)"))->isEnabled(); }
    bool printEnabled() const { return w->menuItem(u8("打印(&P)"))->isEnabled(); }
    bool quickPrintShown() const { return !unit<QWidget>(w.get(), "图形按钮_快捷打印")->isHidden(); }
    void clickTab(int page) {
        QTabBar* bar = unit<pf::TabControl>(w.get(), "选择夹1")->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
    }

private slots:
    void init() {
        hooks.emplace();
        w = openMainWindow();
    }
    void cleanup() {
        w.reset();
        hooks.reset();
    }

    void startState() {
        QCOMPARE(w->size(), QSize(373, 404));
        const QRect screen = w->screen()->geometry();
        QCOMPARE(w->pos(), QPoint((screen.width() - 373) / 2, (screen.height() - 404) / 2));
        QVERIFY(w->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(w->windowFlags().testFlag(Qt::WindowSystemMenuHint));
        QCOMPARE(w->windowTitle(), u8("练卷宝"));
        QCOMPARE(w->currentPage(), 4);
        QCOMPARE(title(), QString());
        QVERIFY(!saveEnabled());
        QVERIFY(!printEnabled());
        QVERIFY(!quickPrintShown());

        // The shape: the corners are cut away, the middle is window.
        QVERIFY(!w->mask().isEmpty());
        QVERIFY(!w->mask().contains(QPoint(0, 0)));
        QVERIFY(!w->mask().contains(QPoint(372, 403)));
        QVERIFY(w->mask().contains(QPoint(186, 200)));

        QCOMPARE(unit<QWidget>(w.get(), "图形按钮_最小化")->toolTip(), u8("最小化"));
        QCOMPARE(unit<QWidget>(w.get(), "图形按钮_关闭窗口")->toolTip(), u8("关闭"));
        QCOMPARE(unit<QWidget>(w.get(), "图形按钮_快捷打印")->toolTip(), u8("快速打印算式"));
        QCOMPARE(QToolTip::palette().color(QPalette::ToolTipText), QColor(0x0000FF));

        auto* caption = unit<pf::TransparentLabel>(w.get(), "透明标签_滚动条");
        QCOMPARE(caption->y(), 0);
        QCOMPARE(caption->text(), u8(app::kCreditLine));
        QCOMPARE(app::captionIndex, 1);
        QCOMPARE(w->captionTimer()->interval(), 100);
        QVERIFY(w->captionTimer()->isActive());

        QVERIFY(unit<QWidget>(w.get(), "组合框1")->isHidden());
        const QStringList tabs{u8("加减"), u8("乘除"), u8("竖式"), u8("钟面"), u8("关于"), u8("帮助")};
        auto* tabControl = unit<pf::TabControl>(w.get(), "选择夹1");
        for (int i = 0; i < 6; ++i) QCOMPARE(tabControl->tabText(i), tabs[i]);
    }

    void unitsStandWhereTheLayoutPutsThem() {
        for (const pf::UnitSpec& s : app::mainWindowUnits()) {
            QWidget* u = unit<QWidget>(w.get(), s.name);
            QVERIFY2(u, s.name);
            QCOMPARE(u->geometry(), QRect(s.x, s.y, s.w, s.h));
        }
        // Every count row: the label, the box holding "0" and the "题" label.
        for (int page = 0; page < 4; ++page) {
            for (const ws::SubKind& s : ws::subKindsOf(page)) {
                auto* label = unit<pf::Label>(w.get(), s.labelUnit);
                auto* box = unit<pf::CountBox>(w.get(), s.countBox);
                auto* ti = unit<pf::Label>(w.get(), s.tiUnit);
                QVERIFY2(label && box && ti, s.countBox);
                QCOMPARE(label->text(), u8(s.label));
                QCOMPARE(label->width(), s.labelWidth);
                QCOMPARE(box->text(), QStringLiteral("0"));
                QCOMPARE(box->size(), QSize(40, 18));
                QCOMPARE(ti->text(), u8("题"));
            }
        }
        // Spot checks against the stored layout itself.
        QCOMPARE(unit<QWidget>(w.get(), "选择夹1")->geometry(), QRect(17, 103, 336, 272));
        QCOMPARE(unit<QWidget>(w.get(), "图形按钮_快捷打印")->geometry(), QRect(249, 43, 22, 22));
        QCOMPARE(unit<QWidget>(w.get(), "画板_状态条")->geometry(), QRect(37, 378, 306, 15));
        QCOMPARE(unit<QWidget>(w.get(), "透明标签_滚动条")->parentWidget(), unit<QWidget>(w.get(), "画板_状态条"));
        QCOMPARE(unit<QWidget>(w.get(), "透明标签_滚动条")->size(), QSize(306, 16));
        QCOMPARE(unit<QWidget>(w.get(), "标签21")->geometry(), QRect(1, 66, 365, 5));
        // Spot checks of the row geometry rules.
        QCOMPARE(unit<QWidget>(w.get(), "编辑框1")->pos(), QPoint(244, 8));
        QCOMPARE(unit<QWidget>(w.get(), "编辑框5")->pos(), QPoint(245, 8 + 96));
        QCOMPARE(unit<QWidget>(w.get(), "编辑框10")->pos(), QPoint(246, 8 + 216));
        QCOMPARE(unit<QWidget>(w.get(), "标签20")->pos(), QPoint(293, 9 + 216));
        QCOMPARE(unit<QWidget>(w.get(), "编辑框44")->pos(), QPoint(246, 12 + 72));
        QCOMPARE(unit<QWidget>(w.get(), "标签26")->geometry(), QRect(26, 12 + 96, 218, 18));
    }

    // The look of the text units as stored: face, size, style, ink colour and where the text
    // stands in its unit. Each is drawn over mid-grey so that white ink shows.
    void textUnitsLookAsStored_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("face");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<bool>("raised");
        QTest::addColumn<QChar>("stands");  // L, C or R: the text's place across the unit
        QTest::newRow("window title") << u8("透明标签_窗口标题") << u8("宋体") << 19 << false << false
                                      << QColor(Qt::black) << false << QChar('L');
        QTest::newRow("page title") << u8("透明标签_题型说明") << u8("宋体") << 14 << false << false
                                    << QColor(0xFFFFFF) << false << QChar('C');
        QTest::newRow("caption line") << u8("透明标签_滚动条") << u8("宋体") << 12 << false << false
                                      << QColor(0x0000FF) << false << QChar('C');
        QTest::newRow("quiz link") << u8("标签23") << u8("宋体") << 21 << true << false << QColor(0x0000FF)
                                   << false << QChar('L');
        QTest::newRow("workshop") << u8("标签24") << u8("楷体_GB2312") << 24 << false << true << QColor(0x008000)
                                  << true << QChar('R');
        QTest::newRow("credits") << u8("标签25") << u8("宋体") << 14 << false << false << QColor(0x0000FF)
                                 << true << QChar('C');
    }
    void textUnitsLookAsStored() {
        QFETCH(QString, name);
        QFETCH(QString, face);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(QColor, ink);
        QFETCH(bool, raised);
        QFETCH(QChar, stands);
        auto* label = w->findChild<pf::Label*>(name);
        QVERIFY(label);
        QCOMPARE(label->font().family(), pf::makeFont({face.toUtf8().constData(), pixelSize}).family());
        QCOMPARE(label->font().pixelSize(), pixelSize);
        QCOMPARE(label->font().bold(), bold);
        QCOMPARE(label->font().italic(), italic);

        w->SelectPage(0);  // so that the page title has its text
        QImage img(label->size(), QImage::Format_ARGB32);
        img.fill(QColor(0x808080));
        label->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
        const auto distance = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
        };
        // A pixel is ink when it lies nearer the ink colour than halfway from the background.
        const QColor background = img.pixelColor(0, 0);
        // Where the text stands is read from its first line.
        int inked = 0, white = 0, left = img.width(), right = -1, firstInkRow = -1;
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                if (2 * distance(c, ink) < distance(background, ink)) {
                    ++inked;
                    if (firstInkRow < 0) firstInkRow = y;
                    if (y >= firstInkRow + pixelSize) continue;
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
                if (distance(c, Qt::white) < 30) ++white;
            }
        }
        QVERIFY2(inked > 20, qPrintable(name));
        if (ink != Qt::white) QCOMPARE(white > 20, raised);  // the raised effect's white copy
        const int roomLeft = left, roomRight = img.width() - 1 - right;
        if (stands == u'L') QVERIFY(roomLeft < 8);
        if (stands == u'R') QVERIFY(roomRight < 8);
        // Centred, allowing for glyphs whose ink does not fill their cell, as "）".
        if (stands == u'C') QVERIFY(roomLeft > 8 && roomRight > 8 && std::abs(roomLeft - roomRight) <= 16);
    }

    void helpPageHoldsTheHelpText() {
        QFile golden(QStringLiteral(MATHDRILL_TEST_DATA "/help_text.txt"));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        QCOMPARE(QByteArray::fromStdString(app::helpText()), golden.readAll());

        const QString shown = unit<QPlainTextEdit>(w.get(), "编辑框_帮助")->toPlainText();
        const QStringList lines = shown.split(u'\n');
        QCOMPARE(lines.size(), 11);
        QCOMPARE(lines[0], u8("\u3000\u3000一、程序简介"));
        QVERIFY(lines[2].startsWith(u8("  星答乐园")));
        QVERIFY(lines[10].endsWith(u8("便可以重新生成新的口算题。")));
        QCOMPARE(shown, pf::qs(app::helpText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }

    void pagesByMenuAndByTab_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("byMenu");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("print");
        QTest::addColumn<bool>("quick");
        QTest::addColumn<QString>("focus");
        const struct {
            int page;
            const char* item;
            const char* title;
            bool save, print, quick;
            const char* focus;
        } rows[] = {
            {0, "加减法计算(&A)", "题型设置 \uFF0D 加减法计算\uFF08总数\uFF1A30题\uFF09", true, true, true, "编辑框1"},
            {1, "乘除法计算(&C)", "题型设置 \uFF0D 乘除法计算\uFF08总数\uFF1A30题\uFF09", true, true, true, "编辑框21"},
            {2, "简单竖式(&S)", "题型设置 \uFF0D 简单竖式\uFF08总数\uFF1A30题\uFF09", true, true, true, "编辑框31"},
            {3, "看钟面识时间(&T)", "题型设置 \uFF0D 看钟面识时间\uFF08总数\uFF1A10题\uFF09", false, true, true, "编辑框41"},
            {4, "关于(&A)...", "", false, false, false, ""},
            {5, "使用帮助(&H)", "使用帮助", false, false, false, ""},
        };
        for (const auto& r : rows) {
            for (bool byMenu : {true, false}) {
                QTest::addRow("page %d by %s", r.page, byMenu ? "menu" : "tab")
                    << r.page << byMenu << u8(r.title) << r.save << r.print << r.quick << u8(r.focus);
                Q_UNUSED(r.item);
            }
        }
    }
    void pagesByMenuAndByTab() {
        QFETCH(int, page);
        QFETCH(bool, byMenu);
        static const char* items[] = {"加减法计算(&A)", "乘除法计算(&C)", "简单竖式(&S)",
                                      "看钟面识时间(&T)", "关于(&A)...", "使用帮助(&H)"};
        // Start from a page that differs in every respect.
        w->SelectPage(page == 3 ? 5 : 3);
        if (byMenu) {
            w->menuItem(u8(items[page]))->trigger();
        } else {
            clickTab(page);
        }
        QCOMPARE(w->currentPage(), page);
        QTEST(title(), "title");
        QTEST(saveEnabled(), "save");
        QTEST(printEnabled(), "print");
        QTEST(quickPrintShown(), "quick");
        QFETCH(QString, focus);
        if (!focus.isEmpty()) QCOMPARE(QApplication::focusWidget(), unit<QWidget>(w.get(), focus.toUtf8()));
    }

    void menuItemOfThePageOnShowRefocusesItsFirstBox() {
        w->SelectPage(1);
        unit<QWidget>(w.get(), "编辑框23")->setFocus();
        w->menuItem(u8("乘除法计算(&C)"))->trigger();
        QCOMPARE(QApplication::focusWidget(), unit<QWidget>(w.get(), "编辑框21"));
        QCOMPARE(title(), u8("题型设置 \uFF0D 乘除法计算\uFF08总数\uFF1A30题\uFF09"));
    }

    void countBoxesDropTypedLettersButNotPastes() {
        w->SelectPage(0);
        auto* box = unit<pf::CountBox>(w.get(), "编辑框3");
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, "a1b-2 .x");
        QCOMPARE(box->text(), QStringLiteral("1-2"));
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(u8("\uFF11")), Qt::NoModifier);
        QCOMPARE(box->text(), QStringLiteral("1-2"));
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QStringLiteral("1-"));
        // Ctrl+Alt types (it is AltGr on many layouts), so it is filtered too.
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_A, 'a', Qt::ControlModifier | Qt::AltModifier);
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_At, '@', Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(box->text(), QStringLiteral("1-"));
        // An input method's commit keeps its digits and loses the rest.
        QInputMethodEvent commit;
        commit.setCommitString(u8("3a４5"));
        QApplication::sendEvent(box, &commit);
        QCOMPARE(box->text(), QStringLiteral("1-35"));

        QGuiApplication::clipboard()->setText(u8("x１２"));
        box->selectAll();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->text(), u8("x１２"));

        // No length limit.
        QGuiApplication::clipboard()->setText(QString(40000, u'7'));
        box->selectAll();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->text().size(), 40000);
    }

    void everyCountBoxSelectsAllWhenFocused() {
        for (int page = 0; page < 4; ++page) {
            w->SelectPage(page);
            for (const ws::SubKind& s : ws::subKindsOf(page)) {
                auto* box = unit<pf::CountBox>(w.get(), s.countBox);
                box->setText(QStringLiteral("12"));
                box->deselect();
                unit<QWidget>(w.get(), "编辑框_帮助")->setFocus();  // somewhere else first
                box->setFocus(Qt::TabFocusReason);
                QVERIFY2(box->hasFocus(), s.countBox);
                QCOMPARE(box->selectedText(), QStringLiteral("12"));
            }
        }
        // A click into a box selects its content too.
        auto* box = unit<pf::CountBox>(w.get(), "编辑框44");
        unit<QWidget>(w.get(), "编辑框43")->setFocus();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 9));
        QCOMPARE(box->selectedText(), QStringLiteral("12"));
    }

    void captionLineRhythm() {
        w->captionTimer()->stop();
        auto* caption = unit<pf::TransparentLabel>(w.get(), "透明标签_滚动条");
        auto tick = [&](int n) {
            for (int i = 0; i < n; ++i) w->ScrollCaptionTick();
        };
        tick(30);
        QCOMPARE(caption->y(), 0);
        tick(1);
        QCOMPARE(caption->y(), -1);
        tick(16);
        QCOMPARE(caption->y(), -17);
        tick(1);
        QCOMPARE(caption->y(), -18);
        tick(1);  // tick 49 brings the next caption from below
        QCOMPARE(caption->y(), 17);
        QCOMPARE(app::captionIndex, 2);
        QCOMPARE(caption->text(), u8("童算星V3.0"));
        tick(17);
        QCOMPARE(caption->y(), 0);

        // A full cycle is 66 ticks; entries come 1, 2, 3, 4, 1 (3 and 4 are empty).
        QStringList seen{caption->text()};
        for (int cycle = 0; cycle < 3; ++cycle) {
            tick(66);
            seen << caption->text();
        }
        QCOMPARE(seen, (QStringList{u8("童算星V3.0"), QString(), QString(), u8(app::kCreditLine)}));
        QCOMPARE(app::captionIndex, 1);
    }

    void dragStripIsTheTop35Rows() {
        QVERIFY(!pf::captionDragActive());
        QTest::mousePress(w.get(), Qt::LeftButton, {}, QPoint(60, 35));
        QVERIFY(!pf::captionDragActive());
        QTest::mouseRelease(w.get(), Qt::LeftButton, {}, QPoint(60, 35));

        const QPoint start = w->pos();
        QTest::mousePress(w.get(), Qt::LeftButton, {}, QPoint(60, 34));
        QVERIFY(pf::captionDragActive());
        QTest::mouseMove(w.get(), QPoint(90, 54));
        QCOMPARE(w->pos(), start + QPoint(30, 20));
        QTest::mouseRelease(w.get(), Qt::LeftButton, {}, QPoint(60, 34));
        QVERIFY(!pf::captionDragActive());

        // The title label is a drag handle wherever it is pressed.
        auto* titleLabel = unit<QWidget>(w.get(), "透明标签_窗口标题");
        QTest::mousePress(titleLabel, Qt::LeftButton, {}, QPoint(130, 15));
        QVERIFY(pf::captionDragActive());
        QTest::mouseRelease(titleLabel, Qt::LeftButton, {}, QPoint(130, 15));
        QVERIFY(!pf::captionDragActive());
    }

    void popUpMenusOpenUnderTheirButtons() {
        QMenu* opened = nullptr;
        QPoint at;
        (*hooks)->popUpMenu = ([&](QMenu* m, QPoint p) {
            opened = m;
            at = p;
        });
        auto check = [&](const char* button, QMenu* menu, QPoint offset) {
            opened = nullptr;
            QTest::mouseClick(unit<QWidget>(w.get(), button), Qt::LeftButton, {}, QPoint(5, 5));
            QCOMPARE(opened, menu);
            QCOMPARE(at, w->pos() + offset);
        };
        for (QPoint where : {w->pos(), QPoint(100, 50)}) {
            w->move(where);
            check("图形按钮_题型菜单", w->pageMenu(), QPoint(17, 64));
            check("图形按钮_生成菜单", w->outputMenu(), QPoint(93, 64));
            check("图形按钮_帮助菜单", w->helpMenu(), QPoint(169, 64));
        }
        // 卷 作 坊 on the about page opens the page menu under its button, not under the label.
        opened = nullptr;
        QTest::mousePress(unit<QWidget>(w.get(), "标签24"), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(opened, w->pageMenu());
        QCOMPARE(at, QPoint(117, 114));

        QStringList captions;
        for (QAction* a : w->pageMenu()->actions()) captions << (a->isSeparator() ? u8("-") : a->text());
        QCOMPARE(captions, (QStringList{u8("星答乐园(&B)"), u8("-"), u8("加减法计算(&A)"), u8("乘除法计算(&C)"),
                                        u8("-"), u8("简单竖式(&S)"), u8("-"), u8("看钟面识时间(&T)"), u8("-"),
                                        u8("退出(X)")}));
    }

    void minimiseButtonMinimises() {
        QTest::mouseClick(unit<QWidget>(w.get(), "图形按钮_最小化"), Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(w->isMinimized());
    }

    void imageButtonsCutTheirWhiteCorners() {
        auto* close = unit<pf::ImageButton>(w.get(), "图形按钮_关闭窗口");
        QVERIFY(!close->mask().isEmpty());
        QVERIFY(!close->mask().contains(QPoint(0, 0)));
        QVERIFY(close->mask().contains(QPoint(10, 10)));
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
