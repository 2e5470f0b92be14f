#include "platform/sheet/cell_text.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QStringList>
#include <QTextLayout>
#include <cmath>
#include <memory>
#include <string>

#include "platform/sheet/cell_alignment.h"
#include "platform/fonts.h"
#include "platform/qtext.h"

namespace pf {

namespace {

// A face's vertical metrics per pixel of its size, measured once at a large size: FreeType
// rounds the ascent and descent of a small size up to whole pixels, which would make a line's
// pitch differ from the font height by up to two units.
struct FaceMetrics {
    double height = 1;  // ascent plus descent: the character cell
    double ascent = 1;
    bool realBold = false;  // whether the face has a bold style of its own
};

const FaceMetrics& faceMetrics(const QFont& font) {
    static QHash<QString, FaceMetrics> known;
    const QString key =
        font.families().join(u',') + (font.bold() ? u'B' : u'-') + (font.italic() ? u'I' : u'-');
    if (auto it = known.constFind(key); it != known.constEnd()) return *it;
    QFont probe(font);
    probe.setPixelSize(1000);
    const QFontMetricsF m(probe);
    FaceMetrics f;
    if (m.height() > 0) {
        f.height = m.height() / 1000;
        f.ascent = m.ascent() / 1000;
    }
    const QString family = QFontInfo(probe).family();
    for (const QString& style : QFontDatabase::styles(family))
        f.realBold = f.realBold || QFontDatabase::weight(family, style) >= QFont::Bold;
    return *known.insert(key, f);
}

// The text's lines as the user broke them: at CR LF, or at a lone CR or LF.
QStringList paragraphsOf(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    return t.split(u'\n');
}

// Measures, breaks and draws lines of one cell's text. A line is `height` units high, the
// cell's font height, with its baseline `ascent` below its top. A bold face that the installed
// font lacks is drawn twice, the second copy moved right by `overstrike`.
struct LineMetrics {
    double height = 0;
    double ascent = 0;
    double overstrike = 0;
};

class LineStyle {
public:
    LineStyle(const QFont& font, LineMetrics m) : font_(font), metrics_(font), line_(m) {}
    virtual ~LineStyle() = default;

    double lineHeight() const { return line_.height; }
    virtual double width(const QString& line) const = 0;
    // The paragraph broken into lines no wider than `room` where it can be broken.
    virtual QStringList wrap(const QString& paragraph, double room) const = 0;
    virtual void draw(QPainter& p, QPointF topLeft, const QString& line) const = 0;

protected:
    void drawRun(QPainter& p, QPointF baselineLeft, const QString& run) const {
        p.drawText(baselineLeft, run);
        if (line_.overstrike > 0) p.drawText(baselineLeft + QPointF(line_.overstrike, 0), run);
    }

    QFont font_;
    QFontMetricsF metrics_;
    LineMetrics line_;
};

// Text in a proportional face, as the face spaces it.
class ProportionalStyle : public LineStyle {
public:
    using LineStyle::LineStyle;

    double width(const QString& line) const override { return metrics_.horizontalAdvance(line); }

    QStringList wrap(const QString& paragraph, double room) const override {
        QTextLayout layout(paragraph, font_);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        QStringList lines;
        layout.beginLayout();
        for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
            l.setLineWidth(room);
            lines << paragraph.mid(l.textStart(), l.textLength());
        }
        layout.endLayout();
        // A space at a break belongs to neither line.
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            while (lines[i].endsWith(u' ')) lines[i].chop(1);
        }
        if (lines.isEmpty()) lines << QString();
        return lines;
    }

    void draw(QPainter& p, QPointF topLeft, const QString& line) const override {
        drawRun(p, QPointF(topLeft.x(), topLeft.y() + line_.ascent), line);
    }
};

// Text in the fixed-pitch face: every character stands at its GBK byte offset times one
// ASCII advance, a double-byte character centred in a box two advances wide, so that the
// columns of a written-out sum line up whatever the installed face's widths are.
class ByteGridStyle : public LineStyle {
public:
    ByteGridStyle(const QFont& font, LineMetrics m)
        : LineStyle(font, m), advance_(metrics_.horizontalAdvance(u'0')) {}

    double width(const QString& line) const override { return advance_ * double(bytesOf(line)); }

