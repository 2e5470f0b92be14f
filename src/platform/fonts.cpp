#include "platform/fonts.h"

#include <QApplication>
#include <QStringList>
#include <cstring>

namespace pf {

void installFonts() {
    const QString uming = QStringLiteral("AR PL UMing CN");
    const QString ukai = QStringLiteral("AR PL UKai CN");
    const QString zenhei = QStringLiteral("WenQuanYi Zen Hei");
    QFont::insertSubstitutions(QStringLiteral("宋体"), QStringList() << uming << zenhei);
    QFont::insertSubstitutions(QStringLiteral("新宋体"), QStringList() << uming << zenhei);
    QFont::insertSubstitutions(QStringLiteral("楷体_GB2312"), QStringList() << ukai << uming);
    QFont::insertSubstitutions(QStringLiteral("黑体"), QStringList() << zenhei << uming);
    QApplication::setFont(makeFont(kDefaultFont));
}

namespace {

// The installed face a layout face stands for; the layout's name when there is none.
QString installedFamily(const char* family) {
    static const struct {
        const char* layout;
        const char* installed;
    } kFaces[] = {
        {"宋体", "AR PL UMing CN"},
        {"新宋体", "AR PL UMing CN"},
        {"楷体_GB2312", "AR PL UKai CN"},
        {"黑体", "WenQuanYi Zen Hei"},
    };
    for (const auto& face : kFaces) {
        if (std::strcmp(face.layout, family) == 0) return QString::fromUtf8(face.installed);
    }
    return QString::fromUtf8(family);
}

}  // namespace

QFont makeFont(const FontSpec& spec) {
    // Naming the installed face directly spares the font database a search through the
    // substitutes (and through every face for the Chinese characters) on each new font.
    QFont f;
    f.setFamilies({installedFamily(spec.family), QString::fromUtf8(spec.family)});
    f.setPixelSize(spec.pixelSize);
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    return f;
}

}  // namespace pf
