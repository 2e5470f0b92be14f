// Pictures of the finished quiz windows, put together from the picture files the way the
// program shows them, with every button state beside them. For looking, not for shipping.
#pragma once

#include <QDir>
#include <QString>

namespace assets {

bool writeQuizPreview(const QDir& pictures, const QString& outPath);

}  // namespace assets
