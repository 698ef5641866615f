/*
 * Tests picture loading and the notifications that image and shape controls send to their peers.
 * BitmapFile builds bitmap files in memory, the PictureFiles fixture writes them into a temporary
 * folder for each test, and TBitmap or TPicture reads them back. Special files such as FIFOs must
 * fail to open without the reader blocking. A CountingPeer records each notification in a map that
 * the test owns, so a test can clear the map and compare exact counts after one action.
 */
#include "vcl/pictures.h"
#include "platform/tests/special_files.h"
#include "vcl/testing/counting_peer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Writes the value low byte first. For example, 0x0102 over 2 bytes becomes 0x02 then 0x01.
void PutNumber(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A Windows bitmap file with an information header. Rows are given from the top;
// each value is a palette index, a 5-5-5 word, or 0xRRGGBB for 24 and 32 bits.
std::string BitmapFile(int bits, bool bottomUp, const std::vector<std::uint32_t>& palette,
                       const std::vector<std::vector<std::uint32_t>>& rows, std::uint32_t compression = 0)
{
    const int width = static_cast<int>(rows.front().size());
    const int height = static_cast<int>(rows.size());
    // Rounds each row up to whole 32-bit words. Three 24-bit pixels make 72 bits, which gives
    // (72+31)/32 = 3 words, or 12 bytes with 3 bytes of padding. Nine 1-bit pixels need 4 bytes.
    const std::size_t stride = (static_cast<std::size_t>(width * bits) + 31) / 32 * 4;
    // The pixel data starts after the 14-byte file header, the 40-byte information header and 4
    // bytes for each palette entry.
    const std::uint32_t offset = 14 + 40 + static_cast<std::uint32_t>(palette.size()) * 4;
    std::string file = "BM";
    PutNumber(file, offset + static_cast<std::uint32_t>(stride * rows.size()), 4);
    PutNumber(file, 0, 4);
    PutNumber(file, offset, 4);
    PutNumber(file, 40, 4);
    PutNumber(file, static_cast<std::uint32_t>(width), 4);
    // A negative height marks rows stored top first.
    PutNumber(file, static_cast<std::uint32_t>(bottomUp ? height : -height), 4);
    PutNumber(file, 1, 2);
    PutNumber(file, static_cast<std::uint32_t>(bits), 2);
    PutNumber(file, compression, 4);
    // Of the five remaining header fields, only the fourth, the number of colours used, is
    // non-zero; it holds the palette size.
    for (int i = 0; i < 5; ++i) PutNumber(file, i == 3 ? static_cast<std::uint32_t>(palette.size()) : 0, 4);
    for (std::uint32_t rgb : palette) PutNumber(file, rgb, 4);
    for (int r = 0; r < height; ++r) {
        // For a bottom-up file, the last given row is written first.
        const auto& row = rows[static_cast<std::size_t>(bottomUp ? height - 1 - r : r)];
        std::string bytes(stride, '\0');
        for (int x = 0; x < width; ++x) {
            const std::uint32_t v = row[static_cast<std::size_t>(x)];
            const std::size_t bit = static_cast<std::size_t>(x * bits);
            // Sub-byte pixels fill each byte from the high bit down. At 4 bits, x = 1 lands at bit
            // 4 with a shift of 8-4-4 = 0, which is the low nibble. At 1 bit, x = 8 becomes the
            // top bit of the second byte.
            if (bits < 8) bytes[bit / 8] = static_cast<char>(bytes[bit / 8] | (v << (8 - bits - bit % 8)));
            else for (int b = 0; b < std::min(bits, 24) / 8; ++b) bytes[bit / 8 + static_cast<std::size_t>(b)] = static_cast<char>(v >> (8 * b));
        }
        file += bytes;
    }
    return file;
}

class PictureFiles : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "pictures-XXXXXX").string();
        // mkdtemp replaces the X characters in place to create a unique folder. If it fails, the
        // ASSERT stops the test before the body runs.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string Write(const std::string& name, const std::string& content) const
    {
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before its path is returned.
        std::ofstream(folder / name, std::ios::binary) << content;
        return (folder / name).string();
    }
    fs::path folder;
};

