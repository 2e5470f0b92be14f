// The message box. Tests answer it through its hook (test_hooks.h).
#pragma once

#include <QString>

namespace pf {

// The message box: the text, the information icon, one OK button, the caption "信息：" unless
// another is given, modal to the whole program. Returns when it is dismissed.
void messageBox(const QString& text, const QString& caption = QStringLiteral("信息："));

}  // namespace pf
