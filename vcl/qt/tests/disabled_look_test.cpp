// A disabled control's text is greyed whatever font colour the control has, in
// every control family, in a grey that stays legible on a silver face.
#include <QImage>
#include <QTest>
#include <algorithm>

#include "qt_form_fixture.h"

namespace {

// Pixels of a strong red, the font colour the test gives the control.
int RedPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 160 && c.green() < 90 && c.blue() < 90) ++count;
        }
    return count;
}

QImage Picture(const TControl& control)
{
    QCoreApplication::processEvents();
    return vclqt::WidgetOf(control)->grab().toImage();
}

class DisabledLookTest : public QtFormTest, public testing::WithParamInterface<const char*> {};

TEST_P(DisabledLookTest, GreysTheTextInPlaceOfTheFontColour)
{
    auto* control = dynamic_cast<TControl*>(form->FindComponent(GetParam()));
    ASSERT_NE(control, nullptr);
    control->Font().SetColor(clRed);
    EXPECT_GT(RedPixels(Picture(*control)), 0);
    control->SetEnabled(false);
    EXPECT_EQ(RedPixels(Picture(*control)), 0);
    control->SetEnabled(true);
    EXPECT_GT(RedPixels(Picture(*control)), 0);
}

// The darkest grey of the pixels the text changes: the picture of the control
// with a caption against the one without, which may be smaller.
int DarkestTextGrey(TControl& control)
{
    control.SetText("Mmm 1");
    const QImage with = Picture(control);
    control.SetText("");
    const QImage without = Picture(control);
    int darkest = 255;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (!without.valid(x, y) || with.pixel(x, y) != without.pixel(x, y)) darkest = std::min(darkest, qGray(with.pixel(x, y)));
    return darkest;
}

class DisabledOnSilverTest : public DisabledLookTest {};

// Grey on silver, as the platform draws a disabled text: a grey clearly darker
// than the face, and lighter than the enabled text.
TEST_P(DisabledOnSilverTest, TheGreyTextStandsOutFromTheFace)
{
    auto* control = dynamic_cast<TControl*>(form->FindComponent(GetParam()));
    ASSERT_NE(control, nullptr);
    control->SetColor(clSilver);
    control->SetEnabled(false);
    const int grey = DarkestTextGrey(*control);
    EXPECT_LE(grey, qGray(192, 192, 192) - 48);
    control->SetEnabled(true);
    EXPECT_LT(DarkestTextGrey(*control), grey);
}

INSTANTIATE_TEST_SUITE_P(Families, DisabledOnSilverTest,
                         testing::Values("cbVerbose", "raOne", "laName", "edName", "grChoice"),
                         [](const auto& info) { return std::string(info.param); });

INSTANTIATE_TEST_SUITE_P(Families, DisabledLookTest,
                         testing::Values("cbVerbose", "raOne", "btOk", "buRun", "laName", "edName", "grChoice",
                                         "paTop"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
