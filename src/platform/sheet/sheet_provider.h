// The generic provider 通用提供者1: a hidden unit that keeps the cells of one sheet table. The
// data source bound to it loads the table and sets its cells.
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

}  // namespace pf
