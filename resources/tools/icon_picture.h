// The program's icon: a bold yellow star with a blue plus sign.
#pragma once

#include <QImage>

namespace assets {

// 32 x 32 with a transparent surround, before its colours are reduced to 16.
QImage paintIcon();

}  // namespace assets
