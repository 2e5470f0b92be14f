#include "platform/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace pf {

void installTranslations() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    // "qt_zh_CN" pulls in qtbase_zh_CN (the file, print and message dialogs) and the rest.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qt_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
}

}  // namespace pf
