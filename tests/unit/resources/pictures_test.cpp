// The embedded pictures: each one loads through Qt from its resource path with the size the
// window lays it out at; the window's three pictures have their fixed file sizes; the cut
// colours are where the window relies on them.
#include "resources/pictures.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRect>
#include <QSet>
#include <QString>
#include <cstdlib>
#include <span>
#include <vector>

namespace {

// Opaque pure green as an ARGB32 value. The main window's shape picture marks its cut pixels with
// it, and they are compared exactly once load has converted the picture to ARGB32.
constexpr QRgb kGreen = 0xFF00FF00u;
// Opaque white as an ARGB32 value. It is the cut colour of the round minimise and close buttons
// here, and of the quiz close buttons further down.
constexpr QRgb kWhite = 0xFFFFFFFFu;

// Reads through a QImageReader so that a failed read can report the reader's own error text. The
// check is non-fatal, so the caller carries on with whatever image comes back. Converting to
// ARGB32 gives every picture, whether stored as a GIF palette, a BMP, a PNG or an ICO, the same
// 0xAARRGGBB pixel values that the colour constants are compared against.
QImage load(const char* path) {
    QImageReader reader{QString(path)};
    QImage image = reader.read();
    EXPECT_FALSE(image.isNull()) << path << ": " << reader.errorString().toStdString();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Reads the file's raw bytes rather than the decoded image, for the checks on file size and header
// fields. A failed open is only recorded as a failure, and the caller goes on to check whatever
// bytes come back.
QByteArray bytesOf(const char* path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return file.readAll();
}

// One expected resource: its path, the pixel size it is laid out at, and the format name that
// QImageReader reports for its content.
struct Picture {
    const char* path;
    int width;
    int height;
    const char* format;
};

// The main window's pictures. Every state of one button shares that button's size; for example,
// the three page-menu states are all 74 x 22.
const Picture kPictures[] = {
    {res::kMainBackground, 373, 404, "gif"},  {res::kMainShape, 373, 404, "gif"},
    {res::kStatusStrip, 306, 15, "gif"},      {res::kMinimiseNormal, 21, 21, "gif"},
    {res::kMinimiseHover, 21, 21, "gif"},     {res::kCloseNormal, 21, 21, "gif"},
    {res::kCloseHover, 21, 21, "gif"},        {res::kMenuPageNormal, 74, 22, "gif"},
    {res::kMenuPageHover, 74, 22, "gif"},     {res::kMenuPagePressed, 74, 22, "gif"},
    {res::kMenuOutputNormal, 74, 22, "gif"},  {res::kMenuOutputHover, 74, 22, "gif"},
    {res::kMenuOutputPressed, 74, 22, "gif"}, {res::kMenuHelpNormal, 74, 22, "gif"},
    {res::kMenuHelpHover, 74, 22, "gif"},     {res::kMenuHelpPressed, 74, 22, "gif"},
    {res::kQuickPrintNormal, 22, 22, "gif"},  {res::kQuickPrintHover, 22, 22, "gif"},
    {res::kQuickPrintPressed, 22, 22, "gif"}, {res::kIcon, 32, 32, "png"},
    {res::kWindowIcon, 32, 32, "ico"},
};

// Each picture is embedded at its path, in its format, at its size.
void checkLoads(std::span<const Picture> pictures) {
    // The trace labels every failure with the path. The ASSERTs return from checkLoads itself, so
    // a missing or unreadable picture ends the loop and skips the pictures after it in the table.
    for (const Picture& p : pictures) {
        SCOPED_TRACE(p.path);
        ASSERT_TRUE(QFile::exists(p.path));
        QImageReader reader{QString(p.path)};
        // The format is asked for before the read and is judged from the file's content. A renamed
        // file in another format therefore still fails here.
        EXPECT_EQ(reader.format(), QByteArray(p.format));
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(image.width(), p.width);
        EXPECT_EQ(image.height(), p.height);
    }
}

TEST(Pictures, EachLoadsFromItsResourcePathWithItsSize) { checkLoads(kPictures); }

// The sizes are counts of raw file bytes. Re-encoding one of these three files changes its count
// even when its pixels stay the same.
TEST(Pictures, WindowPicturesHaveTheirFixedFileSizes) {
    const struct {
        const char* path;
        qsizetype bytes;
    } cases[] = {{res::kMainBackground, 21357}, {res::kMainShape, 1263}, {res::kStatusStrip, 2402}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const QByteArray bytes = bytesOf(c.path);
        EXPECT_EQ(bytes.size(), c.bytes);
        // Still a whole GIF after the padding: signature and trailer.
        EXPECT_TRUE(bytes.startsWith("GIF89a"));
        EXPECT_TRUE(bytes.endsWith('\x3B'));
    }
}

// The corners must be cut, and the centre (186, 202) of the 373 x 404 shape, 373 / 2 and 404 / 2
// rounded down, must be kept.
TEST(Pictures, ShapeIsExactGreenOutsideAndClearlyNotGreenInside) {
    const QImage shape = load(res::kMainShape);
    ASSERT_EQ(shape.size(), QSize(373, 404));
    for (const QPoint corner : {QPoint(0, 0), QPoint(372, 0), QPoint(0, 403), QPoint(372, 403)}) {
        EXPECT_EQ(shape.pixel(corner), kGreen) << corner.x() << "," << corner.y();
    }
    EXPECT_NE(shape.pixel(186, 202), kGreen);
    // No near-green fringe: a pixel is cut or plainly kept, nothing in between.
    int nearGreen = 0;
    for (int y = 0; y < shape.height(); ++y) {
        for (int x = 0; x < shape.width(); ++x) {
            const QRgb c = shape.pixel(x, y);
            if (c == kGreen) continue;
            // Manhattan distance from pure green: red from 0, green from 255, blue from 0. For
            // example, red 32, green 224, blue 32 gives 32 + 31 + 32 = 95, which is under 192, so
            // that pixel counts as fringe.
            const int distance = std::abs(qRed(c)) + std::abs(qGreen(c) - 255) + std::abs(qBlue(c));
            if (distance < 192) ++nearGreen;
        }
    }
    EXPECT_EQ(nearGreen, 0);
}

TEST(Pictures, ShapeKeepsEveryUnitOfTheWindowWhole) {
    const QImage shape = load(res::kMainShape);
    // Each QRect is (x, y, width, height) for a widget's place in the window. The same origins
    // appear in the corner-blend test below: (17, 42) for the page menu, (249, 43) for quick print
    // and (37, 378) for the status strip.
    const QRect units[] = {
        {120, 5, 136, 16},   {281, 2, 21, 21},   {305, 2, 21, 21},  {17, 42, 74, 22},
        {93, 42, 74, 22},    {169, 42, 74, 22},  {249, 43, 22, 22}, {43, 76, 286, 16},
        {17, 103, 336, 272}, {37, 378, 306, 15},
    };
    for (const QRect& unit : units) {
        int cut = 0;
        // QRect's bottom() and right() are inclusive, so the loops cover exactly width x height
        // pixels. For {17, 42, 74, 22} that is x 17..90 and y 42..63.
        for (int y = unit.top(); y <= unit.bottom(); ++y) {
            for (int x = unit.left(); x <= unit.right(); ++x) {
                if (shape.pixel(x, y) == kGreen) ++cut;
            }
        }
        EXPECT_EQ(cut, 0) << "unit at " << unit.x() << "," << unit.y();
    }
}

TEST(Pictures, RoundButtonsStandOnExactWhite) {
    for (const char* path :
         {res::kMinimiseNormal, res::kMinimiseHover, res::kCloseNormal, res::kCloseHover}) {
        SCOPED_TRACE(path);
        const QImage image = load(path);
        ASSERT_EQ(image.size(), QSize(21, 21));
        // The four corners of the 21 x 21 picture must be exact white, the colour cut away round
        // the face, and the centre (10, 10) must not be.
        for (const QPoint corner : {QPoint(0, 0), QPoint(20, 0), QPoint(0, 20), QPoint(20, 20)}) {
            EXPECT_EQ(image.pixel(corner), kWhite);
        }
        EXPECT_NE(image.pixel(10, 10), kWhite);
        // Nothing inside the round face may be cut: no exact white within its radius.
        int holes = 0;
        for (int y = 0; y < 21; ++y) {
            for (int x = 0; x < 21; ++x) {
                const int dx = x - 10;
                const int dy = y - 10;
                // The disc is every pixel with dx² + dy² ≤ 64 about (10, 10). For example, (18,
                // 10) gives 64 and is tested, while (18, 11) gives 65 and is left out.
                if (dx * dx + dy * dy <= 8 * 8 && image.pixel(x, y) == kWhite) ++holes;
            }
        }
        EXPECT_EQ(holes, 0);
    }
}

// Sum of the absolute differences of the red, green and blue channels, ignoring alpha, so the
// result lies between 0 and 765.
int colourDistance(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
}

// The corners of the picture at `path`, drawn at `at` over `background`, differ from the
// background beneath them by at most `tolerance`.
void expectCornersOver(const QImage& background, const char* path, QPoint at, int tolerance) {
    SCOPED_TRACE(path);
    const QImage image = load(path);
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
        // at + corner maps a corner of the picture onto the background. For the page menu drawn at
        // (17, 42), its bottom-right corner (73, 21) is compared with background pixel (90, 63).
        EXPECT_LE(colourDistance(image.pixel(corner), background.pixel(at + corner)), tolerance)
            << corner.x() << "," << corner.y();
    }
}

// The unmasked buttons and the status strip are drawn over the patch of background they
// cover, so their corners match it and no box shows round them.
TEST(Pictures, RectangularPicturesBlendIntoTheBackgroundAtTheirCorners) {
    const QImage background = load(res::kMainBackground);
    const struct {
        const char* path;
        QPoint at;
    } cases[] = {
        {res::kMenuPageNormal, {17, 42}},   {res::kMenuPageHover, {17, 42}},
        {res::kMenuPagePressed, {17, 42}},  {res::kMenuOutputNormal, {93, 42}},
        {res::kMenuOutputHover, {93, 42}},  {res::kMenuOutputPressed, {93, 42}},
        {res::kMenuHelpNormal, {169, 42}},  {res::kMenuHelpHover, {169, 42}},
        {res::kMenuHelpPressed, {169, 42}}, {res::kQuickPrintNormal, {249, 43}},
        {res::kQuickPrintHover, {249, 43}}, {res::kQuickPrintPressed, {249, 43}},
        {res::kStatusStrip, {37, 378}},
    };
    // A tolerance of 0 demands an exact colour match at every corner, so even a one-step
    // difference in one channel fails.
    for (const auto& c : cases) expectCornersOver(background, c.path, c.at, 0);
}

// Checks both the stored palette, which must be 8-bit indexed with at most 16 entries, and the
// distinct colours actually drawn after conversion. The drawn colours must number more than two
// and at most sixteen.
TEST(Pictures, IconIsAPaletteOfAtMostSixteenColours) {
    QImageReader reader{QString(res::kIcon)};
    const QImage icon = reader.read();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.format(), QImage::Format_Indexed8);
    EXPECT_LE(icon.colorCount(), 16);
    QSet<QRgb> used;
    const QImage argb = icon.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) used.insert(argb.pixel(x, y));
    }
    EXPECT_LE(used.size(), 16);
    EXPECT_GT(used.size(), 2);
}

}  // namespace

