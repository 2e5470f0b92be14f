// The main window: a borderless window shaped by its picture, with its own title line,
// minimise and close buttons, three pop-up menus under image buttons, a quick-print button,
// the six-page tab control with the count rows, and the scrolling caption line.
//
// It is thin: its units come from the layout table (main_window_layout.cpp) and the count-row
// table (count_rows.cpp), and each event runs the routine of the same name below. The question
// logic lives in worksheet/.
#pragma once

#include <QMenu>
#include <QTimer>
#include <QWidget>
#include <array>
#include <vector>

#include "platform/save_dialog.h"
#include "worksheet/counts.h"
#include "worksheet/pages.h"
#include "worksheet/question_list.h"

class QComboBox;

namespace pf {
class ClockPanel;
class CountBox;
class SheetGrid;
class SheetSource;
class ImageButton;
class SuperMenu;
class TabControl;
class TransparentLabel;
}  // namespace pf

namespace app {

class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    // Start-up set-up, run once as the window's created event.
    void OnMainWindowCreated();
    static void SetMainWindowStyle(QWidget* window);

    // Pages.
    void RefreshPageTitle();
    void SelectPage(ws::Page page);
    void SelectAllOnFocus(pf::CountBox* source);
    ws::Page currentPage() const;

    // Chrome.
    void DragMainWindow(int x, int y, int keys);
    void DragMainWindowByLabel(int x, int y, int keys);
    void MinimiseMainWindow();
    void ExitProgram();
    void PopUpPageMenu();
    void PopUpOutputMenu();
    void PopUpHelpMenu();
    // Where a pop-up menu opens for that button.
    QPoint menuPoint(const QWidget* button) const;

    // Scrolling caption line.
    void ScrollCaptionTick();

    // Worksheet output.
    void SaveSheetAsText();
    void PrintSheet();
    // Lays the new sheet out on its page's template in the sheet grid and opens the preview.
    void LayOutSheet();

    // The counts of a worksheet page, each of its count boxes read once.
    ws::Counts readCounts(ws::Page page) const;

    QMenu* pageMenu() const { return pageMenu_; }
    QMenu* outputMenu() const { return outputMenu_; }
    QMenu* helpMenu() const { return helpMenu_; }
    // The menu item with that caption; a caption no menu holds stops the program.
    QAction* menuItem(const QString& caption) const;
    QTimer* captionTimer() const { return timer_; }
    const ws::QuestionList& questionList() const { return questions_; }
    pf::SaveFileDialog& saveDialog() { return saveDialog_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    void buildMenus();
    void buildCountRows();
    void bindEvents();
    // Shows the question list in the hidden combo box that holds it.
    void showQuestionList();

    QPixmap background_;
    pf::TabControl* tabs_ = nullptr;
    pf::TransparentLabel* titleLabel_ = nullptr;
    pf::TransparentLabel* pageTitle_ = nullptr;
    pf::TransparentLabel* captionLabel_ = nullptr;
    pf::ImageButton* minimiseButton_ = nullptr;
    pf::ImageButton* closeButton_ = nullptr;
    pf::ImageButton* pageMenuButton_ = nullptr;
    pf::ImageButton* outputMenuButton_ = nullptr;
    pf::ImageButton* helpMenuButton_ = nullptr;
    pf::ImageButton* quickPrintButton_ = nullptr;
    QComboBox* questionBox_ = nullptr;
    pf::ClockPanel* clockPanel_ = nullptr;
    pf::SheetSource* sheetSource_ = nullptr;
    pf::SheetGrid* sheetGrid_ = nullptr;
    // By worksheet page, in row order.
    std::array<std::vector<pf::CountBox*>, ws::kWorksheetPages.size()> countBoxes_;
    pf::SuperMenu* superMenu_ = nullptr;
    QMenu* pageMenu_ = nullptr;
    QMenu* outputMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QAction* saveItem_ = nullptr;
    QAction* printItem_ = nullptr;
    QTimer* timer_ = nullptr;
    pf::SaveFileDialog saveDialog_{this};
    ws::QuestionList questions_;
};

}  // namespace app
