#include "platform/fonts.h"

#include <QApplication>
#include <QStringList>
#include <cstring>

namespace pf {

namespace {

// The Windows faces the layouts name, the installed face each stands for, and the face to
// fall back on when that one is missing.
struct FaceMapping {
    const char* layout;
    const char* installed;
    const char* fallback;
};
constexpr FaceMapping kFaces[] = {
    {"宋体", "AR PL UMing CN", "WenQuanYi Zen Hei"},
    {"新宋体", "AR PL UMing CN", "WenQuanYi Zen Hei"},
    {"楷体_GB2312", "AR PL UKai CN", "AR PL UMing CN"},
    {"黑体", "WenQuanYi Zen Hei", "AR PL UMing CN"},
};

// The installed face a layout face stands for; the layout's name when there is none.
QString installedFamily(const char* family) {
    for (const FaceMapping& face : kFaces) {
        if (std::strcmp(face.layout, family) == 0) return QString::fromUtf8(face.installed);
    }
    return QString::fromUtf8(family);
}

}  // namespace

void installFonts() {
    for (const FaceMapping& face : kFaces) {
        QFont::insertSubstitutions(QString::fromUtf8(face.layout),
                                   {QString::fromUtf8(face.installed), QString::fromUtf8(face.fallback)});
    }
    QApplication::setFont(makeFont(kDefaultFont));
}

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