// The quiz windows' pictures.
namespace {

// The cut colours of the quiz pictures: cyan for the four operation buttons, and magenta for the
// slide card.
constexpr QRgb kCyan = 0xFF00FFFFu;
constexpr QRgb kMagenta = 0xFFFF00FFu;

// The quiz windows' pictures. The three close states and the back button are BMPs; the rest are
// GIFs.
const Picture kQuizPictures[] = {
    {res::kLauncherBackground, 656, 492, "gif"},
    {res::kQuizBackground, 656, 492, "gif"},
    {res::kOpAddNormal, 180, 165, "gif"},
    {res::kOpAddHover, 180, 165, "gif"},
    {res::kOpSubNormal, 180, 165, "gif"},
    {res::kOpSubHover, 180, 165, "gif"},
    {res::kOpMulNormal, 180, 165, "gif"},
    {res::kOpMulHover, 180, 165, "gif"},
    {res::kOpDivNormal, 180, 165, "gif"},
    {res::kOpDivHover, 180, 165, "gif"},
    {res::kQuizCloseNormal, 30, 30, "bmp"},
    {res::kQuizCloseHover, 30, 30, "bmp"},
    {res::kQuizClosePressed, 30, 30, "bmp"},
    {res::kSlide, 306, 325, "gif"},
    {res::kNextNormal, 124, 42, "gif"},
    {res::kNextPressed, 124, 42, "gif"},
    {res::kBack, 56, 56, "bmp"},
};

TEST(QuizPictures, EachLoadsFromItsResourcePathWithItsSize) { checkLoads(kQuizPictures); }

// Worked sizes for the BMPs: a 30-pixel row is 90 bytes padded to 92, and 92 x 30 + 54 = 2814. A
// 56-pixel row is 168 bytes, already a multiple of 4, and 168 x 56 + 54 = 9462.
TEST(QuizPictures, BmpFilesHoldTwentyFourBitsPerPixel) {
    const struct {
        const char* path;
        qsizetype bytes;  // 54-byte header, then rows of 3-byte pixels padded to 4 bytes
    } cases[] = {{res::kQuizCloseNormal, 2814},
                 {res::kQuizCloseHover, 2814},
                 {res::kQuizClosePressed, 2814},
                 {res::kBack, 9462}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const QByteArray bytes = bytesOf(c.path);
        // The size check is an ASSERT, so the header reads below at offsets 28 to 31 never run on
        // a short file.
        ASSERT_EQ(bytes.size(), c.bytes);
        EXPECT_TRUE(bytes.startsWith("BM"));
        // BMP header fields are little-endian: u16 joins two bytes low byte first. For example,
        // 0x18 0x00 reads as 24.
        const auto u16 = [&bytes](int at) {
            return static_cast<quint8>(bytes[at]) | static_cast<quint8>(bytes[at + 1]) << 8;
        };
        EXPECT_EQ(u16(28), 24) << "bits per pixel";
        EXPECT_EQ(u16(30), 0) << "compression";
    }
}

// Where the picture is exactly `cut`.
std::vector<std::vector<bool>> cutMap(const QImage& image, QRgb cut) {
    // Indexed [y][x], one row per line of the picture. holes and the tests below index the map the
    // same way.
    std::vector<std::vector<bool>> map(image.height(), std::vector<bool>(image.width()));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) map[y][x] = image.pixel(x, y) == cut;
    }
    return map;
}