// Every case rewrites picture.bmp and loads it into a fresh TBitmap. The 16-bit words set all five
// red bits or all five blue bits. In the 8-bit case, index 1 selects the palette's 0xFF0000, which
// is red.
TEST_F(PictureFiles, ReadsEveryUncompressedDepthFromEitherEnd)
{
    const TColor red = RGB(255, 0, 0), green = RGB(0, 255, 0), blue = RGB(0, 0, 255), white = RGB(255, 255, 255);
    const struct {
        const char* what;
        std::string file;
        std::vector<std::vector<TColor>> pixels;
    } cases[] = {
        {"24 bits, padded rows", BitmapFile(24, true, {}, {{0xFF0000, 0x00FF00, 0x0000FF}, {0xFFFFFF, 0, 0xFF0000}}),
         {{red, green, blue}, {white, clBlack, red}}},
        {"24 bits from the top", BitmapFile(24, false, {}, {{0xFF0000}, {0x0000FF}}), {{red}, {blue}}},
        {"32 bits", BitmapFile(32, true, {}, {{0x00FF00, 0xFFFFFF}}), {{green, white}}},
        {"16 bits", BitmapFile(16, true, {}, {{0x7C00, 0x001F}}), {{red, blue}}},
        {"8 bits", BitmapFile(8, true, {0x0000FF, 0xFF0000}, {{1, 0}, {0, 0}}), {{red, blue}, {blue, blue}}},
        {"4 bits", BitmapFile(4, false, {0, 0x00FF00, 0xFFFFFF}, {{2, 1, 0}}), {{white, green, clBlack}}},
        {"1 bit across a byte", BitmapFile(1, true, {0, 0xFFFFFF}, {{1, 0, 0, 0, 0, 0, 0, 0, 1}}),
         {{white, clBlack, clBlack, clBlack, clBlack, clBlack, clBlack, clBlack, white}}},
    };
    for (const auto& c : cases) {
        TBitmap bitmap;
        bitmap.LoadFromFile(Write("picture.bmp", c.file));
        ASSERT_EQ(bitmap.Height(), static_cast<int>(c.pixels.size())) << c.what;
        ASSERT_EQ(bitmap.Width(), static_cast<int>(c.pixels[0].size())) << c.what;
        for (int y = 0; y < bitmap.Height(); ++y)
            for (int x = 0; x < bitmap.Width(); ++x)
                EXPECT_EQ(bitmap.Pixel(x, y), c.pixels[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)])
                    << c.what << " at " << x << "," << y;
    }
}

// Every refusal must be an EInvalidGraphic with the same message. This covers a 2-bit depth, a
// non-zero compression field, truncated data, and an index of 3 into a one-entry palette.
TEST_F(PictureFiles, RefusesWhatIsNoUncompressedBitmap)
{
    const std::string good = BitmapFile(24, true, {}, {{0xFF0000, 0x00FF00}, {0, 0}});
    const struct {
        const char* what;
        std::string file;
    } cases[] = {
        {"empty", ""},
        {"not BM", "XY" + good.substr(2)},
        {"cut short", good.substr(0, good.size() - 1)},
        {"compressed", BitmapFile(8, true, {0}, {{0}}, 1)},
        {"index beyond the palette", BitmapFile(8, true, {0}, {{3}})},
        {"2 bits", BitmapFile(2, true, {0, 0, 0, 0}, {{0}})},
    };
    for (const auto& c : cases) {
        TBitmap bitmap;
        try {
            bitmap.LoadFromFile(Write("bad.bmp", c.file));
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const EInvalidGraphic& e) {
            EXPECT_EQ(e.Message(), "Bitmap image is not valid") << c.what;
        }
    }
}

