/*
 * Builds the main window from the layout and count-row tables, wires its buttons, menus, labels
 * and timer to routines, and produces worksheet output. The constructor creates the units first
 * and then looks each one up by name with pf::unit. It then builds the menus and binds the events
 * before OnMainWindowCreated runs, because that step needs the count boxes and menu items to
 * exist. Page changes go through RefreshPageTitle, which applies the page's PageLook row. Saving
 * and printing both read the current page's count boxes and let ws::makeSheet fill questions_ and
 * sheetOrder. They then mirror the list into the hidden combo box, and either write a text file or
 * lay the sheet out in the grid and open its preview.
 */
#include "app/main_window.h"

#include <QComboBox>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>

#include "app/caption_line.h"
#include "app/count_rows.h"
#include "app/globals.h"
#include "app/help_text.h"
#include "app/main_window_layout.h"
#include "platform/count_box.h"
#include "platform/files.h"
#include "platform/image_button.h"
#include "platform/key_state.h"
#include "platform/label.h"
#include "platform/layout.h"
#include "platform/menus.h"
#include "platform/message_box.h"
#include "platform/program.h"
#include "platform/qtext.h"
#include "platform/sheet/clock_panel.h"
#include "platform/sheet/sheet_grid.h"
#include "platform/sheet/sheet_provider.h"
#include "platform/sheet/sheet_source.h"
#include "platform/tab_control.h"
#include "platform/window.h"
#include "quiz/windows/quiz_windows.h"
#include "resources/pictures.h"
#include "resources/window_geometry.h"
#include "runtime/fatal.h"
#include "runtime/number.h"
#include "worksheet/make_sheet.h"
#include "worksheet/sheet_layout.h"
#include "worksheet/sheet_text.h"