// Cut pixels that cannot be reached from the picture's edge through cut pixels: holes in the
// button, which would let clicks through.
int holes(const std::vector<std::vector<bool>>& cut) {
    const int h = static_cast<int>(cut.size());
    // cut[0] needs at least one row, which every loaded picture here has.
    const int w = static_cast<int>(cut[0].size());
    std::vector<std::vector<bool>> reached(h, std::vector<bool>(w));
    std::vector<QPoint> todo;
    // Seeds the fill with every border pixel. Corners get pushed twice, but the reached check
    // drops the repeat.
    for (int x = 0; x < w; ++x) todo.insert(todo.end(), {QPoint(x, 0), QPoint(x, h - 1)});
    for (int y = 0; y < h; ++y) todo.insert(todo.end(), {QPoint(0, y), QPoint(w - 1, y)});
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        // Neighbours are pushed without a bounds check, so any that fall off the picture are
        // dropped here.
        if (p.x() < 0 || p.y() < 0 || p.x() >= w || p.y() >= h) continue;
        // Only cut pixels spread the fill, so kept pixels act as walls. A cut pixel inside a
        // closed ring of kept pixels is never reached and is counted below.
        if (!cut[p.y()][p.x()] || reached[p.y()][p.x()]) continue;
        reached[p.y()][p.x()] = true;
        todo.insert(todo.end(),
                    {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)});
    }
    int count = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) count += cut[y][x] && !reached[y][x];
    }
    return count;
}

