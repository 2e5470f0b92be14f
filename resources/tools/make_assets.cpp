// make_assets OUTDIR: draws the main window's pictures and writes them to OUTDIR as PNG files
// with at most 256 colours each (the GIF sources) plus icon.png (16 colours, final).
// make_assets preview PICTURES OUT.png: puts the finished pictures together the way the
// main window shows them, to look at.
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
    } menus[] = {{"menu_page", kPageMenuButton, "题型选择", kOrange},
                 {"menu_output", kOutputMenuButton, "生成算式", kGreen},
                 {"menu_help", kHelpMenuButton, "使用帮助", kPurple}};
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
    return ok;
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
    std::fprintf(stderr, "usage: make_assets OUTDIR | make_assets preview PICTURES OUT.png\n");
    return 2;
}