namespace app {

namespace {

// Only presses at y 34 or less start a drag, so the strip across the top acts as the title bar.
constexpr int kDragStripBottom = 34;
// The height of a menu button: a pop-up opens this far below the button's top edge, just under the
// button.
constexpr int kMenuButtonHeight = 22;
// setUpVisualStyle's setting for the themed look of the controls.
constexpr int kThemedVisualStyle = 2;
// Caption line timer period: the caption steps every 100 ms.
constexpr int kCaptionTickMs = 100;
// The caption line's entries that start-up fills; it starts on the credit line.
constexpr int kCreditEntry = 1;
constexpr int kVersionEntry = 2;

// The literals in this file are UTF-8; this turns them into QString for Qt.
QString u8(const char* s) { return QString::fromUtf8(s); }

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint) {
    setWindowTitle(u8("练卷宝"));
    setWindowIcon(QIcon(u8(res::kIcon)));
    setFixedSize(geom::kMainWidth, geom::kMainHeight);
    background_ = QPixmap(u8(res::kMainBackground));

    // The units from the layout table must exist before any pf::unit lookup by name below.
    pf::buildUnits(this, mainWindowUnits());
    tabs_ = pf::unit<pf::TabControl>(this, "选择夹1");
    tabs_->ensurePages(ws::kPageCount);
    // Tab index i shows the caption of ws::pageAt(i), so the tab order follows the page order that
    // pageAt gives.
    for (int page = 0; page < ws::kPageCount; ++page)
        tabs_->setTabText(page, u8(pageLook(ws::pageAt(page)).caption));
    buildCountRows();

    // The help text comes joined with CRLF; the text box is given single line feeds instead.
    const QString help = pf::qs(helpText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    pf::unit<QPlainTextEdit>(this, "编辑框_帮助")->setPlainText(help);
    // The same three colours draw the about page's two divider bars: vertically on 标签22, which is
    // 5 px wide, and horizontally on 标签21, which is 5 px high.
    const std::vector<QColor> bar{QColor(0x0000FF), QColor(0x8080FF), QColor(0x008080)};
    pf::unit<pf::Label>(this, "标签22")->setGradient(bar, Qt::Vertical);
    pf::unit<pf::Label>(this, "标签21")->setGradient(bar, Qt::Horizontal);

    titleLabel_ = pf::unit<pf::TransparentLabel>(this, "透明标签_窗口标题");
    pageTitle_ = pf::unit<pf::TransparentLabel>(this, "透明标签_题型说明");
    captionLabel_ = pf::unit<pf::TransparentLabel>(this, "透明标签_滚动条");
    minimiseButton_ = pf::unit<pf::ImageButton>(this, "图形按钮_最小化");
    closeButton_ = pf::unit<pf::ImageButton>(this, "图形按钮_关闭窗口");
    pageMenuButton_ = pf::unit<pf::ImageButton>(this, "图形按钮_题型菜单");
    outputMenuButton_ = pf::unit<pf::ImageButton>(this, "图形按钮_生成菜单");
    helpMenuButton_ = pf::unit<pf::ImageButton>(this, "图形按钮_帮助菜单");
    quickPrintButton_ = pf::unit<pf::ImageButton>(this, "图形按钮_快捷打印");
    questionBox_ = pf::unit<QComboBox>(this, "组合框1");
    clockPanel_ = pf::unit<pf::ClockPanel>(this, "画板_时钟");
    sheetSource_ = pf::unit<pf::SheetSource>(this, "数据源1");
    sheetGrid_ = pf::unit<pf::SheetGrid>(this, "表格1");
    // Chains provider to source to grid; LayOutSheet later fills the source's table and opens the
    // grid's preview.
    sheetSource_->bind(pf::unit<pf::SheetProvider>(this, "通用提供者1"));
    sheetGrid_->bind(sheetSource_);

    // Created without starting; OnMainWindowCreated starts it once the caption entries are filled.
    timer_ = new QTimer(this);
    timer_->setObjectName(u8("时钟1"));
    superMenu_ = new pf::SuperMenu(this);
    superMenu_->setObjectName(u8("超级菜单1"));

    // SaveSheetAsText uses this dialog: makeSheet calls its show(), and its fileName is then the
    // path that is written.
    saveDialog_.setObjectName(u8("通用对话框1"));
    saveDialog_.title = u8(kSaveDialogTitle);
    saveDialog_.filter = u8(kSaveDialogFilter);
    saveDialog_.defaultSuffix = QStringLiteral("txt");

    // The menus must exist before OnMainWindowCreated, because RefreshPageTitle enables saveItem_
    // and printItem_, and buildMenus looks those up.
    buildMenus();
    bindEvents();
    pf::centreOnScreen(this);
    // Runs here in the constructor, after every unit, menu and connection is in place.
    OnMainWindowCreated();
}

// Queues three units for each sub-kind row of each worksheet page and builds them all in one pass.
// It then collects the count boxes into countBoxes_ by page, in row order; readCounts and
// RefreshPageTitle index that array by page.
void MainWindow::buildCountRows() {
    // Each row: the sub-kind label, the count box holding "0" and the "题" label.
    std::vector<pf::UnitSpec> rows;
    for (const ws::Page page : ws::kWorksheetPages) {
        const auto kinds = ws::subKindsOf(page);
        const auto units = countRowsOf(page);
        for (int row = 1; row <= int(units.size()); ++row) {
            const CountRow& r = units[std::size_t(row - 1)];
            const RowPlaces at = rowPlaces(page, row);
            // The page's enum value doubles as its page index inside 选择夹1.
            const int tab = int(page);
            // clang-format off
            rows.push_back({.name = r.labelUnit, .kind = pf::UnitKind::Label, .parent = "选择夹1", .page = tab,
                            .box = {at.labelX, at.labelY, r.labelWidth, kSubKindLabelHeight},
                            .text = ws::subKind(page, row).label, .font = kSong12px, .bg = geom::kPageGrey});
            rows.push_back({.name = r.countBox, .kind = pf::UnitKind::CountBox, .parent = "选择夹1", .page = tab,
                            .box = {at.boxX, at.boxY, kCountBoxWidth, kCountBoxHeight},
                            .text = "0", .font = kSong12px});
            rows.push_back({.name = r.suffixUnit, .kind = pf::UnitKind::Label, .parent = "选择夹1", .page = tab,
                            .box = {at.suffixX, at.suffixY, kSuffixLabelWidth, kSuffixLabelHeight},
                            .text = "题", .font = kSong12px, .bg = geom::kPageGrey});
            // clang-format on
        }
        // This check runs before any row unit is built, so a count-row table that is out of step
        // with the page's sub-kinds stops the program.
        if (units.size() != kinds.size())
            rt::fatal("the count rows of a page do not match its sub-kinds");
    }
    // Built only after every page has passed the check; the lookups below need these units to
    // exist.
    pf::buildUnits(this, rows);
    for (const ws::Page page : ws::kWorksheetPages) {
        for (const CountRow& r : countRowsOf(page)) {
            // Looked up in countRowsOf order, so each page's vector matches its rows and its
            // sub-kind numbering from 1.
            countBoxes_[std::size_t(page)].push_back(pf::unit<pf::CountBox>(this, r.countBox));
        }
    }
}

// Builds the three pop-up menus from item lists. A null caption adds a separator, and an item with
// an empty action is added but not connected.
void MainWindow::buildMenus() {
    struct Item {
        const char* caption;  // nullptr: a separator
        std::function<void()> run;
    };
    // Each menu and action is named after its caption; superMenu_ takes over the drawing of each
    // menu.
    auto make = [this](const char* title, std::initializer_list<Item> items) {
        auto* menu = new QMenu(u8(title), this);
        menu->setObjectName(u8(title));
        superMenu_->ownerDraw(menu);
        for (const Item& item : items) {
            if (!item.caption) {
                menu->addSeparator();
                continue;
            }
            QAction* a = menu->addAction(u8(item.caption));
            a->setObjectName(u8(item.caption));
            if (item.run) connect(a, &QAction::triggered, this, item.run);
        }
        return menu;
    };
    // The 星答乐园 item opens the quiz launcher with false, while the about page's 标签23 opens it with
    // true.
    pageMenu_ = make("题型", {{"星答乐园(&B)", [] { quiz::OpenQuizLauncher(false); }},
                              {nullptr, {}},
                              {"加减法计算(&A)", [this] { SelectPage(ws::Page::AddSub); }},
                              {"乘除法计算(&C)", [this] { SelectPage(ws::Page::MulDiv); }},
                              {nullptr, {}},
                              {"简单竖式(&S)", [this] { SelectPage(ws::Page::Column); }},
                              {nullptr, {}},
                              {"看钟面识时间(&T)", [this] { SelectPage(ws::Page::Clock); }},
                              {nullptr, {}},
                              {"退出(X)", [this] { ExitProgram(); }}});
    outputMenu_ = make("生成", {{kSaveItem, [this] { SaveSheetAsText(); }},
                                {nullptr, {}},
                                {kPrintItem, [this] { PrintSheet(); }}});
    helpMenu_ = make("帮助", {{"使用帮助(&H)", [this] { SelectPage(ws::Page::Help); }},
                              {nullptr, {}},
                              {"关于(&A)...", [this] { SelectPage(ws::Page::About); }}});
    // Found by caption after all three menus exist. menuItem stops the program if kSaveItem or
    // kPrintItem no longer matches a caption in the lists above.
    saveItem_ = menuItem(u8(kSaveItem));
    printItem_ = menuItem(u8(kPrintItem));
}

// Ties each control to its routine. The title label reports its press in its own coordinates,
// which DragMainWindowByLabel maps to the screen.
void MainWindow::bindEvents() {
    connect(minimiseButton_, &QAbstractButton::clicked, this, [this] { MinimiseMainWindow(); });
    connect(closeButton_, &QAbstractButton::clicked, this, [this] { ExitProgram(); });
    connect(pageMenuButton_, &QAbstractButton::clicked, this, [this] { PopUpPageMenu(); });
    connect(outputMenuButton_, &QAbstractButton::clicked, this, [this] { PopUpOutputMenu(); });
    connect(helpMenuButton_, &QAbstractButton::clicked, this, [this] { PopUpHelpMenu(); });
    connect(titleLabel_, &pf::TransparentLabel::leftButtonDown, this,
            [this](int x, int y, int keys) { DragMainWindowByLabel(x, y, keys); });
    // On the about page, a press on 标签24 opens the page menu and a press on 标签23 opens the quiz
    // launcher.
    connect(pf::unit<pf::Label>(this, "标签24"), &pf::Label::leftButtonDown, this,
            [this](int, int, int) { PopUpPageMenu(); });
    connect(pf::unit<pf::Label>(this, "标签23"), &pf::Label::leftButtonDown, this,
            [](int, int, int) { quiz::OpenQuizLauncher(true); });
    connect(quickPrintButton_, &QAbstractButton::clicked, this, [this] { PrintSheet(); });
    connect(tabs_, &pf::TabControl::pageChanged, this, [this] { RefreshPageTitle(); });
    connect(timer_, &QTimer::timeout, this, [this] { ScrollCaptionTick(); });
    // Only 编辑框1 gets a handler. OnMainWindowCreated routes the other count boxes' events to it,
    // and the handler selects the text of whichever box it is handed.
    pf::unit<pf::CountBox>(this, "编辑框1")->setGotFocusHandler([this](pf::CountBox* source) {
        SelectAllOnFocus(source);
    });
}

void MainWindow::OnMainWindowCreated() {
    pf::setUpVisualStyle(kThemedVisualStyle);
    pf::shapeWindow(this, QImage(u8(res::kMainShape)), QColor::fromRgb(geom::kMainShapeCut));
    pf::attachTooltip(minimiseButton_, u8("最小化"));
    pf::attachTooltip(closeButton_, u8("关闭"));
    pf::attachTooltip(quickPrintButton_, u8("快速打印算式"));
    pf::setTooltipColor(0x0000FF);
    SetMainWindowStyle(this);
    // Starts on the about page. Its PageLook row has an empty title, and disables saving and
    // printing and hides quick print.
    tabs_->setCurrentPageFromCode(int(ws::Page::About));
    RefreshPageTitle();
    // Raised above its sibling units so that overlapping units do not cover it.
    titleLabel_->raise();

    // The boxes' got-focus events all run 编辑框1's handler, in the page order of the rows.
    pf::CountBox* first = pf::unit<pf::CountBox>(this, "编辑框1");
    for (const auto& boxes : countBoxes_) {
        for (pf::CountBox* box : boxes) {
            // 编辑框1 is skipped because it already owns the handler.
            if (box != first) box->routeEventsTo(first);
        }
    }

    // Fills entries 1 and 2 of the four that InitGlobals made; entries 3 and 4 stay empty.
    // captionEntry stops the program if InitGlobals has not run first.
    captionEntry(kCreditEntry) = rt::gbk(kCreditLine);
    captionEntry(kVersionEntry) = rt::gbk("童算星V3.0");
    captionIndex = kCreditEntry;
    captionLabel_->setText(pf::qs(captionEntry(kCreditEntry)));
    // From here on, ScrollCaptionTick runs every 100 ms.
    timer_->start(kCaptionTickMs);
}

// The window gets the system menu while it stays borderless.
void MainWindow::SetMainWindowStyle(QWidget* window) { pf::addSystemMenu(window); }

// Maps the tab index back to a page through ws::pageAt, the same mapping used when the tab
// captions were set.
ws::Page MainWindow::currentPage() const { return ws::pageAt(tabs_->currentIndex()); }

// Applies the current page's PageLook row. For example, on the Clock page the save item is
// disabled while printing and the quick-print button stay available.
void MainWindow::RefreshPageTitle() {
    const ws::Page p = currentPage();
    const PageLook& look = pageLook(p);
    pageTitle_->setText(u8(look.title));
    saveItem_->setEnabled(look.saveEnabled);
    printItem_->setEnabled(look.printEnabled);
    quickPrintButton_->setVisible(look.quickPrintShown);
    // Needs each worksheet page to have at least one count box, since front() is taken.
    if (ws::isWorksheet(p)) countBoxes_[std::size_t(p)].front()->setFocus(Qt::OtherFocusReason);
}

// The menus change pages through here, and the title, items and focus are refreshed right after.
void MainWindow::SelectPage(ws::Page page) {
    tabs_->setCurrentPageFromCode(int(page));
    RefreshPageTitle();
}

void MainWindow::SelectAllOnFocus(pf::CountBox* source) { source->selectAll(); }

// Searches the page, output and help menus in that order. It returns the first action whose text
// matches exactly, including the & marker.
QAction* MainWindow::menuItem(const QString& caption) const {
    for (QMenu* m : {pageMenu_, outputMenu_, helpMenu_}) {
        for (QAction* a : m->actions()) {
            if (a->text() == caption) return a;
        }
    }
    rt::fatal("no menu item " + caption.toStdString());
}

// ---- chrome ----

void MainWindow::DragMainWindow(int x, int y, int) {
    // For example, a press at y 20 drags the window, while a press at y 40 does nothing.
    if (y > kDragStripBottom) return;
    pf::startCaptionDrag(this, mapToGlobal(QPoint(x, y)));
}

void MainWindow::DragMainWindowByLabel(int x, int y, int) {
    // The label's coordinates are mapped from the label itself, not from the window.
    pf::startCaptionDrag(this, titleLabel_->mapToGlobal(QPoint(x, y)));
}

void MainWindow::MinimiseMainWindow() { pf::minimise(this); }

void MainWindow::ExitProgram() { pf::exitProgram(0); }

QPoint MainWindow::menuPoint(const QWidget* button) const {
    // The window position plus the button's offset, dropped 22 px. For example, a window at (100,
    // 50) and a button at (60, 10) give (160, 82).
    const double x = double(pos().x()) + button->x();
    const double y = double(pos().y()) + button->y() + kMenuButtonHeight;
    return {int(x), int(y)};
}

void MainWindow::PopUpPageMenu() { pf::popUpMenu(pageMenu_, menuPoint(pageMenuButton_)); }
void MainWindow::PopUpOutputMenu() { pf::popUpMenu(outputMenu_, menuPoint(outputMenuButton_)); }
void MainWindow::PopUpHelpMenu() { pf::popUpMenu(helpMenu_, menuPoint(helpMenuButton_)); }

void MainWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Filled white under the background picture, which is drawn at the top-left corner.
    p.fillRect(rect(), Qt::white);
    p.drawPixmap(0, 0, background_);
}

void MainWindow::mousePressEvent(QMouseEvent* e) {
    // Only left presses can drag; the key state is passed along, but DragMainWindow ignores it.
    if (e->button() == Qt::LeftButton) {
        const QPoint pos = e->position().toPoint();
        DragMainWindow(pos.x(), pos.y(), pf::keyState(e->modifiers()));
    }
}

// ---- caption line ----

void MainWindow::ScrollCaptionTick() {
    // Works from the label's top and height and the shared caption index and pause count, and
    // yields the new top. When a new caption is due, its text is read from captionIndex.
    const CaptionTick t =
        stepCaption(captionLabel_->y(), captionLabel_->height(), captionIndex, captionPauseTicks);
    captionLabel_->move(captionLabel_->x(), t.top);
    if (t.nextCaption) captionLabel_->setText(pf::qs(captionEntry(captionIndex)));
}

// ---- worksheet output ----

ws::Counts MainWindow::readCounts(ws::Page page) const {
    // One count per box in row order, each box's text converted to GBK and read with rt::num.
    ws::Counts counts;
    for (const pf::CountBox* box : countBoxes_.at(std::size_t(page)))
        counts.push_back(rt::num(pf::gbkOf(box->text())));
    return counts;
}

void MainWindow::showQuestionList() {
    // Replaces the combo box contents with questions_ in list order.
    questionBox_->clear();
    for (const rt::Text& q : questions_.items()) questionBox_->addItem(pf::qs(q));
}

void MainWindow::SaveSheetAsText() {
    const ws::Page p = currentPage();
    // Text output exists only for the three arithmetic pages, which are also the pages where the
    // save item is enabled.
    if (p != ws::Page::AddSub && p != ws::Page::MulDiv && p != ws::Page::Column) return;
    // makeSheet gets the counts and the file choice through these callbacks, and fills questions_
    // and sheetOrder.
    const ws::MakeSheetResult made = ws::makeSheet(
        p, [&] { return readCounts(p); }, [&] { return saveDialog_.show(this); }, questions_,
        sheetOrder);
    // A cancelled dialog leaves the combo box showing the earlier list.
    if (made.outcome == ws::MakeSheetResult::Outcome::Cancelled) return;
    // Shown even when the sheet is refused, so the combo box matches what questions_ holds after
    // makeSheet.
    showQuestionList();
    if (made.outcome == ws::MakeSheetResult::Outcome::Refused) {
        pf::messageBox(pf::qs(made.message));
        return;
    }
    // The file is written only for a sheet that was made, to the name the dialog left in fileName.
    const rt::Text sheet = ws::BuildSheetText(p, questions_, sheetOrder);
    const bool written = pf::writeFileReplacing(saveDialog_.fileName, sheet);
    pf::messageBox(u8(written ? kSaveSucceeded : kSaveFailed));
}

void MainWindow::PrintSheet() {
    const ws::Page p = currentPage();
    // Unlike saving, the Clock page can print.
    if (!ws::isWorksheet(p)) return;  // no sheet on the about and help pages
    const ws::MakeSheetResult made = ws::makeSheet(
        p, [&] { return readCounts(p); }, {}, questions_, sheetOrder);
    showQuestionList();
    if (made.outcome != ws::MakeSheetResult::Outcome::Made) {
        // The grid, and a preview that is open, keep the previous sheet.
        pf::messageBox(pf::qs(made.message));
        return;
    }
    LayOutSheet();
}

void MainWindow::LayOutSheet() {
    // Writes the sheet into the source's table, with the clock panel passed along, then opens the
    // preview of the grid bound to that source.
    ws::LayOutSheet(currentPage(), questions_, sheetOrder, sheetSource_->table(), *clockPanel_);
    sheetGrid_->openPreview();
}

}  // namespace app
