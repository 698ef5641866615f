/*
 * Shows the shared logo window as a splash, holds it for a fixed pause and then destroys it.
 */
#include "common/splash.h"

#include <memory>

#include "common/logo_window.h"
#include "platform/files.h"
#include "vcl/pictures.h"

TFormSplash* FormSplash = nullptr;

namespace {

constexpr int kSplashMilliseconds = 3000;

}  // namespace

TFormSplash::TFormSplash(TComponent* Owner) : TForm(Owner)
{
    Fields(VCL_FIELD(imSplashNuv),
           VCL_FIELD(laSplashNuv),
           VCL_FIELD(laSplashNuvShadow),
           VCL_FIELD(laSplashInfo),
           VCL_FIELD(laSplashInfoShadow));
    Handlers(VCL_HANDLER(FormCreate));
    LoadFromResource("TFORMSPLASH");
}

void TFormSplash::FormCreate(TObject*)
{
    CoverScreenWithLogoBitmap(*this, imSplashNuv);
    PaintInLogoColor({laSplashNuv, laSplashInfo});
    PlaceLogoAndTagline(*laSplashNuv, *laSplashNuvShadow, *laSplashInfo, *laSplashInfoShadow);
}

void ShowSplash()
{
    Application->CreateForm(FormSplash);
    // The unique_ptr destroys the form when ShowSplash leaves, even if the sleep throws.
    const std::unique_ptr<TFormSplash> splash(FormSplash);
    FormSplash->ShowForm();
    FormSplash->BringToFront();
    FormSplash->Repaint();
    platform::Sleep(kSplashMilliseconds);
    // Clears the global so no code reaches the form after it is destroyed.
    FormSplash = nullptr;
}