// One picture with a transparent colour, and the square about its centre that must be wholly kept.
struct CutPicture {
    const char* path;
    QRgb cut;
    QPoint centre;  // the middle of the button
    // For example, an operation button centred at (90, 82) with inner 60 covers x 30..150 and y
    // 22..142, inside its 180 x 165 picture.
    int inner;      // pixels within this distance of the centre (a square) are all button
};

const CutPicture kCutPictures[] = {
    {res::kOpAddNormal, kCyan, {90, 82}, 60},      {res::kOpAddHover, kCyan, {90, 82}, 60},
    {res::kOpSubNormal, kCyan, {90, 82}, 60},      {res::kOpSubHover, kCyan, {90, 82}, 60},
    {res::kOpMulNormal, kCyan, {90, 82}, 60},      {res::kOpMulHover, kCyan, {90, 82}, 60},
    {res::kOpDivNormal, kCyan, {90, 82}, 60},      {res::kOpDivHover, kCyan, {90, 82}, 60},
    {res::kQuizCloseNormal, kWhite, {15, 15}, 8},  {res::kQuizCloseHover, kWhite, {15, 15}, 8},
    {res::kQuizClosePressed, kWhite, {15, 15}, 8}, {res::kSlide, kMagenta, {153, 170}, 130},
};

