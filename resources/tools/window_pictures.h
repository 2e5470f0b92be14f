// The main window's own pictures: its background, its shape and the status strip.
#pragma once

#include <QImage>

namespace assets {

// 373 x 404: the sky with stars, a cloud behind the title, a shelf for the menu buttons, a
// blue band for the page title, a light card round the tab control, and the rounded outline.
QImage paintBackground();

// 373 x 404, two colours: #00FF00 outside the window, dark blue inside.
QImage paintShape();

// 306 x 15: a pale cream strip with round ends, drawn over the background it sits on.
QImage paintStatusStrip(const QImage& background);

}  // namespace assets
