/*
 * Puts together a PNG preview from the GIF pictures in a directory. composeWindow draws the
 * buttons, texts and tab control onto the window background. It then paints the desktop colour
 * wherever the shape picture holds the cut colour, so the window's outline shows. writePreview
 * places that window on a desktop-coloured canvas and lays out every button state and the icon in
 * a column to its right.
 */
#include "preview.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "button_pictures.h"
#include "drawing.h"
#include "layout.h"

namespace assets {

namespace {

QFont songti(int pixels) {
    QFont font("AR PL UMing CN");
    font.setPixelSize(pixels);
    return font;
}

// Draws six tabs, each 40 pixels wide. The one at index 4 is 2 pixels taller, starts 2 pixels
// higher and is filled with the page grey, so it reads as the selected tab.
void paintTabControl(QPainter& p) {
    const QColor pageGrey = QColor::fromRgb(opaque(geom::kPageGrey));
    const QStringList captions{"加减", "乘除", "竖式", "钟面", "关于", "帮助"};
    const QRect area = rect(geom::kTabControl);
    p.setFont(songti(12));
    for (int i = 0; i < captions.size(); ++i) {
        const QRect tab(area.x() + i * 40, area.y() + (i == 4 ? 0 : 2), 40, i == 4 ? 22 : 20);
        p.setPen(QColor(0xA0, 0xA0, 0xA0));
        p.setBrush(i == 4 ? pageGrey : QColor(0xDA, 0xDA, 0xDA));
        p.drawRect(tab.adjusted(0, 0, -1, 0));
        p.setPen(Qt::black);
        p.drawText(tab, Qt::AlignCenter, captions[i]);
    }
    // The pane starts 21 pixels down, so its top border meets the bottom edge of the tabs.
    const QRect pane(area.x(), area.y() + 21, area.width(), area.height() - 21);
    p.setPen(QColor(0xA0, 0xA0, 0xA0));
    p.setBrush(pageGrey);
    p.drawRect(pane.adjusted(0, 0, -1, -1));
    p.setPen(pageGrey);
    // Repaints the pane's top border in page grey within the selected tab's span, which starts at
    // x + 160. This makes that tab open into the pane.
    p.drawLine(area.x() + 161, area.y() + 21, area.x() + 198, area.y() + 21);
}

QImage composeWindow(const QDir& dir, const QColor& desktop) {
    QImage window = load(dir, "main_background.gif");
    {
        // The painter lives inside this block so it has finished before the per-pixel masking
        // below writes into the same image.
        QPainter p(&window);
        // The two round buttons pass through cut with kRoundButtonCut; the rectangular buttons are
        // drawn as loaded.
        p.drawImage(rect(geom::kMinimiseButton).topLeft(),
                    cut(load(dir, "minimise_normal.gif"), kRoundButtonCut));
        p.drawImage(rect(geom::kCloseButton).topLeft(),
                    cut(load(dir, "close_normal.gif"), kRoundButtonCut));
        p.drawImage(rect(geom::kPageMenuButton).topLeft(), load(dir, "menu_page_normal.gif"));
        p.drawImage(rect(geom::kOutputMenuButton).topLeft(), load(dir, "menu_output_normal.gif"));
        p.drawImage(rect(geom::kHelpMenuButton).topLeft(), load(dir, "menu_help_normal.gif"));
        p.drawImage(rect(geom::kQuickPrintButton).topLeft(), load(dir, "quick_print_normal.gif"));
        p.drawImage(rect(geom::kStatusStrip).topLeft(), load(dir, "status_strip.gif"));

        p.setPen(Qt::black);
        p.setFont(songti(19));
        p.drawText(rect(geom::kWindowTitle).adjusted(0, -2, 0, 2), Qt::AlignCenter, "童算星V3.0");
        p.setPen(Qt::white);
        p.setFont(songti(14));
        p.drawText(rect(geom::kPageTitle), Qt::AlignLeft | Qt::AlignVCenter,
                   "题型设置（总数：30题）");
        paintTabControl(p);
        p.setPen(QColor(0, 0, 0xFF));
        p.setFont(songti(12));
        // The clip keeps the status text inside the strip.
        p.setClipRect(rect(geom::kStatusStrip));
        p.drawText(rect(geom::kStatusStrip).adjusted(60, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   "童算星V3.0  祝小朋友天天进步！");
    }
    const QImage shape = load(dir, "main_shape.gif");
    for (int y = 0; y < window.height(); ++y) {
        for (int x = 0; x < window.width(); ++x) {
            // Both sides are compared with alpha forced to 255. The mask is read at the window's
            // own coordinates.
            if ((shape.pixel(x, y) | 0xFF000000u) == opaque(geom::kMainShapeCut)) {
                window.setPixel(x, y, desktop.rgb());
            }
        }
    }
    return window;
}

}  // namespace

bool writePreview(const QDir& dir, const QString& outPath) {
    const QColor desktop(0x55, 0x63, 0x70);
    // The +48 gives a 24-pixel margin on each side of the window, matching the drawImage offset.
    // The extra 300 columns hold the state sheet that starts at x0.
    QImage canvas(373 + 48 + 300, 404 + 48, QImage::Format_ARGB32);
    canvas.fill(desktop);
    QPainter p(&canvas);
    p.drawImage(24, 24, composeWindow(dir, desktop));

    // Every state, on the background patch each button covers.
    const QImage background = load(dir, "main_background.gif");
    int x0 = 373 + 48;
    int y = 24;
    for (const char* name : {"menu_page", "menu_output", "menu_help"}) {
        int x = x0;
        for (const char* state : {"normal", "hover", "pressed"}) {
            // Each row holds one menu button in normal, hover and pressed order, with columns 80
            // pixels apart and rows 30 pixels apart.
            p.drawImage(x, y, load(dir, QString("%1_%2.gif").arg(name, state)));
            x += 80;
        }
        y += 30;
    }
    int x = x0;
    for (const char* state : {"normal", "hover", "pressed"}) {
        p.drawImage(x, y, load(dir, QString("quick_print_%1.gif").arg(state)));
        x += 30;
    }
    y += 30;
    x = x0;
    for (const char* name : {"minimise_normal", "minimise_hover", "close_normal", "close_hover"}) {
        const QImage picture = load(dir, QString("%1.gif").arg(name));
        // Each round state is shown twice. The upper copy is cut and drawn over the background
        // patch under the minimise button, as the window shows it. The lower copy, 26 pixels down,
        // is drawn raw so its cut colour is visible.
        p.drawImage(x, y, background.copy(rect(geom::kMinimiseButton)));
        p.drawImage(x, y, cut(picture, kRoundButtonCut));
        p.drawImage(x, y + 26, picture);
        x += 30;
    }
    y += 60;
    const QImage icon = load(dir, "icon.png");
    // The icon appears at its own size over the page grey, then scaled to 128 by 128.
    p.fillRect(x0, y, 32, 32, QColor::fromRgb(opaque(geom::kPageGrey)));
    p.drawImage(x0, y, icon);
    p.drawImage(QRect(x0 + 40, y, 128, 128), icon);
    // The painter is ended before saving so the canvas holds the finished drawing.
    p.end();
    if (!canvas.save(outPath, "PNG")) {
        // A failed save is reported on stderr and returns false.
        std::fprintf(stderr, "preview: cannot write %s\n", qPrintable(outPath));
        return false;
    }
    return true;
}

}  // namespace assets
