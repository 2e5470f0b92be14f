// The main window as a person meets it: its start state, the pages by tab and by menu, the
// count boxes, the caption line, the drag strip and the pop-up menus.
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFontInfo>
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
#include "platform/count_box.h"
#include "platform/fonts.h"
#include "platform/image_button.h"
#include "platform/label.h"
#include "platform/menus.h"
#include "platform/qtext.h"
#include "platform/tab_control.h"
#include "platform/test_hooks.h"
#include "platform/window.h"
#include "worksheet/pages.h"

using pf::unit;

// Registers ws::Page with Qt's meta-type system, which QTest::addColumn<ws::Page> and QFETCH need
// to store a page in a data row.
Q_DECLARE_METATYPE(ws::Page)

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // Each test function, and each data row of a data-driven one, gets fresh hooks and a freshly
    // opened main window, because QtTest runs init() before it and cleanup() after it.
    MainWindowFixture fixture;
    // Bound to the fixture's own members, so these names follow whatever the fixture sets or
    // resets; a test that replaces `w` replaces the window the fixture will close.
    std::optional<pf::ScopedTestHooks>& hooks = fixture.hooks;
    std::unique_ptr<app::MainWindow>& w = fixture.w;
    // The page title label, which reads empty on the About page the window opens on.
    QString title() const {
        return unit<pf::TransparentLabel>(w.get(), "透明标签_题型说明")->text();
    }
    // Menu items are looked up by their full caption, mnemonic marker included.
    bool saveEnabled() const { return w->menuItem(u8("生成到文本(&T)"))->isEnabled(); }
    bool printEnabled() const { return w->menuItem(u8("打印(&P)"))->isEnabled(); }
    // Reads the button's own hidden flag, not whether it is on screen, so the answer does not
    // depend on the window being shown.
    bool quickPrintShown() const {
        return !unit<QWidget>(w.get(), "图形按钮_快捷打印")->isHidden();
    }
    // Clicks the centre of the tab's rectangle on the tab bar, so the page changes through the
    // same mouse path a person uses, not by setting the index. Tab indexes follow the order of
    // ws::Page.
    void clickTab(int page) {
        QTabBar* bar = unit<pf::TabControl>(w.get(), "选择夹1")->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
    }

