// A picture of the finished main window, put together from the GIF files the way the
// program shows them, with every button state beside it. For looking, not for shipping.
#pragma once

#include <QDir>
#include <QString>

namespace assets {

bool writePreview(const QDir& pictures, const QString& outPath);

}  // namespace assets