TEST(QuizPictures, TransparentColourLiesOnlyRoundTheShape) {
    for (const CutPicture& c : kCutPictures) {
        SCOPED_TRACE(c.path);
        const QImage image = load(c.path);
        const int right = image.width() - 1;
        const int bottom = image.height() - 1;
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
            EXPECT_EQ(image.pixel(corner), c.cut) << corner.x() << "," << corner.y();
        }
        const auto cut = cutMap(image, c.cut);
        int inside = 0;
        // The map is indexed without a bounds check, so the square must fit in the picture. The
        // slide card's centre (153, 170) with inner 130 gives x 23..283 and y 40..300, inside its
        // 306 x 325 size.
        for (int y = c.centre.y() - c.inner; y <= c.centre.y() + c.inner; ++y) {
            for (int x = c.centre.x() - c.inner; x <= c.centre.x() + c.inner; ++x) {
                inside += cut[y][x];
            }
        }
        EXPECT_EQ(inside, 0) << "transparent pixels in the middle of the button";
        EXPECT_EQ(holes(cut), 0) << "transparent pixels enclosed by the button";
        // No fringe: a kept pixel beside a cut one is plainly not the transparent colour.
        int fringe = 0;
        for (int y = 0; y <= bottom; ++y) {
            for (int x = 0; x <= right; ++x) {
                if (cut[y][x]) continue;
                // The guards keep pixels on the edge from looking past it.
                const bool besideCut = (x > 0 && cut[y][x - 1]) || (x < right && cut[y][x + 1]) ||
                                       (y > 0 && cut[y - 1][x]) || (y < bottom && cut[y + 1][x]);
                // A kept pixel next to a cut one fails when its colourDistance from the cut colour
                // is under 96.
                if (besideCut && colourDistance(image.pixel(x, y), c.cut) < 96) ++fringe;
            }
        }
        EXPECT_EQ(fringe, 0);
    }
}

TEST(QuizPictures, EveryStateOfAButtonHasTheSameShape) {
    const struct {
        std::vector<const char*> states;
        QRgb cut;
    } buttons[] = {
        {{res::kOpAddNormal, res::kOpAddHover}, kCyan},
        {{res::kOpSubNormal, res::kOpSubHover}, kCyan},
        {{res::kOpMulNormal, res::kOpMulHover}, kCyan},
        {{res::kOpDivNormal, res::kOpDivHover}, kCyan},
        {{res::kQuizCloseNormal, res::kQuizCloseHover, res::kQuizClosePressed}, kWhite},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.states[0]);
        // Comparing whole maps demands the same size and the same cut pixels in every state, so
        // the states may differ only in colour inside the shape.
        const auto first = cutMap(load(b.states[0]), b.cut);
        for (std::size_t i = 1; i < b.states.size(); ++i) {
            EXPECT_TRUE(cutMap(load(b.states[i]), b.cut) == first) << b.states[i];
        }
    }
}

// Mean HSL lightness, from 0 to 1, over the kept pixels only. A picture that is wholly cut gives 0
// rather than dividing by zero.
double meanLightness(const QImage& image, QRgb cut) {
    double total = 0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == cut) continue;
            total += QColor(image.pixel(x, y)).lightnessF();
            ++count;
        }
    }
    return count > 0 ? total / count : 0;
}

TEST(QuizPictures, OperationButtonsLightUpUnderThePointer) {
    const std::pair<const char*, const char*> buttons[] = {{res::kOpAddNormal, res::kOpAddHover},
                                                           {res::kOpSubNormal, res::kOpSubHover},
                                                           {res::kOpMulNormal, res::kOpMulHover},
                                                           {res::kOpDivNormal, res::kOpDivHover}};
    for (const auto& [normal, hover] : buttons) {
        // The hover state must be more than 0.02 lighter on average than the normal state.
        EXPECT_GT(meanLightness(load(hover), kCyan), meanLightness(load(normal), kCyan) + 0.02)
            << hover;
    }
}

// The question label (240 x 56 at 223, 264 in the window) lies at (36, 235) on the card
// once it has come to rest at (187, 29): all of it on the card, none over a cut pixel.
TEST(QuizPictures, QuestionLabelStandsWhollyOnTheCard) {
    const QImage card = load(res::kSlide);
    int cut = 0;
    // The loops cover rows 235..290 and columns 36..275 of the card.
    for (int y = 235; y < 235 + 56; ++y) {
        for (int x = 36; x < 36 + 240; ++x) cut += card.pixel(x, y) == kMagenta;
    }
    EXPECT_EQ(cut, 0);
}

TEST(QuizPictures, UnmaskedButtonsBlendIntoTheQuizBackgroundAtTheirCorners) {
    const QImage background = load(res::kQuizBackground);
    const struct {
        const char* path;
        QPoint at;
    } cases[] = {
        {res::kNextNormal, {470, 389}}, {res::kNextPressed, {470, 389}}, {res::kBack, {73, 415}}};
    // Unlike the main window, these corners may differ a little from the background: a difference
    // of 4 in each channel gives 12 and still passes.
    for (const auto& c : cases) expectCornersOver(background, c.path, c.at, 12);
}

}  // namespace
