#pragma once
// Fonts: the form fonts map to installed families, and text in the Symbol font
// shows the Greek letters that font draws for Latin ones.
#include <QFont>
#include <QString>
#include <string>

#include "vcl/graphics.h"

namespace vclqt {

QFont ToQFont(const TFont& font);
// The text as the font shows it.
QString DisplayText(const TFont& font, const std::string& text);
// The text measurer the model lays out with.
TSize MeasureText(const TFont& font, const std::string& text);

}  // namespace vclqt
