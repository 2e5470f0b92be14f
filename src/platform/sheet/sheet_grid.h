// The sheet grid 表格1: a hidden unit bound to a data source, which shows the source's table in
// the print preview. It holds no table itself.
#pragma once

#include <QWidget>

#include "platform/sheet/sheet_source.h"

namespace pf {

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
