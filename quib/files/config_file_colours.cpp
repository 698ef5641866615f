// The console colours JAR32 knows, by number, with the names its configuration
// file's legend gives them.
#include "quib/files/config_file_colours.h"

#include <algorithm>
#include <array>

#include "vcl/sysutils_strings.h"

namespace {

// The names of the legend, by number.
constexpr std::array<const char*, 16> kColourNames{{
    "BLACK", "BLUE", "GREEN", "CYAN", "RED", "MAGENTA", "BROWN", "WHITE",
    "GREY", "LIGHT BLUE", "LIGHT GREEN", "LIGHT CYAN", "LIGHT RED", "LIGHT MAGENTA", "YELLOW", "LIGHT WHITE",
}};

constexpr int kBlue = 1;
constexpr int kGreen = 2;
constexpr int kRed = 4;
constexpr int kBright = 8;
constexpr int kWhiteNumber = 7;
constexpr TColor kWhite = 0xC0C0C0;
constexpr TColor kGrey = 0x808080;

// 0 for a dim part, 1 for a half one, 2 for a full one.
int Level(TColor colour, int shift)
{
    return ((colour >> shift) & 0xFF) / 127;
}

}  // namespace

// Any number is read from its bits 0 to 3, so 23 is dim white (0x808080) and 24
// black; only 7 and 8 themselves are the light grey and the grey of the console.
TColor NumberToColour(int Number)
{
    if (Number == kWhiteNumber) return kWhite;
    if (Number == kBright) return kGrey;
    const TColor level = (Number & kBright) ? 0xFF : 0x80;
    const auto part = [&](int bit) { return (Number & bit) ? level : 0; };
    return part(kBlue) << 16 | part(kGreen) << 8 | part(kRed);
}

int ColourToNumber(TColor Colour)
{
    // Grey is the one half-level colour that stands for bright black.
    if (Colour == kGrey) return kBright;
    const int blue = Level(Colour, 16);
    const int green = Level(Colour, 8);
    const int red = Level(Colour, 0);
    const bool bright = std::max({blue, green, red}) == 2;
    return (bright ? kBright : 0) + 4 * std::min(red, 1) + 2 * std::min(green, 1) + std::min(blue, 1);
}

std::string ColourLegend()
{
    std::string text;
    for (int k = 0; k < kBright; ++k)
        text += Format("; %-8s(%d)    %-14s(%d)\n", kColourNames[k], k, kColourNames[k + kBright],
                       k + kBright);
    return text;
}
