// A disabled control's text is greyed the way the desktop greys it, whatever font
// colour the control has, in every control family.
#include <QImage>
#include <QTest>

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

INSTANTIATE_TEST_SUITE_P(Families, DisabledLookTest,
                         testing::Values("cbVerbose", "raOne", "btOk", "buRun", "laName", "edName", "grChoice",
                                         "paTop"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
