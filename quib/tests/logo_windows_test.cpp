// The splash window and the about box lay themselves out on the screen.
#include "common/about.h"
#include "common/logo_color.h"
#include "common/splash.h"
#include "quib/tests/quib_fixture.h"
#include "vcl/pictures.h"

namespace {

// The fixture fixes the screen at 1024 x 768 before each form is created. It then deletes and
// nulls both global windows, so each test starts without them.
class LogoWindows : public QuibEnvironment {
protected:
    LogoWindows() { Screen->SetSize(1024, 768); }
    ~LogoWindows() override
    {
        delete FormAbout;
        FormAbout = nullptr;
        delete FormSplash;
        FormSplash = nullptr;
    }
};

// The logo is centred with room for the tagline below it; the shadows follow.
void ExpectLogoLayout(const TLabel& logo, const TLabel& logoShadow, const TLabel& tagline,
                      const TLabel& taglineShadow)
{
    EXPECT_EQ(logo.Font().Height(), 384);
    EXPECT_EQ(logoShadow.Font().Height(), 384);
    EXPECT_EQ(logo.Height(), TextExtent(logo.Font(), logo.Caption()).cy);
    EXPECT_EQ(logo.Left(), (1024 - logo.Width()) / 2);
    // The vertical room reserved is 11/8 of the logo height: a logo 400 high takes 550, giving Top
    // = (768 - 550) / 2 = 109.
    EXPECT_EQ(logo.Top(), (768 - logo.Height() * 11 / 8) / 2);
    EXPECT_EQ(logoShadow.Left(), logo.Left() + 10);
    EXPECT_EQ(logoShadow.Top(), logo.Top() + 10);
    EXPECT_EQ(tagline.Left(), (1024 - tagline.Width()) / 2);
    // The tagline sits 10 pixels below the logo's bottom edge, inside the room that line reserves.
    EXPECT_EQ(tagline.Top(), logo.Top() + logo.Height() + 10);
    EXPECT_EQ(taglineShadow.Left(), tagline.Left() + 2);
    EXPECT_EQ(taglineShadow.Top(), tagline.Top() + 2);
    EXPECT_EQ(logo.Font().Color(), LogoColor);
    EXPECT_EQ(tagline.Font().Color(), LogoColor);
    // Only the shadow's colour must differ from LogoColor; its exact value is not checked.
    EXPECT_NE(logoShadow.Font().Color(), LogoColor);
}

TEST_F(LogoWindows, SplashCoversTheScreenWithTheLogoCentred)
{
    // The splash window fills the whole screen, and its picture control exists.
    Application->CreateForm(FormSplash);
    EXPECT_EQ(FormSplash->Left(), 0);
    EXPECT_EQ(FormSplash->Top(), 0);
    EXPECT_EQ(FormSplash->Width(), 1024);
    EXPECT_EQ(FormSplash->Height(), 768);
    EXPECT_NE(FormSplash->imSplashNuv, nullptr);
    ExpectLogoLayout(*FormSplash->laSplashNuv, *FormSplash->laSplashNuvShadow, *FormSplash->laSplashInfo,
                     *FormSplash->laSplashInfoShadow);
}

TEST_F(LogoWindows, AboutBoxFontGrowsWithTheScreenWidth)
{
    Application->CreateForm(FormAbout);
    // At the 1024 screen width the form font is size 14, and every label shares LogoColor.
    EXPECT_EQ(FormAbout->Font().Size(), 14);
    EXPECT_EQ(FormAbout->Font().Color(), LogoColor);
    for (TLabel* label : {FormAbout->laAboutQuib, FormAbout->laAboutTitle, FormAbout->laAboutCopy})
        EXPECT_EQ(label->Font().Color(), LogoColor) << label->Name();
    EXPECT_EQ(FormAbout->laAboutQuibShadow->Left(), 9);
    ExpectLogoLayout(*FormAbout->laAboutNuv, *FormAbout->laAboutNuvShadow, *FormAbout->laAboutInfo,
                     *FormAbout->laAboutInfoShadow);
}

TEST_F(LogoWindows, MissingBitmapIsReportedAndTheWindowGoesOnWithoutIt)
{
    // Removing the bitmap produces one stop box whose text carries the full path. The picture
    // stays null, while the window keeps its full width and its 384 logo font.
    std::filesystem::remove(ProgramDirectory() / "Nuv.BMP");
    const std::string path = ProgramDirectory().string() + "/Nuv.BMP";
    Script->AnswerBox(IDOK, "Cannot find");
    Application->CreateForm(FormAbout);
    ASSERT_EQ(Script->Boxes().size(), 1u);
    EXPECT_EQ(Script->Boxes()[0].text, "Cannot find " + path);
    EXPECT_EQ(Script->Boxes()[0].caption, "Error Loading Bitmap");
    EXPECT_EQ(Script->Boxes()[0].flags, MB_OK | MB_ICONSTOP);
    EXPECT_EQ(FormAbout->imAboutNuvQuib, nullptr);
    EXPECT_EQ(FormAbout->Width(), 1024);
    EXPECT_EQ(FormAbout->laAboutNuv->Font().Height(), 384);
}

}  // namespace
