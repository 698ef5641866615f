// Form fonts map to installed families; colours to RGB and the palette.
#include <QApplication>
#include <QFontInfo>
#include <QPalette>
#include <gtest/gtest.h>

#include "vcl/qt/colors.h"
#include "vcl/qt/fonts.h"
#include "vcl/testing/case_names.h"

namespace {

// Height defaults to -11; a negative height is the character height in pixels, as the test with
// -23 checks.
TFont FontNamed(const std::string& name, int height = -11)
{
    TFont font;
    font.SetName(name);
    font.SetHeight(height);
    return font;
}

QString FamilyOf(const QFont& font)
{
    // QFontInfo reports the family actually matched on this machine, so two requested names
    // compare equal when they resolve to the same installed face.
    return QFontInfo(font).family();
}

TEST(FontsTest, FormFamiliesMapToTheInstalledFaces)
{
    const QString sans = FamilyOf(QFont("Sans Serif"));
    const QString serif = FamilyOf(QFont("Serif"));
    // Without distinct sans and serif faces installed, the checks below could pass whatever the
    // mapping did.
    ASSERT_NE(sans, serif);
    EXPECT_EQ(FamilyOf(vclqt::ToQFont(FontNamed("Arial"))), sans);
    EXPECT_EQ(FamilyOf(vclqt::ToQFont(FontNamed("Times New Roman"))), serif);
    // Only the style hint is checked here, not the family that was matched.
    EXPECT_EQ(vclqt::ToQFont(FontNamed("MS Sans Serif")).styleHint(), QFont::SansSerif);
}

// Texts of the forms, in the width the forms were laid out for: the about boxes'
// names and title.
struct DesignWidthCase {
    // Labels the case in test output, through PrintTo.
    const char* name;
    std::string face;
    int height;
    TFontStyles style;
    std::string text;
    // The width in pixels the text took in the form it comes from.
    int designWidth;
};

void PrintTo(const DesignWidthCase& c, std::ostream* os) { testing_support::PrintName(c.name, os); }

class DesignWidthTest : public testing::TestWithParam<DesignWidthCase> {};

TEST_P(DesignWidthTest, ATextTakesAboutTheWidthItWasLaidOutFor)
{
    const DesignWidthCase& c = GetParam();
    TFont font = FontNamed(c.face, c.height);
    font.SetStyle(c.style);
    const int width = vclqt::MeasureText(font, c.text).cx;
    // The tolerance is 6% with integer division: 191 gives 11, so widths from 180 to 202 pass; 379
    // gives 22.
    EXPECT_NEAR(width, c.designWidth, c.designWidth * 6 / 100);
}

INSTANTIATE_TEST_SUITE_P(
    Faces, DesignWidthTest,
    testing::Values(
        DesignWidthCase{"ConvertNameInTimes", "Times New Roman", -40, {fsBold, fsItalic}, "Convert 1.0", 191},
        DesignWidthCase{"QuibNameInTimes", "Times New Roman", -41, {fsBold, fsItalic}, "Quib 1.4", 135},
        DesignWidthCase{"QuibTitleInArial", "Arial", -19, {}, "A powerful graphical shell for the Jar Archiver", 379},
        DesignWidthCase{"ConvertTitleInArial", "Arial", -18, {}, "A powerful graphical shell for the Jar Archiver",
                        362}),
    ::testing::PrintToStringParamName());

TEST(FontsTest, ANegativeHeightIsTheCharacterHeightInPixels)
{
    EXPECT_EQ(vclqt::ToQFont(FontNamed("Arial", -23)).pixelSize(), 23);
    // A positive height must give a smaller pixel size than the same height given as negative.
    EXPECT_LT(vclqt::ToQFont(FontNamed("Arial", 23)).pixelSize(), 23);
}

TEST(FontsTest, StylesCarryOver)
{
    TFont font = FontNamed("Arial");
    font.SetStyle({fsBold, fsItalic});
    const QFont q = vclqt::ToQFont(font);
    EXPECT_TRUE(q.bold());
    EXPECT_TRUE(q.italic());
    EXPECT_FALSE(q.underline());
}

TEST(FontsTest, TheSymbolFontShowsLatinLettersAsGreek)
{
    // In the Symbol font, Latin letters become Greek while digits and spaces pass through; any
    // other face keeps the text as it is.
    EXPECT_EQ(vclqt::DisplayText(FontNamed("Symbol"), "Nv"), QString::fromUtf8("Νϖ"));
    EXPECT_EQ(vclqt::DisplayText(FontNamed("Symbol"), "abgpqw b3"), QString::fromUtf8("αβγπθω β3"));
    EXPECT_EQ(vclqt::DisplayText(FontNamed("Symbol"), "ABGPQW"), QString::fromUtf8("ΑΒΓΠΘΩ"));
    EXPECT_EQ(vclqt::DisplayText(FontNamed("Arial"), "Nv"), "Nv");
}

TEST(FontsTest, TheMeasurerMeasuresTheShownText)
{
    const TSize latin = vclqt::MeasureText(FontNamed("Serif", -32), "Nv");
    const TSize greek = vclqt::MeasureText(FontNamed("Symbol", -32), "Nv");
    EXPECT_GT(latin.cx, 0);
    // The widths differ only if the measurer measures the Greek text that the Symbol font shows,
    // not the Latin input.
    EXPECT_NE(latin.cx, greek.cx);
}

TEST(ColorsTest, PlainColoursAreBlueGreenRed)
{
    // clRed must come out as 255,0,0 even though the colour value holds blue, green, red; the
    // FromQColor round trip checks the reverse direction.
    EXPECT_EQ(vclqt::ToQColor(clRed), QColor(255, 0, 0));
    EXPECT_EQ(vclqt::ToQColor(clNavy), QColor(0, 0, 128));
    EXPECT_EQ(vclqt::ToQColor(RGB(1, 2, 3)), QColor(1, 2, 3));
    EXPECT_EQ(vclqt::FromQColor(QColor(1, 2, 3)), RGB(1, 2, 3));
}

TEST(ColorsTest, SystemColoursComeFromThePalette)
{
    const QPalette palette = QApplication::palette();
    // System colours resolve through the application palette at the time of the call.
    EXPECT_EQ(vclqt::ToQColor(clBtnFace), palette.color(QPalette::Window));
    EXPECT_EQ(vclqt::ToQColor(clWindow), palette.color(QPalette::Base));
    EXPECT_EQ(vclqt::ToQColor(clWindowText), palette.color(QPalette::Text));
}

}  // namespace
