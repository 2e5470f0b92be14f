// The main window: a borderless window shaped by its picture, with its own title line,
// minimise and close buttons, three pop-up menus under image buttons, a quick-print button,
// the six-page tab control with the count rows, and the scrolling caption line.
//
// It is thin: its units come from the layout table (main_window_layout.cpp), and each event
// runs the routine of the same name below. The question logic lives in worksheet/.
#pragma once

#include <QMenu>
#include <QTimer>
#include <QWidget>

#include "platform/dialogs.h"
#include "worksheet/question_list.h"

class QComboBox;

namespace pf {
class CountBox;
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
    static void SetMainWindowStyle(QWidget* handle);

    // Pages.
    void RefreshPageTitle();
    void SelectPage(int page);
    void SelectAllOnFocus(pf::CountBox* source);
    int currentPage() const;

    // Chrome.
    void DragMainWindow(int x, int y, int keys);
    void DragMainWindowByLabel(int x, int y, int keys);
    void MinimiseMainWindow();
    void ExitProgram();
    void PopUpPageMenu();
    void PopUpOutputMenu();
    void PopUpHelpMenu();
    // Where a pop-up menu opens for the button of that name.
    QPoint menuPoint(const char* buttonName) const;

    // Scrolling caption line.
    void ScrollCaptionTick();

    // Worksheet output.
    void SaveSheetAsText();

    QMenu* pageMenu() const { return pageMenu_; }
    QMenu* outputMenu() const { return outputMenu_; }
    QMenu* helpMenu() const { return helpMenu_; }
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
    rt::Text countBoxText(std::string_view boxName) const;
    // Shows the question list in the hidden combo box that holds it.
    void showQuestionList();

    QPixmap background_;
    pf::TabControl* tabs_ = nullptr;
    pf::TransparentLabel* pageTitle_ = nullptr;
    pf::TransparentLabel* captionLabel_ = nullptr;
    QComboBox* questionBox_ = nullptr;
    QMenu* pageMenu_ = nullptr;
    QMenu* outputMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QTimer* timer_ = nullptr;
    pf::SaveFileDialog saveDialog_{this};
    ws::QuestionList questions_;
};

}  // namespace app
