// The print preview of the sheet grid: a top-level window titled "打印预览" that shows the
// table page by page as it will print, opens maximised and is not modal. Its buttons print
// through the print dialog, change the page setup (written back into the table), page, zoom,
// fit the page to the width or the height of the window, and close it.
//
// There is at most one: showing the preview again brings the open window forward and draws
// it afresh from the table.
//
// The preview draws on a printer of its own that never asks the print server anything, so that
// it opens at once whatever the server does. Each print run gets a new printer, which the print
// dialog sets up: starting from the system's default printer and one copy for a new table, and
// from the printer, file and copies chosen last for the same table.
#pragma once

#include <QList>
#include <QPointer>
#include <QPrinter>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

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

    // What the print dialog chose last for the table on show.
    struct PrintChoice {
        QPrinter::OutputFormat format = QPrinter::NativeFormat;
        QString printerName;
        QString fileName;
        int copies = 1;
        bool collate = true;
        QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
        QPrinter::ColorMode colour = QPrinter::Color;
        QPrinter::PageOrder order = QPrinter::FirstPageFirst;
    };
    static PrintChoice choiceOf(const QPrinter& printer);
    static void applyChoice(const PrintChoice& choice, QPrinter& printer);

    static QPointer<SheetPreview> open_;

    ws::SheetTable* table_ = nullptr;
    std::optional<PrintChoice> choice_;
    std::unique_ptr<QPrinter> printer_;
    QPrintPreviewWidget* view_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* zoomIn_ = nullptr;
    QPushButton* zoomOut_ = nullptr;
    QList<QPushButton*> buttons_;
};

}  // namespace pf
