/*
 * A QTabWidget whose pageChanged signal fires only for switches not made through
 * setCurrentPageFromCode, which raises a flag around setCurrentIndex that the currentChanged
 * handler checks.
 */
#include "platform/tab_control.h"

#include "resources/window_geometry.h"

namespace pf {

TabControl::TabControl(QWidget* parent) : QTabWidget(parent) {
    connect(this, &QTabWidget::currentChanged, this, [this](int) {
        if (!settingFromCode_) emit pageChanged();
    });
}

void TabControl::ensurePages(int count) {
    // Only adds pages: a count at or below the present one changes nothing.
    while (this->count() < count) {
        auto* page = new QWidget;
        page->setAutoFillBackground(true);
        QPalette pal = page->palette();
        pal.setColor(QPalette::Window, QColor::fromRgb(QRgb(geom::kPageGrey)));
        page->setPalette(pal);
        addTab(page, QString());
    }
}

void TabControl::setCurrentPageFromCode(int page) {
    settingFromCode_ = true;
    // The flag must stay set until setCurrentIndex returns, because currentChanged reaches the
    // handler during that call.
    setCurrentIndex(page);
    settingFromCode_ = false;
}

}  // namespace pf
