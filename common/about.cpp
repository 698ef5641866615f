/*
 * Shows the about box. The constructor lists the form's image, labels and handlers, then loads the
 * form from its resource. FormCreate spreads the logo, colors the labels and sizes the font. Any
 * character key ends the modal show, and ShowAboutBox owns the form only for that show.
 */
#include "common/about.h"

#include <memory>

#include "common/logo_color.h"
#include "common/logo_window.h"
#include "vcl/pictures.h"

TFormAbout* FormAbout = nullptr;

namespace {

// The form's font grows with the screen: 10 points at 640 pixels wide, 14 at 1024.
int FontPointsForWidth(int width)
{
    // Integer division truncates: 800 pixels gives (8000 - 6400) / 960 = 1, so 11 points.
    return (width * 10 - 6400) / 960 + 10;
}

}  // namespace

TFormAbout::TFormAbout(TComponent* Owner) : TForm(Owner)
{
    Fields(VCL_FIELD(imAboutNuvQuib),
           VCL_FIELD(laAboutQuibShadow),
           VCL_FIELD(laAboutQuib),
           VCL_FIELD(laAboutTitleShadow),
           VCL_FIELD(laAboutTitle));
#ifdef ABOUT_BETA_LABELS
    Fields(VCL_FIELD(laAboutBetaShadow),
           VCL_FIELD(laAboutBeta));
#endif
    Fields(VCL_FIELD(laAboutCopyShadow),
           VCL_FIELD(laAboutCopy),
           VCL_FIELD(laAboutInfoShadow),
           VCL_FIELD(laAboutInfo),
           VCL_FIELD(laAboutNuvShadow),
           VCL_FIELD(laAboutNuv));
    Handlers(VCL_HANDLER(FormCreate),
             VCL_HANDLER(FormKeyPress));
    LoadFromResource("TFORMABOUT");
}

void TFormAbout::FormCreate(TObject*)
{
    CoverScreenWithLogoBitmap(*this, imAboutNuvQuib);
    Font().SetColor(LogoColor);
    Font().SetSize(FontPointsForWidth(Width()));
#ifdef ABOUT_BETA_LABELS
    // Only the front labels take the logo color; the shadow labels keep the color they were loaded
    // with.
    PaintInLogoColor({laAboutQuib, laAboutBeta, laAboutCopy, laAboutTitle, laAboutNuv, laAboutInfo});
#else
    PaintInLogoColor({laAboutQuib, laAboutCopy, laAboutTitle, laAboutNuv, laAboutInfo});
#endif
    PlaceLogoAndTagline(*laAboutNuv, *laAboutNuvShadow, *laAboutInfo, *laAboutInfoShadow);
}

// A modal window closes by taking a modal result.
void TFormAbout::FormKeyPress(TObject*, char&)
{
    SetModalResult(mrCancel);
}

void ShowAboutBox()
{
    Application->CreateForm(FormAbout);
    // The form is destroyed when the function returns, and FormAbout is cleared so that it does
    // not point at the destroyed form.
    const std::unique_ptr<TFormAbout> about(FormAbout);
    FormAbout->ShowModal();
    FormAbout = nullptr;
}