private slots:
    void init() { fixture.init(); }
    void cleanup() { fixture.cleanup(); }

    // On a 800×600 screen, for example, the centring check expects (213, 98), since (800−373)/2
    // and (600−404)/2 are rounded down by integer division.
    void startState() {
        QCOMPARE(w->size(), QSize(373, 404));
        const QRect screen = w->screen()->geometry();
        QCOMPARE(w->pos(), QPoint((screen.width() - 373) / 2, (screen.height() - 404) / 2));
        QVERIFY(w->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(w->windowFlags().testFlag(Qt::WindowSystemMenuHint));
        QCOMPARE(w->windowTitle(), u8("练卷宝"));
        QCOMPARE(w->currentPage(), ws::Page::About);
        QCOMPARE(title(), QString());
        QVERIFY(!saveEnabled());
        QVERIFY(!printEnabled());
        QVERIFY(!quickPrintShown());

        // The shape: the corners are cut away, the middle is window.
        QVERIFY(!w->mask().isEmpty());
        // (372, 403) is the bottom-right pixel of the 373×404 window, so these two points test
        // opposite corners.
        QVERIFY(!w->mask().contains(QPoint(0, 0)));
        QVERIFY(!w->mask().contains(QPoint(372, 403)));
        QVERIFY(w->mask().contains(QPoint(186, 200)));

        QCOMPARE(unit<QWidget>(w.get(), "图形按钮_最小化")->toolTip(), u8("最小化"));
        QCOMPARE(unit<QWidget>(w.get(), "图形按钮_关闭窗口")->toolTip(), u8("关闭"));
        QCOMPARE(unit<QWidget>(w.get(), "图形按钮_快捷打印")->toolTip(), u8("快速打印算式"));
        // The tooltip palette is application-wide, so this blue holds for every tooltip, not just
        // these three buttons.
        QCOMPARE(QToolTip::palette().color(QPalette::ToolTipText), QColor(0x0000FF));

        auto* caption = unit<pf::TransparentLabel>(w.get(), "透明标签_滚动条");
        QCOMPARE(caption->y(), 0);
        QCOMPARE(caption->text(), u8(app::kCreditLine));
        // At start the caption index is 1 with the credit line shown; captionLineRhythm shows the
        // index naming the entry on display.
        QCOMPARE(app::captionIndex, 1);
        // At 100 ms a tick, the 66-tick cycle traced in captionLineRhythm lasts 6.6 seconds.
        QCOMPARE(w->captionTimer()->interval(), 100);
        QVERIFY(w->captionTimer()->isActive());

        QVERIFY(unit<QWidget>(w.get(), "组合框1")->isHidden());
        const QStringList tabs{u8("加减"), u8("乘除"), u8("竖式"),
                               u8("钟面"), u8("关于"), u8("帮助")};
        auto* tabControl = unit<pf::TabControl>(w.get(), "选择夹1");
        // Tab order matches ws::Page, which clickTab and the page lookups by int(page) rely on.
        for (int i = 0; i < 6; ++i) QCOMPARE(tabControl->tabText(i), tabs[i]);
    }

    void unitsStandWhereTheLayoutPutsThem() {
        const struct {
            const char* name;
            QRect at;
        } units[] = {
            {"图形按钮_最小化", {281, 2, 21, 21}},
            {"图形按钮_关闭窗口", {305, 2, 21, 21}},
            {"透明标签_窗口标题", {120, 5, 136, 16}},
            {"图形按钮_题型菜单", {17, 42, 74, 22}},
            {"图形按钮_生成菜单", {93, 42, 74, 22}},
            {"图形按钮_帮助菜单", {169, 42, 74, 22}},
            {"图形按钮_快捷打印", {249, 43, 22, 22}},
            {"透明标签_题型说明", {43, 76, 286, 16}},
            {"选择夹1", {17, 103, 336, 272}},
            {"画板_状态条", {37, 378, 306, 15}},
            {"透明标签_滚动条", {0, 0, 306, 16}},
            {"组合框1", {32, 199, 152, 20}},
            {"画板_时钟", {133, 152, 128, 128}},
            {"图片框1", {23, 16, 33, 33}},
            {"标签23", {103, 4, 176, 32}},
            {"标签24", {191, 30, 128, 32}},
            {"标签25", {105, 111, 199, 116}},
            {"标签22", {83, 5, 5, 246}},
            {"标签21", {1, 66, 365, 5}},
            {"编辑框_帮助", {5, 6, 328, 240}},
        };
        // Geometries are relative to each unit's parent: the caption line sits at (0, 0) because
        // its parent is the status strip, checked next, not the window.
        for (const auto& u : units) QCOMPARE(unit<QWidget>(w.get(), u.name)->geometry(), u.at);
        QCOMPARE(unit<QWidget>(w.get(), "透明标签_滚动条")->parentWidget(),
                 unit<QWidget>(w.get(), "画板_状态条"));
        for (const char* hidden : {"组合框1", "画板_时钟"})
            QVERIFY(unit<QWidget>(w.get(), hidden)->isHidden());
    }

    // Every count row of the four worksheet pages: the sub-kind label with its text and place,
    // the count box holding "0", and the "题" label.
    void countRowsStandWithTheirTextsAndPlaces() {
        // clang-format off
        const struct {
            ws::Page page;
            const char* label;
            const char* text;
            QRect labelAt;
            const char* box;
            QPoint boxAt;
            const char* ti;
            QPoint tiAt;
        } rows[] = {
            {ws::Page::AddSub, "标签1", "◆　10以内加减法", {24, 9, 152, 18}, "编辑框1", {244, 8}, "标签2", {291, 9}},
            {ws::Page::AddSub, "标签4", "◆　20以内连加(前2位相加不大于10)", {24, 33, 200, 18}, "编辑框2", {244, 32}, "标签3", {291, 33}},
            {ws::Page::AddSub, "标签6", "◆　加减混合运算", {24, 57, 211, 18}, "编辑框3", {244, 56}, "标签5", {291, 57}},
            {ws::Page::AddSub, "标签8", "◆　10以上(20以内)加法", {24, 81, 152, 18}, "编辑框4", {244, 80}, "标签7", {291, 81}},
            {ws::Page::AddSub, "标签9", "◆　2位数加整10", {25, 105, 152, 18}, "编辑框5", {245, 104}, "标签10", {292, 105}},
            {ws::Page::AddSub, "标签11", "◆　2位数加1位数", {25, 129, 152, 18}, "编辑框6", {245, 128}, "标签12", {292, 129}},
            {ws::Page::AddSub, "标签13", "◆　20以内退位减法", {25, 153, 152, 18}, "编辑框7", {245, 152}, "标签14", {292, 153}},
            {ws::Page::AddSub, "标签15", "◆　100以内2位数加法", {25, 177, 152, 18}, "编辑框8", {245, 176}, "标签16", {292, 177}},
            {ws::Page::AddSub, "标签17", "◆　2位数不退位减法", {25, 201, 152, 18}, "编辑框9", {245, 200}, "标签18", {292, 201}},
            {ws::Page::AddSub, "标签19", "◆　2位数退位减法", {26, 225, 152, 18}, "编辑框10", {246, 224}, "标签20", {293, 225}},
            {ws::Page::MulDiv, "标签38", "◆　乘法口诀", {26, 12, 152, 18}, "编辑框21", {246, 12}, "标签43", {293, 13}},
            {ws::Page::MulDiv, "标签44", "◆　乘法口诀连加减", {26, 36, 152, 18}, "编辑框22", {246, 36}, "标签42", {293, 37}},
            {ws::Page::MulDiv, "标签41", "◆　100以内除法", {26, 60, 167, 18}, "编辑框23", {246, 60}, "标签40", {293, 61}},
            {ws::Page::MulDiv, "标签39", "◆　除法连加减", {26, 84, 167, 18}, "编辑框24", {246, 84}, "标签37", {293, 85}},
            {ws::Page::MulDiv, "标签26", "◆　除法有余数(数值围绕乘法口诀生成)", {26, 108, 218, 18}, "编辑框25", {246, 108}, "标签27", {293, 109}},
            {ws::Page::MulDiv, "标签28", "◆　除法有余数(随机两位数除一位数)", {26, 132, 213, 18}, "编辑框26", {246, 132}, "标签45", {293, 133}},
            {ws::Page::Column, "标签56", "◆　二位数以内加法", {26, 12, 152, 18}, "编辑框31", {246, 12}, "标签55", {293, 13}},
            {ws::Page::Column, "标签54", "◆　二位数以内减法", {26, 36, 200, 18}, "编辑框32", {246, 36}, "标签53", {293, 37}},
            {ws::Page::Column, "标签52", "◆　二位数以内乘法", {26, 60, 211, 18}, "编辑框33", {246, 60}, "标签51", {293, 61}},
            {ws::Page::Column, "标签50", "◆　二位数以内除法", {26, 84, 152, 18}, "编辑框34", {246, 84}, "标签49", {293, 85}},
            {ws::Page::Clock, "标签36", "◆　整点时间", {26, 12, 152, 18}, "编辑框41", {246, 12}, "标签35", {293, 13}},
            {ws::Page::Clock, "标签34", "◆　半点（30分）时间", {26, 36, 200, 18}, "编辑框42", {246, 36}, "标签33", {293, 37}},
            {ws::Page::Clock, "标签32", "◆　分钟逢5的时间", {26, 60, 211, 18}, "编辑框43", {246, 60}, "标签31", {293, 61}},
            {ws::Page::Clock, "标签30", "◆　时间完全随机", {26, 84, 152, 18}, "编辑框44", {246, 84}, "标签29", {293, 85}},
        };
        // clang-format on
        auto* tabs = unit<pf::TabControl>(w.get(), "选择夹1");
        // Every label and box must be a direct child of its tab's page widget, found by
        // int(r.page) as the tab index.
        for (const auto& r : rows) {
            QWidget* page = tabs->widget(int(r.page));
            auto* label = unit<pf::Label>(w.get(), r.label);
            auto* box = unit<pf::CountBox>(w.get(), r.box);
            auto* ti = unit<pf::Label>(w.get(), r.ti);
            QCOMPARE(label->parentWidget(), page);
            QCOMPARE(box->parentWidget(), page);
            QCOMPARE(label->text(), u8(r.text));
            QCOMPARE(label->geometry(), r.labelAt);
            // All count boxes share one size, 40×18; only their positions vary.
            QCOMPARE(box->geometry(), QRect(r.boxAt, QSize(40, 18)));
            QCOMPARE(box->text(), QStringLiteral("0"));
            QCOMPARE(ti->geometry(), QRect(r.tiAt, QSize(17, 16)));
            QCOMPARE(ti->text(), u8("题"));
        }
    }

    // The look of the text units: face, size, style, ink colour and where the text
    // stands in its unit. Each is drawn over mid-grey so that white ink shows.
    void textUnitsHaveTheirFaceSizeAndInk_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("face");  // the installed face standing in
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QColor>("ink");
        // Whether a white copy of the text is drawn behind it; read back below as more than 20
        // near-white pixels.
        QTest::addColumn<bool>("raised");
        QTest::addColumn<QChar>("stands");  // L, C or R: the text's place across the unit
        QTest::newRow("window title") << u8("透明标签_窗口标题") << u8("AR PL UMing CN") << 19
                                      << false << false << QColor(Qt::black) << false << QChar('L');
        QTest::newRow("page title") << u8("透明标签_题型说明") << u8("AR PL UMing CN") << 14
                                    << false << false << QColor(0xFFFFFF) << false << QChar('C');
        QTest::newRow("caption line") << u8("透明标签_滚动条") << u8("AR PL UMing CN") << 12
                                      << false << false << QColor(0x0000FF) << false << QChar('C');
        QTest::newRow("quiz link") << u8("标签23") << u8("AR PL UMing CN") << 21 << true << false
                                   << QColor(0x0000FF) << false << QChar('L');
        QTest::newRow("workshop") << u8("标签24") << u8("AR PL UKai CN") << 24 << false << true
                                  << QColor(0x008000) << true << QChar('R');
        QTest::newRow("credits") << u8("标签25") << u8("AR PL UMing CN") << 14 << false << false
                                 << QColor(0x0000FF) << true << QChar('C');
    }
    void textUnitsHaveTheirFaceSizeAndInk() {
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
        // QFontInfo reports the face the font actually resolved to, which is the installed face
        // standing in, not the one requested.
        QCOMPARE(QFontInfo(label->font()).family(), face);
        QCOMPARE(label->font().pixelSize(), pixelSize);
        QCOMPARE(label->font().bold(), bold);
        QCOMPARE(label->font().italic(), italic);

        // The start page is About, where the page title is empty and would leave no ink for the
        // `inked > 20` check.
        w->SelectPage(ws::Page::AddSub);  // so that the page title has its text
        QImage img(label->size(), QImage::Format_ARGB32);
        img.fill(QColor(0x808080));
        // Only DrawChildren is passed, so the label's window background is not painted and the
        // mid-grey fill stays behind the text; that grey lets white ink be told apart.
        label->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
        // Manhattan distance over the three channels, from 0 to 765.
        const auto distance = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                   std::abs(a.blue() - b.blue());
        };
        // A pixel is ink when it lies nearer the ink colour than halfway from the background.
        const QColor background = img.pixelColor(0, 0);
        // Where the text stands is read from its first line.
        int inked = 0, white = 0, left = img.width(), right = -1, firstInkRow = -1;
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                // Worked for blue ink on grey 0x808080: the grey lies 128+128+127 = 383 from blue,
                // so a pixel is ink when it lies under 191.5 from blue.
                if (2 * distance(c, ink) < distance(background, ink)) {
                    ++inked;
                    if (firstInkRow < 0) firstInkRow = y;
                    // Rows more than one pixel size below the first inked row still count as ink
                    // but no longer widen left and right, so wrapped lines such as the credits' do
                    // not shift the measured place.
                    if (y >= firstInkRow + pixelSize) continue;
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
                // Near-white means within 30 of white; these pixels reveal the raised copy.
                if (distance(c, Qt::white) < 30) ++white;
            }
        }
        QVERIFY2(inked > 20, qPrintable(name));
        // For white ink the ink itself is near-white, so the raised copy cannot be told apart and
        // is not checked.
        if (ink != Qt::white) QCOMPARE(white > 20, raised);  // the raised effect's white copy
        // The room is the blank margin on each side. No ink would leave left = width and right =
        // −1, but the `inked > 20` check has already failed by then.
        const int roomLeft = left, roomRight = img.width() - 1 - right;
        if (stands == u'L') QVERIFY(roomLeft < 8);
        if (stands == u'R') QVERIFY(roomRight < 8);
        // Centred, allowing for glyphs whose ink does not fill their cell, as "）".
        if (stands == u'C')
            QVERIFY(roomLeft > 8 && roomRight > 8 && std::abs(roomLeft - roomRight) <= 16);
    }

    // Small text is drawn crisp and dark, as a child needs it: nearly all the ink of a 9-point
    // row label, of the help text and of the window title is near black, not the grey of a
    // thin face drawn smoothed.
    void smallTextIsCrispAndDark_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<ws::Page>("page");
        QTest::newRow("row label 9 pt") << u8("标签1") << ws::Page::AddSub;
        QTest::newRow("help text 9 pt") << u8("编辑框_帮助") << ws::Page::Help;
        QTest::newRow("credits 10.5 pt") << u8("标签25") << ws::Page::About;
    }
    // Unlike the render above, grab() paints the widget with its own background, which is sampled
    // next.
    void smallTextIsCrispAndDark() {
        QFETCH(QString, name);
        QFETCH(ws::Page, page);
        w->SelectPage(page);
        auto* u = w->findChild<QWidget*>(name);
        QVERIFY(u);
        const QImage img = u->grab().toImage();
        // Sampled 3 pixels in from the bottom-right corner, off the frame and usually clear of
        // text.
        const QRgb background = img.pixel(img.width() - 3, img.height() - 3);
        int ink = 0, dark = 0;
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width() - 20; ++x) {  // not the help text's scroll bar
                const QRgb c = img.pixel(x, y);
                // Pixels equal to the background or lighter than grey 0xD0 are skipped, so faint
                // smoothing edges and the white raised copy are not counted as ink.
                if (c == background || qGray(c) > 0xD0) continue;
                // The credits' raised white copy is background here; blue ink counts by its
                // darkest channel.
                ++ink;
                // Using the darkest channel lets pure blue 0x0000FF count as dark through its zero
                // red and green.
                if (std::min({qRed(c), qGreen(c), qBlue(c)}) < 0x50) ++dark;
            }
        }
        QVERIFY2(ink > 50, qPrintable(name));
        // At least nine tenths of the ink must be dark, kept in integers: 95 of 100 passes (950 ≥
        // 900), 89 of 100 fails.
        QVERIFY2(dark * 10 >= ink * 9,
                 qPrintable(QStringLiteral("%1 of %2 ink pixels dark").arg(dark).arg(ink)));
    }

    void helpPageHoldsTheHelpText() {
        // MATHDRILL_TEST_DATA is a string literal from the build, joined to the file name by
        // literal concatenation.
        QFile golden(QStringLiteral(MATHDRILL_TEST_DATA "/help_text.txt"));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        // Byte-for-byte, so the golden file's line endings must match those of helpText().
        QCOMPARE(QByteArray::fromStdString(app::helpText()), golden.readAll());

        const QString shown = unit<QPlainTextEdit>(w.get(), "编辑框_帮助")->toPlainText();
        const QStringList lines = shown.split(u'\n');
        // The shown text is split on LF only, so CRLF pairs must already have become LF, as the
        // full comparison below also requires.
        QCOMPARE(lines.size(), 11);
        QCOMPARE(lines[0], u8("\u3000\u3000一、程序简介"));
        QVERIFY(lines[2].startsWith(u8("  星答乐园")));
        QVERIFY(lines[10].endsWith(u8("便可以重新生成新的口算题。")));
        QCOMPARE(shown,
                 pf::qs(app::helpText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }

    // Each of the six pages is reached both by its menu item and by its tab, giving twelve rows.
    void pagesByMenuAndByTab_data() {
        QTest::addColumn<ws::Page>("page");
        QTest::addColumn<bool>("byMenu");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("print");
        QTest::addColumn<bool>("quick");
        QTest::addColumn<QString>("focus");
        const struct {
            ws::Page page;
            const char* item;
            const char* title;
            bool save, print, quick;
            const char* focus;
        } rows[] = {
            {ws::Page::AddSub, "加减法计算(&A)",
             "题型设置 \uFF0D 加减法计算\uFF08总数\uFF1A30题\uFF09", true, true, true, "编辑框1"},
            {ws::Page::MulDiv, "乘除法计算(&C)",
             "题型设置 \uFF0D 乘除法计算\uFF08总数\uFF1A30题\uFF09", true, true, true, "编辑框21"},
            {ws::Page::Column, "简单竖式(&S)", "题型设置 \uFF0D 简单竖式\uFF08总数\uFF1A30题\uFF09",
             true, true, true, "编辑框31"},
            {ws::Page::Clock, "看钟面识时间(&T)",
             "题型设置 \uFF0D 看钟面识时间\uFF08总数\uFF1A10题\uFF09", false, true, true,
             "编辑框41"},
            {ws::Page::About, "关于(&A)...", "", false, false, false, ""},
            {ws::Page::Help, "使用帮助(&H)", "使用帮助", false, false, false, ""},
        };
        for (const auto& r : rows) {
            for (bool byMenu : {true, false}) {
                QTest::addRow("%s by %s", r.item, byMenu ? "menu" : "tab")
                    << r.page << byMenu << u8(r.title) << r.save << r.print << r.quick
                    << u8(r.focus);
            }
        }
    }
    void pagesByMenuAndByTab() {
        QFETCH(ws::Page, page);
        QFETCH(bool, byMenu);
        // Indexed by int(page), so this list must follow the order of ws::Page.
        static const char* items[] = {"加减法计算(&A)",   "乘除法计算(&C)", "简单竖式(&S)",
                                      "看钟面识时间(&T)", "关于(&A)...",    "使用帮助(&H)"};
        // Start from a page that differs in every respect.
        w->SelectPage(page == ws::Page::Clock ? ws::Page::Help : ws::Page::Clock);
        if (byMenu) {
            // trigger() runs the item's action as a menu choice would, without opening the menu.
            w->menuItem(u8(items[int(page)]))->trigger();
        } else {
            clickTab(int(page));
        }
        QCOMPARE(w->currentPage(), page);
        // QTEST compares against the current row's column of that name.
        QTEST(title(), "title");
        QTEST(saveEnabled(), "save");
        QTEST(printEnabled(), "print");
        QTEST(quickPrintShown(), "quick");
        QFETCH(QString, focus);
        // Focus is only checked for worksheet pages; About and Help rows name no box.
        if (!focus.isEmpty())
            QCOMPARE(QApplication::focusWidget(), unit<QWidget>(w.get(), focus.toUtf8()));
    }

    // Choosing the page already shown still moves focus back to the page's first box and restates
    // its title.
    void menuItemOfThePageOnShowRefocusesItsFirstBox() {
        w->SelectPage(ws::Page::MulDiv);
        unit<QWidget>(w.get(), "编辑框23")->setFocus();
        w->menuItem(u8("乘除法计算(&C)"))->trigger();
        QCOMPARE(QApplication::focusWidget(), unit<QWidget>(w.get(), "编辑框21"));
        QCOMPARE(title(), u8("题型设置 \uFF0D 乘除法计算\uFF08总数\uFF1A30题\uFF09"));
    }

    void countBoxesDropTypedLettersButNotPastes() {
        w->SelectPage(ws::Page::AddSub);
        auto* box = unit<pf::CountBox>(w.get(), "编辑框3");
        box->setFocus();
        box->clear();
        // Letters, the space and the dot are dropped; only the digits and '-' remain.
        QTest::keyClicks(box, "a1b-2 .x");
        QCOMPARE(box->text(), QStringLiteral("1-2"));
        // A full-width digit typed as key text is dropped as well.
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(u8("\uFF11")),
                            Qt::NoModifier);
        QCOMPARE(box->text(), QStringLiteral("1-2"));
        // Editing keys such as Backspace pass through the filter.
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QStringLiteral("1-"));
        // Ctrl+Alt types (it is AltGr on many layouts), so it is filtered too.
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_A, 'a',
                            Qt::ControlModifier | Qt::AltModifier);
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_At, '@',
                            Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(box->text(), QStringLiteral("1-"));
        // An input method's commit keeps its digits and loses the rest.
        QInputMethodEvent commit;
        // The commit lands at the cursor after "1-": 3 and 5 are kept, 'a' and the full-width 4
        // are lost, giving "1-35".
        commit.setCommitString(u8("3a４5"));
        QApplication::sendEvent(box, &commit);
        QCOMPARE(box->text(), QStringLiteral("1-35"));

        // Pasting is not filtered: the whole clipboard, letter and full-width digits included,
        // replaces the selection.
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
        for (const ws::Page page : ws::kWorksheetPages) {
            w->SelectPage(page);
            for (const char* name : kCountBoxes[std::size_t(page)]) {
                auto* box = unit<pf::CountBox>(w.get(), name);
                box->setText(QStringLiteral("12"));
                box->deselect();
                // Focus goes elsewhere first so that setFocus below is a real focus change with a
                // focus-in event.
                unit<QWidget>(w.get(), "编辑框_帮助")->setFocus();  // somewhere else first
                box->setFocus(Qt::TabFocusReason);
                QVERIFY2(box->hasFocus(), name);
                QCOMPARE(box->selectedText(), QStringLiteral("12"));
            }
        }
        // A click into a box selects its content too.
        auto* box = unit<pf::CountBox>(w.get(), "编辑框44");
        // Moving focus to the neighbouring box first means the click below brings focus in, rather
        // than landing in a box that already has it.
        unit<QWidget>(w.get(), "编辑框43")->setFocus();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 9));
        QCOMPARE(box->selectedText(), QStringLiteral("12"));
    }

    void captionLineRhythm() {
        // A window just made, its timer stopped before any event could run it: the line stands
        // as start-up left it, however slowly the test runs.
        w.reset();
        w = makeMainWindow();
        // From here only the hand-driven ticks below move the line.
        w->captionTimer()->stop();
        auto* caption = unit<pf::TransparentLabel>(w.get(), "透明标签_滚动条");
        QCOMPARE(caption->y(), 0);
        QCOMPARE(caption->text(), u8(app::kCreditLine));
        auto tick = [&](int n) {
            for (int i = 0; i < n; ++i) w->ScrollCaptionTick();
        };
        // The first 30 ticks are a pause with the line still at 0.
        tick(30);
        QCOMPARE(caption->y(), 0);
        tick(1);
        QCOMPARE(caption->y(), -1);
        tick(16);
        QCOMPARE(caption->y(), -17);
        tick(1);
        QCOMPARE(caption->y(), -18);
        // Trace so far: 30 still, then 18 ticks up to −18, then tick 49 swaps the text and places
        // it 17 below.
        tick(1);  // tick 49 brings the next caption from below
        QCOMPARE(caption->y(), 17);
        QCOMPARE(app::captionIndex, 2);
        QCOMPARE(caption->text(), u8("童算星V3.0"));
        // Ticks 50 to 66 raise the new line back to 0: 30 + 18 + 1 + 17 = 66.
        tick(17);
        QCOMPARE(caption->y(), 0);

        // A full cycle is 66 ticks; entries come 1, 2, 3, 4, 1 (3 and 4 are empty).
        QStringList seen{caption->text()};
        // Three more cycles bring entries 3, 4 and then 1 back round, so the index wraps to 1.
        for (int cycle = 0; cycle < 3; ++cycle) {
            tick(66);
            seen << caption->text();
        }
        QCOMPARE(seen, (QStringList{u8("童算星V3.0"), QString(), QString(), u8(app::kCreditLine)}));
        QCOMPARE(app::captionIndex, 1);
    }

    void dragStripIsTheTop35Rows() {
        QVERIFY(!pf::captionDragActive());
        // Row 35 lies just below the strip, so a press there starts no drag.
        QTest::mousePress(w.get(), Qt::LeftButton, {}, QPoint(60, 35));
        QVERIFY(!pf::captionDragActive());
        QTest::mouseRelease(w.get(), Qt::LeftButton, {}, QPoint(60, 35));

        const QPoint start = w->pos();
        QTest::mousePress(w.get(), Qt::LeftButton, {}, QPoint(60, 34));
        QVERIFY(pf::captionDragActive());
        QTest::mouseMove(w.get(), QPoint(90, 54));
        // The window moves by exactly the mouse's travel, (90, 54) − (60, 34) = (30, 20).
        QCOMPARE(w->pos(), start + QPoint(30, 20));
        QTest::mouseRelease(w.get(), Qt::LeftButton, {}, QPoint(60, 34));
        QVERIFY(!pf::captionDragActive());

        // The title label is a drag handle wherever it is pressed.
        auto* titleLabel = unit<QWidget>(w.get(), "透明标签_窗口标题");
        // Given in the label's own coordinates; the label is 136×16, so (130, 15) lies near its
        // bottom-right corner.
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
            // The offset is the button's left edge and its bottom, 42 + 22 = 64, taken from the
            // window's top-left.
            QCOMPARE(at, w->pos() + offset);
        };
        // Two window positions show the point follows the window, not fixed screen coordinates.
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
        // The window was last moved to (100, 50), so the page menu's offset (17, 64) gives (117,
        // 114).
        QCOMPARE(at, QPoint(117, 114));

        QStringList captions;
        // Separators are written as "-" so the menu's whole layout is compared as one list.
        for (QAction* a : w->pageMenu()->actions())
            captions << (a->isSeparator() ? u8("-") : a->text());
        QCOMPARE(captions, (QStringList{u8("星答乐园(&B)"), u8("-"), u8("加减法计算(&A)"),
                                        u8("乘除法计算(&C)"), u8("-"), u8("简单竖式(&S)"), u8("-"),
                                        u8("看钟面识时间(&T)"), u8("-"), u8("退出(X)")}));
    }

    void minimiseButtonMinimises() {
        QTest::mouseClick(unit<QWidget>(w.get(), "图形按钮_最小化"), Qt::LeftButton, {},
                          QPoint(10, 10));
        QVERIFY(w->isMinimized());
    }

    void imageButtonsCutTheirWhiteCorners() {
        auto* close = unit<pf::ImageButton>(w.get(), "图形按钮_关闭窗口");
        QVERIFY(!close->mask().isEmpty());
        // (0, 0) is a white corner pixel cut from the button's shape; (10, 10) lies inside the
        // image.
        QVERIFY(!close->mask().contains(QPoint(0, 0)));
        QVERIFY(close->mask().contains(QPoint(10, 10)));
    }
};

// Creates the application object and runs every private slot as a test; the moc include supplies
// the meta-object code for a Q_OBJECT class declared in this .cpp file.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
