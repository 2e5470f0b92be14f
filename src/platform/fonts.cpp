#include "platform/fonts.h"

#include <QStringList>

namespace pf {

void installFontSubstitutes() {
    const QString uming = QStringLiteral("AR PL UMing CN");
    const QString ukai = QStringLiteral("AR PL UKai CN");
    const QString zenhei = QStringLiteral("WenQuanYi Zen Hei");
    QFont::insertSubstitutions(QStringLiteral("宋体"), QStringList() << uming << zenhei);
    QFont::insertSubstitutions(QStringLiteral("新宋体"), QStringList() << uming << zenhei);
    QFont::insertSubstitutions(QStringLiteral("楷体_GB2312"), QStringList() << ukai << uming);
    QFont::insertSubstitutions(QStringLiteral("黑体"), QStringList() << zenhei << uming);
}

QFont makeFont(const FontSpec& spec) {
    QFont f(QString::fromUtf8(spec.family));
    f.setPixelSize(spec.pixelSize);
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    return f;
}

}  // namespace pf
