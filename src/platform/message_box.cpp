/*
 * Shows a modal information box, or hands its text and caption to the test hook instead.
 */
#include "platform/message_box.h"

#include <QMessageBox>

#include "platform/test_hooks.h"

namespace pf {

void messageBox(const QString& text, const QString& caption) {
    // While a hook is set, no box appears and the call returns right after the hook.
    if (const auto& hook = testHooks().messageBox) {
        hook({text, caption});
        return;
    }
    QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace pf
