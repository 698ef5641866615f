// Draws the logo picture "Nuv.BMP": an abstract mark in the logo yellow on a teal
// field, a disc ringed by eight dots, each with a dark shadow, 100 x 100 pixels,
// written as a plain Windows 24-bit bitmap. The windows that show the picture lay
// the product's letters over it, so the picture holds no letters of its own.
//   make_logo <output file>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>

namespace {

constexpr int kSize = 100;

struct Colour {
    std::uint8_t red, green, blue;
};

constexpr Colour kField{0, 128, 128};
constexpr Colour kMark{246, 209, 40};
constexpr Colour kShadow{0, 0, 0};

struct Disc {
    double x, y, radius;
};

// The mark in pixel coordinates, y growing downwards: the centre disc, then the
// dots at every eighth of a turn around it.
constexpr std::array<Disc, 9> kDiscs{{
    {50, 50, 14},
    {82, 50, 6},
    {72.6, 72.6, 6},
    {50, 82, 6},
    {27.4, 72.6, 6},
    {18, 50, 6},
    {27.4, 27.4, 6},
    {50, 18, 6},
    {72.6, 27.4, 6},
}};
constexpr double kShadowOffset = 2.0;

bool OnMark(double x, double y) {
    for (const Disc& disc : kDiscs) {
        if (std::hypot(x - disc.x, y - disc.y) < disc.radius) {
            return true;
        }
    }
    return false;
}

Colour PixelAt(int x, int y) {
    if (OnMark(x, y)) {
        return kMark;
    }
    return OnMark(x - kShadowOffset, y - kShadowOffset) ? kShadow : kField;
}

void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
    }
}

std::string Bitmap() {
    constexpr std::uint32_t rowBytes = (kSize * 3 + 3) / 4 * 4;
    constexpr std::uint32_t pixelBytes = rowBytes * kSize;
    constexpr std::uint32_t headerBytes = 14 + 40;
    std::string out = "BM";
    PutLittleEndian(out, headerBytes + pixelBytes, 4);
    PutLittleEndian(out, 0, 4);
    PutLittleEndian(out, headerBytes, 4);
    PutLittleEndian(out, 40, 4);  // BITMAPINFOHEADER
    PutLittleEndian(out, kSize, 4);
    PutLittleEndian(out, kSize, 4);  // positive height: rows stored bottom-up
    PutLittleEndian(out, 1, 2);
    PutLittleEndian(out, 24, 2);
    PutLittleEndian(out, 0, 4);  // no compression
    PutLittleEndian(out, pixelBytes, 4);
    PutLittleEndian(out, 3780, 4);  // 96 pixels per inch
    PutLittleEndian(out, 3780, 4);
    PutLittleEndian(out, 0, 4);
    PutLittleEndian(out, 0, 4);
    for (int row = kSize - 1; row >= 0; --row) {
        for (int x = 0; x < kSize; ++x) {
            const Colour c = PixelAt(x, row);
            out += {static_cast<char>(c.blue), static_cast<char>(c.green), static_cast<char>(c.red)};
        }
        out.append(rowBytes - kSize * 3, '\0');
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: make_logo <output file>\n";
        return 2;
    }
    const std::string bitmap = Bitmap();
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(bitmap.data(), static_cast<std::streamsize>(bitmap.size()));
    return out ? 0 : 1;
}
