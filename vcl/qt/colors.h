#pragma once
// Colours: plain 0x00BBGGRR values and the system colours, which follow the
// application's palette.
#include <QColor>

#include "vcl/graphics.h"

namespace vclqt {

QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);

}  // namespace vclqt
