/*
 * Converts between GBK program text and QString, passing through UTF-8 in both directions.
 */
#include "platform/qtext.h"

namespace pf {

QString qs(std::string_view gbkText) {
    const std::string u = rt::utf8(gbkText);
    return QString::fromUtf8(u.data(), static_cast<qsizetype>(u.size()));
}

rt::Text gbkOf(const QString& s) {
    const QByteArray u = s.toUtf8();
    return rt::gbk(std::string_view(u.constData(), static_cast<size_t>(u.size())));
}

}  // namespace pf
