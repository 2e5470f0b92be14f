// The Windows font faces the windows are laid out with, mapped to installed Debian faces.
#pragma once

#include <QFont>
#include <QString>

namespace pf {

struct FontSpec {
    const char* family = "宋体";  // the face as the layouts name it
    int pixelSize = 12;           // character height at 96 dpi
    bool bold = false;
    bool italic = false;
};

// Maps 宋体, 新宋体, 楷体_GB2312 and 黑体 to installed faces, and makes 宋体 9 pt the face of
// every unit that names none. A face that is not installed falls back to whatever fontconfig
// offers; nothing fails.
void installFonts();

QFont makeFont(const FontSpec& spec);

// The platform's default unit font: 宋体 9 pt.
inline constexpr FontSpec kDefaultFont{};

}  // namespace pf
