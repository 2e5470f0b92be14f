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

namespace {

constexpr QRgb kGreen = 0xFF00FF00u;
constexpr QRgb kWhite = 0xFFFFFFFFu;

QImage load(const char* path) {
    QImageReader reader{QString(path)};
    QImage image = reader.read();
    EXPECT_FALSE(image.isNull()) << path << ": " << reader.errorString().toStdString();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QByteArray bytesOf(const char* path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return file.readAll();
}

struct Picture {
    const char* path;
    int width;
    int height;
    const char* format;
};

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
};

TEST(Pictures, EachLoadsFromItsResourcePathWithItsSize) {
    for (const Picture& p : kPictures) {
        SCOPED_TRACE(p.path);
        ASSERT_TRUE(QFile::exists(p.path));
        QImageReader reader{QString(p.path)};
        EXPECT_EQ(reader.format(), QByteArray(p.format));
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(image.width(), p.width);
        EXPECT_EQ(image.height(), p.height);
    }
}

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
            const int distance = std::abs(qRed(c)) + std::abs(qGreen(c) - 255) + std::abs(qBlue(c));
            if (distance < 192) ++nearGreen;
        }
    }
    EXPECT_EQ(nearGreen, 0);
}

TEST(Pictures, ShapeKeepsEveryUnitOfTheWindowWhole) {
    const QImage shape = load(res::kMainShape);
    const QRect units[] = {
        {120, 5, 136, 16},   {281, 2, 21, 21},   {305, 2, 21, 21},  {17, 42, 74, 22},
        {93, 42, 74, 22},    {169, 42, 74, 22},  {249, 43, 22, 22}, {43, 76, 286, 16},
        {17, 103, 336, 272}, {37, 378, 306, 15},
    };
    for (const QRect& unit : units) {
        int cut = 0;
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
                if (dx * dx + dy * dy <= 8 * 8 && image.pixel(x, y) == kWhite) ++holes;
            }
        }
        EXPECT_EQ(holes, 0);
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const QImage image = load(c.path);
        const int right = image.width() - 1;
        const int bottom = image.height() - 1;
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
            EXPECT_EQ(image.pixel(corner), background.pixel(c.at + corner))
                << corner.x() << "," << corner.y();
        }
    }
}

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