// The extension is matched regardless of case, so .BMP loads. A load refused for its extension or
// for a missing file leaves the loaded picture in place, so Width stays 1.
TEST_F(PictureFiles, APictureChoosesItsReaderByTheExtension)
{
    const std::string bitmap = BitmapFile(24, true, {}, {{0xFF0000}});
    TPicture picture;
    picture.LoadFromFile(Write("Nuv.BMP", bitmap));
    ASSERT_NE(picture.Graphic(), nullptr);
    EXPECT_EQ(picture.Width(), 1);
    try {
        picture.LoadFromFile(Write("Nuv.png", bitmap));
        ADD_FAILURE() << "loaded a .png";
    } catch (const EInvalidGraphic& e) {
        EXPECT_EQ(e.Message(), "Unknown picture file extension (.png)");
    }
    EXPECT_THROW(picture.LoadFromFile((folder / "missing.bmp").string()), EInOutError);
    EXPECT_EQ(picture.Width(), 1);
}

// A reader that waited for a FIFO's writer would get a whole bitmap from it.
TEST_F(PictureFiles, AnythingButARegularFileCannotBeOpenedAndIsNeverWaitedFor)
{
    // Each special kind is created at its own .bmp path, and a writer offers a valid bitmap there.
    // The load must still throw EInOutError and leave the picture with no graphic.
    for (const special_files::SpecialKind& kind : special_files::kSpecialKinds) {
        const fs::path path = folder / (std::string(kind.name) + ".bmp");
        kind.make(path);
        const special_files::FifoWriterStandIn writer(path, BitmapFile(24, true, {}, {{0xFF0000}}));
        TPicture picture;
        EXPECT_THROW(picture.LoadFromFile(path.string()), EInOutError) << kind.name;
        EXPECT_EQ(picture.Graphic(), nullptr) << kind.name;
    }
}

// The 4x3 control gets a 4x3 picture. Stretching the 2x1 source into an 8x2 rect makes each source
// pixel 4 wide and 2 high, so red covers x 0 to 3 on rows 0 and 1, and blue falls outside the
// control. Row 2 keeps its white start. The counts are cleared after the canvas is created, so
// exactly one Picture notification is expected for the draw.
TEST(Image, TheCanvasIsABitmapOfTheControlsSizeThatDrawsStretched)
{
    TImage image(nullptr);
    image.SetBounds(0, 0, 4, 3);
    std::map<Prop, int> counts;
    image.SetPeer(std::make_unique<CountingPeer>(counts));
    TBitmap source(2, 1);
    source.SetPixel(0, 0, clRed);
    source.SetPixel(1, 0, clBlue);
    TCanvas* canvas = image.Canvas();
    EXPECT_EQ(image.Picture().Width(), 4);
    EXPECT_EQ(image.Picture().Height(), 3);
    counts.clear();
    canvas->StretchDraw(TRect{0, 0, 8, 2}, source);
    EXPECT_EQ(counts, (std::map<Prop, int>{{Prop::Picture, 1}}));
    const TColor rows[3][4] = {{clRed, clRed, clRed, clRed}, {clRed, clRed, clRed, clRed}, {clWhite, clWhite, clWhite, clWhite}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(canvas->Pixels(x, y), rows[y][x]) << x << "," << y;
}

// Each colour change reaches the peer as a Shape notification, giving two in total.
TEST(Shape, BrushAndPenChangesReachThePeer)
{
    TShape shape(nullptr);
    std::map<Prop, int> counts;
    shape.SetPeer(std::make_unique<CountingPeer>(counts));
    shape.Brush().SetColor(clTeal);
    shape.Pen().SetColor(clYellow);
    EXPECT_EQ(counts, (std::map<Prop, int>{{Prop::Shape, 2}}));
}

}  // namespace
