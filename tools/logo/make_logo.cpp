// Draws the logo picture "Nuv.BMP": the letters "Nv" in the logo yellow on a teal
// field, 100 x 100 pixels, written as a plain Windows 24-bit bitmap.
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
constexpr Colour kLetters{246, 209, 40};
constexpr Colour kShadow{0, 0, 0};

struct Stroke {
    double x1, y1, x2, y2;
};

// The letters as thick strokes, in pixel coordinates with y growing downwards.
constexpr std::array<Stroke, 5> kStrokes{{
    {18, 25, 18, 75},  // N: left stem
    {18, 25, 46, 75},  // N: diagonal
    {46, 25, 46, 75},  // N: right stem
    {58, 45, 70, 75},  // v: left arm
    {70, 75, 82, 45},  // v: right arm
}};
constexpr double kHalfWidth = 4.5;
constexpr double kShadowOffset = 2.0;

double DistanceToStroke(double x, double y, const Stroke& s) {
    const double dx = s.x2 - s.x1;
    const double dy = s.y2 - s.y1;
    double t = ((x - s.x1) * dx + (y - s.y1) * dy) / (dx * dx + dy * dy);
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return std::hypot(x - (s.x1 + t * dx), y - (s.y1 + t * dy));
}

bool OnLetters(double x, double y) {
    for (const Stroke& stroke : kStrokes) {
        if (DistanceToStroke(x, y, stroke) <= kHalfWidth) {
            return true;
        }
    }
    return false;
}

Colour PixelAt(int x, int y) {
    if (OnLetters(x, y)) {
        return kLetters;
    }
    return OnLetters(x - kShadowOffset, y - kShadowOffset) ? kShadow : kField;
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
