#include "platform/fonts.h"

#include <QApplication>
#include <QStringList>
#include <cstring>

namespace pf {

namespace {

// The Windows faces the layouts name, the installed face each stands for, and the face to
// fall back on when that one is missing. Up to `bitmapsUpTo` pixels the installed face carries
// hand-made bitmaps: drawn without smoothing, small text then comes out crisp and black, where
// the smoothed outlines of this thin face come out grey.
struct FaceMapping {
    const char* layout;
    const char* installed;
    const char* fallback;
    int bitmapsUpTo;
};
constexpr FaceMapping kFaces[] = {
    {"宋体", "AR PL UMing CN", "WenQuanYi Zen Hei", 16},
    {"新宋体", "AR PL UMing CN", "WenQuanYi Zen Hei", 16},
    {"楷体_GB2312", "AR PL UKai CN", "AR PL UMing CN", 0},
    {"黑体", "WenQuanYi Zen Hei", "AR PL UMing CN", 0},
};

const FaceMapping* mappingOf(const char* family) {
    for (const FaceMapping& face : kFaces) {
        if (std::strcmp(face.layout, family) == 0) return &face;
    }
    return nullptr;
}

}  // namespace

void installFonts() {
    for (const FaceMapping& face : kFaces) {
        QFont::insertSubstitutions(
            QString::fromUtf8(face.layout),
            {QString::fromUtf8(face.installed), QString::fromUtf8(face.fallback)});
    }
    QApplication::setFont(makeFont(kDefaultFont));
}

QFont makeFont(const FontSpec& spec) {
    // Naming the installed face directly spares the font database a search through the
    // substitutes (and through every face for the Chinese characters) on each new font.
    const FaceMapping* face = mappingOf(spec.family);
    QFont f;
    f.setFamilies(
        {QString::fromUtf8(face ? face->installed : spec.family), QString::fromUtf8(spec.family)});
    f.setPixelSize(spec.pixelSize);
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    if (face && spec.pixelSize <= face->bitmapsUpTo) f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

}  // namespace pf
