#pragma once
// The text colour of the logo and tagline labels of the splash and about windows.
// Each program's main unit defines it.
#include "vcl/graphics.h"

extern const TColor LogoColor;
