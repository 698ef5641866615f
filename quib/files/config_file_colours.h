#pragma once
// JAR32's console colours 0 to 15 (bit 0 blue, bit 1 green, bit 2 red, bit 3
// bright): numbers in the configuration file, colours of the edits that show them.
#include <string>

#include "vcl/graphics.h"

TColor NumberToColour(int Number);
// Any colour, system colours included, taken from its low three bytes.
int ColourToNumber(TColor Colour);

// The comment lines that name the sixteen numbers, two to a line.
std::string ColourLegend();
