#pragma once

#include <QTabWidget>

namespace pf {

// The tab control. Its page-changed event is raised when the user switches pages, not when
// the program sets the page (the program then refreshes what depends on the page itself).
class TabControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TabControl(QWidget* parent = nullptr);
    void setCurrentPageFromCode(int page);
    // Adds empty pages until there are `count`; their background is the pages' grey.
    void ensurePages(int count);

signals:
    void pageChanged();

private:
    bool settingFromCode_ = false;
};

}  // namespace pf
