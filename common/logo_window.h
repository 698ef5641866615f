#pragma once
// What the splash window and the about box share: the logo bitmap from the
// program's directory stretched over a window that covers the screen, and the
// big logo caption with the tagline centred on the screen, each over its shadow.
#include <initializer_list>

#include "vcl/forms.h"
#include "vcl/stdctrls.h"

class TImage;

// Covers the screen and draws "Nuv.BMP" into the image. Without a readable
// bitmap the image leaves the window (image becomes null) after a message.
void CoverScreenWithLogoBitmap(TForm& form, TImage*& image);

void PaintInLogoColor(std::initializer_list<TLabel*> labels);

// Sizes the logo to half the screen's height and centres it with the tagline
// below; the shadows follow, offset down and right.
void PlaceLogoAndTagline(TLabel& logo, TLabel& logoShadow, TLabel& tagline, TLabel& taglineShadow);
