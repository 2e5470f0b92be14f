// make_assets OUTDIR: draws the program's pictures and writes them to OUTDIR as PNG files
// with at most 256 colours each (the GIF sources), icon.png (16 colours, final) and the
// quiz windows' 24-bit BMP files (final).
// make_assets preview PICTURES OUT.png: puts the finished pictures together the way the
// main window shows them, to look at; make_assets quiz-preview PICTURES OUT.png does the same
// for the two quiz windows.
//
// Everything is drawn with QPainter from fixed numbers: no randomness, no dates, so the same
// Qt and fonts give the same files.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>
#include <functional>

#include "button_pictures.h"
#include "drawing.h"
#include "icon_picture.h"
#include "layout.h"
#include "palette.h"
#include "preview.h"
#include "quiz_pictures.h"
#include "quiz_preview.h"
#include "window_pictures.h"

namespace {

using namespace assets;

bool save(const QImage& image, const QDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "make_assets: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%-28s %3d x %3d, %3d colours\n", qPrintable(name), image.width(), image.height(),
                colourCount(image));
    return true;
}

// A picture with a transparent colour, reduced to its GIF colours and checked: the colour
// exactly outside the shape, never inside it.
bool saveCut(const QImage& picture, const QPainterPath& shape, QRgb cut, const QDir& dir,
             const QString& name) {
    const QImage reduced = toPalette(picture, 256);
    if (const int wrong = cutMismatches(reduced, shape, cut); wrong != 0) {
        std::fprintf(stderr, "make_assets: %s: %d pixels break the cut\n", qPrintable(name), wrong);
        return false;
    }
    return save(reduced, dir, name);
}

// A 24-bit BMP, as Qt writes a 32-bit picture.
bool saveBmp(const QImage& picture, const QDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    if (!picture.convertToFormat(QImage::Format_RGB32).save(path, "BMP")) {
        std::fprintf(stderr, "make_assets: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%-28s %3d x %3d, 24-bit BMP\n", qPrintable(name), picture.width(),
                picture.height());
    return true;
}

bool makeQuizPictures(const QDir& dir) {
    const QImage launcher = paintLauncherBackground();
    const QImage quiz = paintQuizBackground();
    bool ok = save(toPalette(launcher, 256), dir, "launcher_background.png");
    ok = save(toPalette(quiz, 256), dir, "quiz_background.png") && ok;

    const std::pair<Sign, const char*> operations[] = {
        {Sign::Plus, "add"}, {Sign::Minus, "sub"}, {Sign::Times, "mul"}, {Sign::Divide, "div"}};
    for (const auto& [sign, name] : operations) {
        for (const bool hover : {false, true}) {
            ok = saveCut(paintOperationButton(launcher, sign, hover), operationShape(),
                         opaque(geom::kOperationButtonCut), dir,
                         QString("op_%1_%2.png").arg(name, hover ? "hover" : "normal")) &&
                 ok;
        }
    }
    ok = saveCut(paintQuestionCard(), cardShape(), opaque(geom::kSlideCut), dir, "slide.png") && ok;
    ok = save(toPalette(paintNextButton(quiz, false), 256), dir, "next_normal.png") && ok;
    ok = save(toPalette(paintNextButton(quiz, true), 256), dir, "next_pressed.png") && ok;

    // The close buttons stand on both windows: their rim blends into the colour between the
    // two backgrounds there.
    const QColor a = launcher.pixelColor(rect(geom::kLauncherClose).center());
    const QColor b = quiz.pixelColor(rect(geom::kQuizClose).center());
    const QColor behind((a.red() + b.red()) / 2, (a.green() + b.green()) / 2,
                        (a.blue() + b.blue()) / 2);
    const std::pair<CloseState, const char*> closes[] = {{CloseState::Normal, "normal"},
                                                         {CloseState::Hover, "hover"},
                                                         {CloseState::Pressed, "pressed"}};
    for (const auto& [state, suffix] : closes) {
        const QImage picture = paintCloseButton(state, behind);
        if (cutMismatches(picture, closeShape(), opaque(geom::kQuizCloseCut)) != 0) {
            std::fprintf(stderr, "make_assets: the %s close button breaks its cut\n", suffix);
            ok = false;
        }
        ok = saveBmp(picture, dir, QString("close_%1.bmp").arg(suffix)) && ok;
    }
    ok = saveBmp(paintBackButton(quiz), dir, "back.bmp") && ok;
    return ok;
}

bool makeAll(const QDir& dir) {
    const QImage background = paintBackground();
    bool ok = save(toPalette(background, 256), dir, "main_background.png");
    ok = save(paintShape(), dir, "main_shape.png") && ok;
    ok = save(toPalette(paintStatusStrip(background), 256), dir, "status_strip.png") && ok;

    const struct {
        RoundButton kind;
        const char* name;
    } rounds[] = {{RoundButton::Minimise, "minimise"}, {RoundButton::Close, "close"}};
    for (const auto& r : rounds) {
        for (auto [state, suffix] :
             {std::pair{ButtonState::Normal, "normal"}, std::pair{ButtonState::Hover, "hover"}}) {
            const QImage picture = toPalette(paintRoundButton(background, r.kind, state), 256);
            // Exact white is cut from these buttons: none may be left inside the circle.
            if (whitePixelsInside(picture, 9.0) != 0) {
                std::fprintf(stderr, "make_assets: white inside the %s button\n", r.name);
                ok = false;
            }
            ok = save(picture, dir, QString("%1_%2.png").arg(r.name, suffix)) && ok;
        }
    }

    const struct {
        const char* name;
        QRect where;
        QString caption;
        QColor colour;
    } menus[] = {{"menu_page", rect(geom::kPageMenuButton), "题型选择", kOrange},
                 {"menu_output", rect(geom::kOutputMenuButton), "生成算式", kGreen},
                 {"menu_help", rect(geom::kHelpMenuButton), "使用帮助", kPurple}};
    const std::pair<ButtonState, const char*> states[] = {{ButtonState::Normal, "normal"},
                                                          {ButtonState::Hover, "hover"},
                                                          {ButtonState::Pressed, "pressed"}};
    for (const auto& m : menus) {
        for (const auto& [state, suffix] : states) {
            const QImage picture = paintMenuButton(background, m.where, m.caption, m.colour, state);
            ok = save(toPalette(picture, 256), dir, QString("%1_%2.png").arg(m.name, suffix)) && ok;
        }
    }
    for (const auto& [state, suffix] : states) {
        ok = save(toPalette(paintQuickPrintButton(background, state), 256), dir,
                  QString("quick_print_%1.png").arg(suffix)) &&
             ok;
    }
    ok = save(toPalette(paintIcon(), 16), dir, "icon.png") && ok;
    return makeQuizPictures(dir) && ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 2) {
        QDir dir(args[1]);
        if (!dir.mkpath(".")) return 1;
        return makeAll(dir) ? 0 : 1;
    }
    if (args.size() == 4 && args[1] == "preview") {
        return assets::writePreview(QDir(args[2]), args[3]) ? 0 : 1;
    }
    if (args.size() == 4 && args[1] == "quiz-preview") {
        return assets::writeQuizPreview(QDir(args[2]), args[3]) ? 0 : 1;
    }
    std::fprintf(stderr,
                 "usage: make_assets OUTDIR | make_assets preview PICTURES OUT.png\n"
                 "       make_assets quiz-preview PICTURES OUT.png\n");
    return 2;
}
