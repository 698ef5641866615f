/*
 * Builds the screen-filling logo window that the splash and about windows share.
 * CoverScreenWithLogoBitmap sizes the form to the screen and stretches the program directory's
 * bitmap over the image. PaintInLogoColor gives the chosen labels the program's logo colour.
 * PlaceLogoAndTagline centres the logo and tagline and puts each shadow beside its label.
 */
#include "common/logo_window.h"

#include "common/logo_color.h"
#include "vcl/pictures.h"
#include "vcl/sysutils_strings.h"

namespace {

// The logo shadow sits 10 pixels right of and below the logo. The tagline's shadow is offset by
// only 2 pixels.
constexpr int kLogoShadowOffset = 10;
constexpr int kTaglineShadowOffset = 2;
constexpr int kTaglineGap = 10;

}  // namespace

void CoverScreenWithLogoBitmap(TForm& form, TImage*& image)
{
    const AnsiString path = ExtractFilePath(Application->ExeName()) + "Nuv.BMP";
    TPicture picture;
    bool loaded = true;
    try {
        picture.LoadFromFile(path);
    } catch (const Exception&) {
        loaded = false;
        // After a failed load the image is destroyed and the caller's pointer set to null, so the
        // draw below is skipped.
        delete image;
        image = nullptr;
        Application->MessageBox("Cannot find " + path, "Error Loading Bitmap", MB_OK | MB_ICONSTOP);
    }
    // The form takes the screen's size before the draw, so the stretch rectangle covers the whole
    // screen.
    form.SetBounds(0, 0, Screen->Width(), Screen->Height());
    form.Repaint();
    if (loaded) image->Canvas()->StretchDraw(TRect{0, 0, form.Width(), form.Height()}, *picture.Graphic());
}

void PaintInLogoColor(std::initializer_list<TLabel*> labels)
{
    for (TLabel* label : labels) label->Font().SetColor(LogoColor);
}

void PlaceLogoAndTagline(TLabel& logo, TLabel& logoShadow, TLabel& tagline, TLabel& taglineShadow)
{
    logo.Font().SetHeight(Screen->Height() / 2);
    logoShadow.Font().SetHeight(logo.Font().Height());
    const int logoLeft = (Screen->Width() - logo.Width()) / 2;
    // Centres a block 11/8 of the logo's height, leaving room below for the tagline: a 400-pixel
    // logo on a 1080-pixel screen gives a top of (1080 - 550) / 2 = 265.
    const int logoTop = (Screen->Height() - logo.Height() * 11 / 8) / 2;
    logo.SetLeft(logoLeft);
    logo.SetTop(logoTop);
    logoShadow.SetLeft(logoLeft + kLogoShadowOffset);
    logoShadow.SetTop(logoTop + kLogoShadowOffset);
    const int taglineLeft = (Screen->Width() - tagline.Width()) / 2;
    const int taglineTop = logoTop + logo.Height() + kTaglineGap;
    tagline.SetLeft(taglineLeft);
    tagline.SetTop(taglineTop);
    taglineShadow.SetLeft(taglineLeft + kTaglineShadowOffset);
    taglineShadow.SetTop(taglineTop + kTaglineShadowOffset);
}
