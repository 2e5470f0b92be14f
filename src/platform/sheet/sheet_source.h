// The data source 数据源1: a hidden unit bound to a provider, where a sheet table is loaded and
// its cells are set. It keeps no cells of its own; they are the provider's.
#pragma once

#include <QWidget>

#include "platform/sheet/sheet_provider.h"
#include "worksheet/sheet_table.h"

namespace pf {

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

}  // namespace pf
