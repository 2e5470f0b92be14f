// The print preview of the sheet grid: a top-level window titled "打印预览" that shows the
// table page by page as it will print, opens maximised and is not modal. Its buttons print
// through the print dialog, change the page setup (written back into the table), page, zoom,
// fit the page to the width or the height of the window, and close it.
//
// There is at most one: showing the preview again brings the open window forward and draws
// it afresh from the table.
//
// Nothing here waits on the print server. The preview draws on a printer of its own that never
// asks it, so that it opens at once whatever the server does. The print command first asks the
// server beside the event loop (the status line says so); when it does not answer in time,
// the print dialog offers the PDF file only and says why. A job for a printer is handed to the
// server beside the event loop too, while the status line says that it is printing and
// "打印" waits; the window stays usable, and the user hears of a job that did not go through.
//
// What the print dialog chose (printer or PDF file, copies, collate, duplex, colour, order,
// page range, the options of its 属性 dialog, and paper, orientation and margins chosen there,
// which go into the table's page setup like those of "打印设置") holds for the sheet on show;
// a new sheet starts again from the system's default printer, one copy and all pages.
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "worksheet/sheet_table.h"

class QLabel;
class QPrinter;
class QPrintPreviewWidget;
class QPushButton;

namespace pf {

enum class PrintServerState;

class SheetPreview : public QWidget {
    Q_OBJECT
public:
    // Opens the preview of `table`, or brings the open one forward (restored if minimised) and
    // redraws it with `table` at once. The table must outlive the window; when `owner` is
    // given (the window that holds the table), the preview closes with it.
    static SheetPreview* showFor(ws::SheetTable& table, QWidget* owner = nullptr);
    // The open preview, or null.
    static SheetPreview* instance();

    ~SheetPreview() override;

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
    enum class Activity { None, AskingServer, HandingOver };

    explicit SheetPreview(QWidget* owner);
    void setTable(ws::SheetTable& table);
    void paintPages(QPrinter* printer);
    void showPage(int page);
    void refreshControls();
    void setActivity(Activity activity);
    void printAsked(PrintServerState server);
    void handOver(const QPrinter& choices);
    void applyTableLayout();
    QPushButton* addButton(const char* caption, std::function<void()> command);

    static QPointer<SheetPreview> open_;

    ws::SheetTable* table_ = nullptr;
    Activity activity_ = Activity::None;
    // What the print dialog chose for the sheet on show; never painted on.
    std::unique_ptr<QPrinter> choices_;
    std::unique_ptr<QPrinter> printer_;
    QPrintPreviewWidget* view_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* zoomIn_ = nullptr;
    QPushButton* zoomOut_ = nullptr;
    QList<QPushButton*> buttons_;
};

}  // namespace pf