    QStringList wrap(const QString& paragraph, double room) const override {
        const qsizetype fit = std::max<qsizetype>(1, qsizetype(std::floor(room / advance_)));
        QStringList lines;
        QString line;
        qsizetype used = 0;
        qsizetype lastSpace = -1;  // within `line`
        for (const QChar ch : paragraph) {
            const qsizetype bytes = bytesOf(ch);
            if (used + bytes > fit && !line.isEmpty()) {
                QString rest;
                if (ch == u' ') {
                    // The space at the break is dropped.
                    lines << line;
                    line.clear();
                    used = 0;
                    lastSpace = -1;
                    continue;
                }
                if (bytes == 1 && lastSpace >= 0) {
                    rest = line.mid(lastSpace + 1);
                    line.truncate(lastSpace);
                }
                lines << line;
                line = rest;
                used = bytesOf(line);
                lastSpace = -1;
            }
            if (ch == u' ') lastSpace = line.size();
            line += ch;
            used += bytes;
        }
        lines << line;
        return lines;
    }

    void draw(QPainter& p, QPointF topLeft, const QString& line) const override {
        const double baseline = topLeft.y() + line_.ascent;
        double box = topLeft.x();
        for (const QChar ch : line) {
            const double boxWidth = advance_ * double(bytesOf(ch));
            const double glyph = metrics_.horizontalAdvance(ch);
            drawRun(p, QPointF(box + (boxWidth - glyph) / 2, baseline), QString(ch));
            box += boxWidth;
        }
    }

private:
    // A GBK text holds ASCII in one byte and every other character in two.
    static qsizetype bytesOf(QChar ch) { return ch.unicode() < 0x80 ? 1 : 2; }
    static qsizetype bytesOf(const QString& s) {
        qsizetype n = 0;
        for (const QChar ch : s) n += bytesOf(ch);
        return n;
    }

    double advance_;
};

}  // namespace

bool isFixedPitchFace(const rt::Text& gbkFace) {
    static const rt::Text fixed = rt::gbk("新宋体");
    return gbkFace == fixed;
}

QFont cellFont(const ws::SheetCell& cell) {
    const std::string face = cell.fontName.empty() ? std::string("宋体") : rt::utf8(cell.fontName);
    QFont font = makeFont({face.c_str(), 100, (cell.flags & ws::cellflag::kBold) != 0,
                           (cell.flags & ws::cellflag::kItalic) != 0});
    font.setUnderline((cell.flags & ws::cellflag::kUnderline) != 0);
    font.setStrikeOut((cell.flags & ws::cellflag::kStrikeOut) != 0);
    // Unhinted outlines keep the same widths on the screen, in the preview and on paper.
    font.setHintingPreference(QFont::PreferNoHinting);
    const double pixels = std::round(double(cell.fontHeight) / faceMetrics(font).height);
    font.setPixelSize(std::max(1, int(pixels)));
    return font;
}

void drawCellText(QPainter& p, const QRectF& inner, const ws::SheetCell& cell) {
    const QString text = qs(cell.text());
    if (text.isEmpty() || cell.fontHeight == 0) return;
    const QFont font = cellFont(cell);
    const FaceMetrics& face = faceMetrics(font);
    LineMetrics line{double(cell.fontHeight), cell.fontHeight * face.ascent / face.height, 0};
    // The stroke FreeType adds when it makes a face bold: 1/24 of the em.
    if (font.bold() && !face.realBold) line.overstrike = font.pixelSize() / 24.0;
    std::unique_ptr<LineStyle> style;
    if (isFixedPitchFace(cell.fontName))
        style = std::make_unique<ByteGridStyle>(font, line);
    else
        style = std::make_unique<ProportionalStyle>(font, line);

    p.save();
    p.setFont(font);
    p.setPen(colourOf(cell.textColour));
    p.setBrush(Qt::NoBrush);
    const Alignment align = alignmentOf(cell.alignment());
    const QStringList paragraphs = paragraphsOf(text);
    if (paragraphs.size() == 1 && style->width(text) < inner.width()) {
        const QSizeF size(style->width(text), style->lineHeight());
        style->draw(p, placeIn(inner, size, align).topLeft(), text);
    } else {
        // Wrapped lines run from the top whatever the code's vertical part says.
        double top = inner.top();
        for (const QString& paragraph : paragraphs) {
            for (const QString& line : style->wrap(paragraph, inner.width())) {
                const double w = style->width(line);
                style->draw(p, {placeAlong(align.horizontal, inner.left(), inner.width(), w), top},
                            line);
                top += style->lineHeight();
                if (top > inner.bottom()) break;
            }
            if (top > inner.bottom()) break;
        }
    }
    p.restore();
}

QColor colourOf(std::uint32_t bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

}  // namespace pf
