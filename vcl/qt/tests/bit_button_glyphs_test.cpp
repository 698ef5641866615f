// Every kind of bitmap button but the custom one shows a glyph, each its own.
#include <QPushButton>
#include <map>

#include "qt_form_fixture.h"
#include "vcl/testing/case_names.h"

namespace {

struct KindCase {
    const char* name;
    TBitBtnKind kind;
};

// Gives each parameterised case its readable name in the test output.
void PrintTo(const KindCase& c, std::ostream* os) { testing_support::PrintName(c.name, os); }

// The glyph as a string of its pixels, empty when there is none.
QByteArray GlyphPixels(const QPushButton& button)
{
    // Fixing the format to ARGB32 at 16 pixels gives every glyph four bytes per pixel and the same
    // length, so two glyphs compare byte for byte.
    const QImage image = button.icon().pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) return {};
    return QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
}

bool HasOpaquePixels(const QByteArray& pixels)
{
    // Reads every fourth byte from offset 3, which is each pixel's alpha in ARGB32 on a
    // little-endian host. An alpha above 128 counts as opaque.
    for (qsizetype i = 3; i < pixels.size(); i += 4)
        if (static_cast<unsigned char>(pixels[i]) > 128) return true;
    return false;
}

const KindCase kKinds[] = {{"OK", bkOK},     {"Cancel", bkCancel}, {"Help", bkHelp},   {"Yes", bkYes},
                           {"No", bkNo},     {"Close", bkClose},   {"Abort", bkAbort}, {"Retry", bkRetry},
                           {"Ignore", bkIgnore}, {"All", bkAll}};

class BitButtonGlyphTest : public QtFormTest, public testing::WithParamInterface<KindCase> {};

TEST_P(BitButtonGlyphTest, ShowsAGlyphOfItsOwn)
{
    auto* button = WidgetOf<QPushButton>(form->btOk);
    // The same button takes every kind in turn. All glyphs therefore come from one widget at one
    // size and format.
    std::map<std::string, QByteArray> others;
    for (const KindCase& k : kKinds) {
        form->btOk->SetKind(k.kind);
        others[k.name] = GlyphPixels(*button);
    }
    form->btOk->SetKind(GetParam().kind);
    const QByteArray mine = GlyphPixels(*button);
    // The kind under test must draw something visible.
    EXPECT_TRUE(HasOpaquePixels(mine));
    // The glyph must differ from those of all nine other kinds. Across the ten runs, every pair of
    // kinds is checked.
    for (const auto& [name, pixels] : others) {
        if (name != GetParam().name) {
            EXPECT_NE(pixels, mine) << "the same glyph as " << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, BitButtonGlyphTest, testing::ValuesIn(kKinds),
                         ::testing::PrintToStringParamName());

TEST_F(QtFormTest, ACustomBitButtonHasNoGlyphOfAKind)
{
    form->btOk->SetKind(bkCustom);
    EXPECT_TRUE(WidgetOf<QPushButton>(form->btOk)->icon().isNull());
}

}  // namespace
