/*
 * Gives menus the program's look by applying a style sheet, and pops menus up at a screen point.
 * While a test's popUpMenu hook is set, the hook receives the menu and point and nothing is shown.
 */
#include "platform/menus.h"

#include "platform/test_hooks.h"

namespace pf {

namespace {
constexpr const char* kMenuStyle = R"(
QMenu { background: #FFFFFF; border: 1px solid #6D8FCF; padding: 2px; }
QMenu::item { padding: 4px 22px 4px 26px; color: #000000; background: transparent; }
QMenu::item:selected { color: #000000; border: 1px solid #7FA2E0;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #EEF4FF, stop:1 #C9DBFB); }
QMenu::item:disabled { color: #A7A7A7; }
QMenu::separator { height: 1px; background: #C7D5F0; margin: 3px 4px 3px 26px; }
)";
}  // namespace

// Applying the style sheet per menu leaves other widgets' styles untouched.
void SuperMenu::ownerDraw(QMenu* menu) const { menu->setStyleSheet(QString::fromUtf8(kMenuStyle)); }

void popUpMenu(QMenu* menu, QPoint screenPoint) {
    // With a hook set, the menu is never executed; the hook decides what happens.
    if (const auto& hook = testHooks().popUpMenu) {
        hook(menu, screenPoint);
        return;
    }
    // exec blocks in its own event loop until the menu closes.
    menu->exec(screenPoint);
}

}  // namespace pf
