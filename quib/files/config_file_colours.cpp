// The console colours JAR32 knows, by number, with the names its configuration
// file's legend gives them.
#include "quib/files/config_file_colours.h"

#include <algorithm>
#include <array>

#include "vcl/sysutils_strings.h"

namespace {

struct ConsoleColour {
    const char* name;
    TColor colour;
};

constexpr std::array<ConsoleColour, 16> kConsoleColours{{
    {"BLACK", 0x000000},
    {"BLUE", 0x800000},
    {"GREEN", 0x008000},
    {"CYAN", 0x808000},
    {"RED", 0x000080},
    {"MAGENTA", 0x800080},
    {"BROWN", 0x008080},
    {"WHITE", 0xC0C0C0},
    {"GREY", 0x808080},
    {"LIGHT BLUE", 0xFF0000},
    {"LIGHT GREEN", 0x00FF00},
    {"LIGHT CYAN", 0xFFFF00},
    {"LIGHT RED", 0x0000FF},
    {"LIGHT MAGENTA", 0xFF00FF},
    {"YELLOW", 0x00FFFF},
    {"LIGHT WHITE", 0xFFFFFF},
}};

constexpr int kBright = 8;
constexpr TColor kGrey = 0x808080;

// 0 for a dim part, 1 for a half one, 2 for a full one.
int Level(TColor colour, int shift)
{
    return ((colour >> shift) & 0xFF) / 127;
}

}  // namespace

TColor NumberToColour(int Number)
{
    return kConsoleColours[Number & 15].colour;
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
        text += Format("; %-8s(%d)    %-14s(%d)\n", kConsoleColours[k].name, k, kConsoleColours[k + kBright].name,
                       k + kBright);
    return text;
}
