// The print preview of the sheet grid: a top-level window titled "打印预览" that shows the
// table page by page as it will print, opens maximised and is not modal. Its buttons print
// through the print dialog, change the page setup (written back into the table), page, zoom,
// fit the page to the width or the height of the window, and close it.
//
// There is at most one: showing the preview again brings the open window forward and draws
// it afresh from the table.
#pragma once

#include <QList>
#include <QPointer>
#include <QPrinter>
#include <QWidget>
#include <functional>

#include "worksheet/sheet_table.h"

class QLabel;
class QPrintPreviewWidget;
class QPushButton;

namespace pf {

class SheetPreview : public QWidget {
    Q_OBJECT
public:
    // Opens the preview of `table`, or brings the open one forward (restored if minimised) and
    // redraws it with `table` at once. The table must outlive the window; when `owner` is
    // given (the window that holds the table), the preview closes with it.
    static SheetPreview* showFor(ws::SheetTable& table, QWidget* owner = nullptr);
    // The open preview, or null.
    static SheetPreview* instance();

    QPrintPreviewWidget* view() const { return view_; }
    QPrinter& printer() { return printer_; }
    const ws::SheetTable* table() const { return table_; }

    // The buttons' commands.
    void print();
    void pageSetup();
    void previousPage();
    void nextPage();
    void goToPage();
    void zoomIn();
    void zoomOut();
    void fitWidth();
    void fitHeight();

private:
    explicit SheetPreview(QWidget* owner);
    void setTable(ws::SheetTable& table);
    void paintPages(QPrinter* printer);
    void showPage(int page);
    void refreshControls();
    QPushButton* addButton(const char* caption, std::function<void()> command);

    static QPointer<SheetPreview> open_;

    ws::SheetTable* table_ = nullptr;
    QPrinter printer_{QPrinter::HighResolution};
    QPrintPreviewWidget* view_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QList<QPushButton*> buttons_;
};

}  // namespace pf
