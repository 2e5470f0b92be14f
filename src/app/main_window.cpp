#include "app/main_window.h"

#include <QComboBox>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>

#include "app/caption_line.h"
#include "app/globals.h"
#include "app/help_text.h"
#include "app/main_window_layout.h"
#include "platform/files.h"
#include "platform/menus.h"
#include "platform/program.h"
#include "platform/qtext.h"
#include "platform/units.h"
#include "platform/window.h"
#include "worksheet/counts.h"
#include "worksheet/generation.h"
#include "worksheet/pages.h"
#include "worksheet/sheet_order.h"
#include "worksheet/sheet_text.h"

namespace app {

namespace {

constexpr int kDragStripBottom = 34;
constexpr int kMenuButtonHeight = 22;
constexpr QRgb kShapeCut = 0x00FF00;

QString u8(const char* s) { return QString::fromUtf8(s); }

// The count rows of pages 0 to 3: (label x, box x, "题" x, first top of label, box, "题").
struct RowGeometry {
    int labelX, boxX, tiX, labelTop, boxTop, tiTop;
};

RowGeometry rowGeometry(int page, int row) {
    if (page == 0) {
        const int shift = row <= 4 ? 0 : (row <= 9 ? 1 : 2);
        return {24 + shift, 244 + shift, 291 + shift, 9, 8, 9};
    }
    return {26, 246, 293, 12, 12, 13};
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint) {
    setWindowTitle(u8("练卷宝"));
    setWindowIcon(QIcon(u8(kIconPicture)));
    setFixedSize(kMainWidth, kMainHeight);
    background_ = QPixmap(u8(kBackgroundPicture));

    pf::buildUnits(this, mainWindowUnits());
    tabs_ = pf::unit<pf::TabControl>(this, "选择夹1");
    tabs_->ensurePages(6);
    for (int page = 0; page < 6; ++page) tabs_->setTabText(page, u8(kPageCaptions[page]));
    buildCountRows();

    const QString help = pf::qs(helpText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    pf::unit<QPlainTextEdit>(this, "编辑框_帮助")->setPlainText(help);
    const std::vector<QColor> bar{QColor(0x0000FF), QColor(0x8080FF), QColor(0x008080)};
    pf::unit<pf::Label>(this, "标签22")->setGradient(bar, Qt::Vertical);
    pf::unit<pf::Label>(this, "标签21")->setGradient(bar, Qt::Horizontal);

    pageTitle_ = pf::unit<pf::TransparentLabel>(this, "透明标签_题型说明");
    captionLabel_ = pf::unit<pf::TransparentLabel>(this, "透明标签_滚动条");
    questionBox_ = pf::unit<QComboBox>(this, "组合框1");

    timer_ = new QTimer(this);
    timer_->setObjectName(u8("时钟1"));
    auto* superMenu = new QObject(this);  // makes this window's menus owner-drawn
    superMenu->setObjectName(u8("超级菜单1"));

    saveDialog_.setObjectName(u8("通用对话框1"));
    saveDialog_.title = u8(kSaveDialogTitle);
    saveDialog_.filter = u8(kSaveDialogFilter);
    saveDialog_.defaultSuffix = QStringLiteral("txt");

    buildMenus();
    bindEvents();
    pf::centreOnScreen(this);
    OnMainWindowCreated();
}

void MainWindow::buildCountRows() {
    // Each row: the sub-kind label, the count box holding "0" and the "题" label.
    std::vector<pf::UnitSpec> rows;
    constexpr pf::FontSpec kRowFont{"宋体", 12};
    constexpr int kGrey = 0xE6E6E6;
    for (int page = 0; page < 4; ++page) {
        for (const ws::SubKind& s : ws::subKindsOf(page)) {
            const RowGeometry g = rowGeometry(page, s.row);
            const int step = 24 * (s.row - 1);
            rows.push_back({.name = s.labelUnit, .kind = pf::UnitKind::Label, .parent = "选择夹1", .page = page,
                            .x = g.labelX, .y = g.labelTop + step, .w = s.labelWidth, .h = 18, .text = s.label,
                            .font = kRowFont, .bg = kGrey});
            rows.push_back({.name = s.countBox, .kind = pf::UnitKind::CountBox, .parent = "选择夹1", .page = page,
                            .x = g.boxX, .y = g.boxTop + step, .w = 40, .h = 18, .text = "0", .font = kRowFont});
            rows.push_back({.name = s.tiUnit, .kind = pf::UnitKind::Label, .parent = "选择夹1", .page = page,
                            .x = g.tiX, .y = g.tiTop + step, .w = 17, .h = 16, .text = "题", .font = kRowFont,
                            .bg = kGrey});
        }
    }
    pf::buildUnits(this, rows);
}

void MainWindow::buildMenus() {
    struct Item {
        const char* caption;  // nullptr: a separator
        std::function<void()> run;
    };
    auto make = [this](const char* title, std::initializer_list<Item> items) {
        auto* menu = new QMenu(u8(title), this);
        menu->setObjectName(u8(title));
        pf::applyMenuLook(menu);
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
    // 星答乐园 and 打印 are bound once the quiz and the sheet layout are part of the program.
    pageMenu_ = make("题型", {{"星答乐园(&B)", {}},
                             {nullptr, {}},
                             {"加减法计算(&A)", [this] { SelectPage(0); }},
                             {"乘除法计算(&C)", [this] { SelectPage(1); }},
                             {nullptr, {}},
                             {"简单竖式(&S)", [this] { SelectPage(2); }},
                             {nullptr, {}},
                             {"看钟面识时间(&T)", [this] { SelectPage(3); }},
                             {nullptr, {}},
                             {"退出(X)", [this] { ExitProgram(); }}});
    outputMenu_ = make("生成", {{kSaveItem, [this] { SaveSheetAsText(); }}, {nullptr, {}}, {kPrintItem, {}}});
    helpMenu_ = make("帮助", {{"使用帮助(&H)", [this] { SelectPage(5); }},
                             {nullptr, {}},
                             {"关于(&A)...", [this] { SelectPage(4); }}});
}

void MainWindow::bindEvents() {
    connect(pf::unit<pf::ImageButton>(this, "图形按钮_最小化"), &QAbstractButton::clicked, this,
            [this] { MinimiseMainWindow(); });
    connect(pf::unit<pf::ImageButton>(this, "图形按钮_关闭窗口"), &QAbstractButton::clicked, this,
            [this] { ExitProgram(); });
    connect(pf::unit<pf::ImageButton>(this, "图形按钮_题型菜单"), &QAbstractButton::clicked, this,
            [this] { PopUpPageMenu(); });
    connect(pf::unit<pf::ImageButton>(this, "图形按钮_生成菜单"), &QAbstractButton::clicked, this,
            [this] { PopUpOutputMenu(); });
    connect(pf::unit<pf::ImageButton>(this, "图形按钮_帮助菜单"), &QAbstractButton::clicked, this,
            [this] { PopUpHelpMenu(); });
    connect(pf::unit<pf::TransparentLabel>(this, "透明标签_窗口标题"), &pf::TransparentLabel::leftButtonDown,
            this, [this](int x, int y, int keys) { DragMainWindowByLabel(x, y, keys); });
    connect(pf::unit<pf::Label>(this, "标签24"), &pf::Label::leftButtonDown, this,
            [this](int, int, int) { PopUpPageMenu(); });
    connect(tabs_, &pf::TabControl::pageChanged, this, [this] { RefreshPageTitle(); });
    connect(timer_, &QTimer::timeout, this, [this] { ScrollCaptionTick(); });
    pf::unit<pf::CountBox>(this, "编辑框1")->setGotFocusHandler([this](pf::CountBox* source) {
        SelectAllOnFocus(source);
    });
}

void MainWindow::OnMainWindowCreated() {
    pf::setUpVisualStyle(2);
    pf::shapeWindow(this, QImage(u8(kShapePicture)), QColor::fromRgb(kShapeCut));
    pf::attachTooltip(pf::unit<QWidget>(this, "图形按钮_最小化"), u8("最小化"), false, false);
    pf::attachTooltip(pf::unit<QWidget>(this, "图形按钮_关闭窗口"), u8("关闭"), false, false);
    pf::attachTooltip(pf::unit<QWidget>(this, "图形按钮_快捷打印"), u8("快速打印算式"), false, false);
    pf::setTooltipColor(0x0000FF);
    SetMainWindowStyle(this);
    tabs_->setCurrentPageFromCode(4);
    RefreshPageTitle();
    pf::unit<QWidget>(this, "透明标签_窗口标题")->raise();

    auto* first = pf::unit<pf::CountBox>(this, "编辑框1");
    for (int page = 0; page < 4; ++page) {
        for (const ws::SubKind& s : ws::subKindsOf(page)) {
            auto* box = pf::unit<pf::CountBox>(this, s.countBox);
            if (box != first) box->routeEventsTo(first);
        }
    }

    captionTable[0] = rt::gbk(kCreditLine);
    captionTable[1] = rt::gbk("童算星V3.0");
    captionIndex = 1;
    captionLabel_->setText(pf::qs(captionTable[0]));
    timer_->start(100);
}

void MainWindow::SetMainWindowStyle(QWidget* handle) {
    const std::uint32_t style = pf::windowLong(handle, pf::kStyleIndex);
    pf::setWindowLong(handle, pf::kStyleIndex, style | pf::kStyleSysMenu);
}

int MainWindow::currentPage() const { return tabs_->currentIndex(); }

void MainWindow::RefreshPageTitle() {
    const int p = currentPage();
    if (p < 0 || p > 5) return;
    const PageLook& look = kPageLooks[p];
    pageTitle_->setText(u8(look.title));
    menuItem(u8(kSaveItem))->setEnabled(look.saveEnabled);
    menuItem(u8(kPrintItem))->setEnabled(look.printEnabled);
    pf::unit<QWidget>(this, "图形按钮_快捷打印")->setVisible(look.quickPrintShown);
    if (look.focusBox) pf::unit<QWidget>(this, look.focusBox)->setFocus(Qt::OtherFocusReason);
}

void MainWindow::SelectPage(int page) {
    tabs_->setCurrentPageFromCode(page);
    RefreshPageTitle();
}

void MainWindow::SelectAllOnFocus(pf::CountBox* source) { source->selectAll(); }

QAction* MainWindow::menuItem(const QString& caption) const {
    for (QMenu* m : {pageMenu_, outputMenu_, helpMenu_}) {
        for (QAction* a : m->actions()) {
            if (a->text() == caption) return a;
        }
    }
    return nullptr;
}

// ---- chrome ----

void MainWindow::DragMainWindow(int x, int y, int) {
    if (y > kDragStripBottom) return;
    pf::startCaptionDrag(this, mapToGlobal(QPoint(x, y)));
}

void MainWindow::DragMainWindowByLabel(int x, int y, int) {
    const QWidget* label = pf::unit<QWidget>(this, "透明标签_窗口标题");
    pf::startCaptionDrag(this, label->mapToGlobal(QPoint(x, y)));
}

void MainWindow::MinimiseMainWindow() { pf::minimise(this); }

void MainWindow::ExitProgram() { pf::exitProgram(0); }

QPoint MainWindow::menuPoint(const char* buttonName) const {
    const QWidget* button = pf::unit<QWidget>(this, buttonName);
    const double x = double(pos().x()) + button->x();
    const double y = double(pos().y()) + button->y() + kMenuButtonHeight;
    return {int(x), int(y)};
}

void MainWindow::PopUpPageMenu() { pf::popUpMenu(pageMenu_, menuPoint("图形按钮_题型菜单")); }
void MainWindow::PopUpOutputMenu() { pf::popUpMenu(outputMenu_, menuPoint("图形按钮_生成菜单")); }
void MainWindow::PopUpHelpMenu() { pf::popUpMenu(helpMenu_, menuPoint("图形按钮_帮助菜单")); }

void MainWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawPixmap(0, 0, background_);
}

void MainWindow::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        const QPoint pos = e->position().toPoint();
        DragMainWindow(pos.x(), pos.y(), pf::keyState(e->modifiers()));
    }
}

// ---- caption line ----

void MainWindow::ScrollCaptionTick() {
    const CaptionTick t = stepCaption(captionLabel_->y(), captionLabel_->height(), captionIndex, captionPauseTicks);
    captionLabel_->move(captionLabel_->x(), t.top);
    if (t.nextCaption) captionLabel_->setText(pf::qs(captionTable[captionIndex - 1]));
}

// ---- worksheet output ----

rt::Text MainWindow::countBoxText(std::string_view boxName) const {
    const auto* box = findChild<pf::CountBox*>(QString::fromUtf8(boxName.data(), qsizetype(boxName.size())));
    return box ? pf::gbkOf(box->text()) : rt::Text();
}

void MainWindow::showQuestionList() {
    questionBox_->clear();
    for (const rt::Text& q : questions_.items()) questionBox_->addItem(pf::qs(q));
}

void MainWindow::SaveSheetAsText() {
    const int p = currentPage();
    if (p < 0 || p > 2) return;
    const ws::BoxReader read = [this](std::string_view box) { return countBoxText(box); };
    if (auto refusal = ws::CheckCounts(p, read)) {
        pf::messageBox(pf::qs(*refusal));
        return;
    }
    if (auto refusal = ws::CheckCapacity(p, read)) {
        pf::messageBox(pf::qs(*refusal));
        return;
    }
    if (!saveDialog_.show(this)) return;
    sheetOrder.clear();
    questions_.clear();
    const ws::GenerationResult made = ws::GenerateForPage(p, read, questions_);
    showQuestionList();
    if (!made.ok) {
        pf::messageBox(pf::qs(made.message));
        return;
    }
    ws::ShuffleSheetOrder(sheetOrder);
    const rt::Text sheet = ws::BuildSheetText(p, questions_, sheetOrder);
    const bool written = pf::writeFileReplacing(saveDialog_.fileName, sheet);
    pf::messageBox(u8(written ? kSaveSucceeded : kSaveFailed));
}

}  // namespace app
