// The sheet grid as the main window holds it, in three hidden units: the generic provider
// keeps the cells of one table, the data source is bound to a provider and is where a table is
// loaded and its cells set, and the grid is bound to a data source and shows its table in the
// print preview.
#pragma once

#include <QWidget>

#include "worksheet/sheet_table.h"

namespace pf {

class SheetProvider : public QWidget {
    Q_OBJECT
public:
    explicit SheetProvider(QWidget* parent = nullptr);
    ws::SheetTable& table() { return table_; }

private:
    ws::SheetTable table_;
};

class SheetSource : public QWidget {
    Q_OBJECT
public:
    explicit SheetSource(QWidget* parent = nullptr);
    void bind(SheetProvider* provider) { provider_ = provider; }
    // The table of the bound provider; without one the program stops.
    ws::SheetTable& table();

private:
    SheetProvider* provider_ = nullptr;
};

class SheetGrid : public QWidget {
    Q_OBJECT
public:
    explicit SheetGrid(QWidget* parent = nullptr);
    void bind(SheetSource* source) { source_ = source; }
    // Opens the print preview of the bound table, or brings the open one forward showing it
    // afresh. The preview closes with the grid's window.
    void openPreview();

private:
    SheetSource* source_ = nullptr;
};

}  // namespace pf
