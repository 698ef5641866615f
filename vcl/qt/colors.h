#pragma once
// Colours: plain 0x00BBGGRR values and the system colours, which follow the
// application's palette.
#include <QApplication>
#include <QColor>

#include "vcl/graphics.h"

namespace vclqt {

QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);

// Disabled text in the Windows grey, which stays legible on the silver that
// disabled edits wear; the desktop's own grey is hardly darker than silver.
void UsePlatformDisabledText(QApplication& app);

}  // namespace vclqt
