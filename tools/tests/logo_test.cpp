// The logo picture that the first run unpacks from the archive "BitMap". The
// windows that show it lay the product's letters over it, so it holds none itself.
#include <cstdint>
#include <set>
#include <tuple>

#include "tools/tests/archiver_fixture.h"

namespace {

constexpr int kSide = 100;
constexpr std::size_t kHeaderBytes = 54;

using Rgb = std::tuple<int, int, int>;

const Rgb kField{0, 128, 128};
const Rgb kLogoYellow{246, 209, 40};
const Rgb kShadow{0, 0, 0};

std::uint32_t LittleEndian(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) {
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes.at(at + i))) << (8 * i);
    }
    return value;
}

class LogoPicture : public ArchiverTest {
protected:
    void SetUp() override {
        ArchiverTest::SetUp();
        std::filesystem::copy_file(LOGO_ARCHIVE, Path("BitMap"));
        ASSERT_EQ(Jar({"e", Path("BitMap").string()}).code, 0);
        bitmap_ = ReadFile("Nuv.BMP");
    }
    // x from the left, y from the top; the rows are stored bottom-up.
    Rgb Pixel(int x, int y) const {
        constexpr std::size_t rowBytes = (kSide * 3 + 3) / 4 * 4;
        const std::size_t at = kHeaderBytes + rowBytes * static_cast<std::size_t>(kSide - 1 - y) +
                               3 * static_cast<std::size_t>(x);
        const auto byte = [&](std::size_t offset) {
            return static_cast<int>(static_cast<unsigned char>(bitmap_.at(at + offset)));
        };
        return {byte(2), byte(1), byte(0)};
    }
    std::string bitmap_;
};

TEST_F(LogoPicture, IsAReadable24BitBitmapOfAHundredByAHundred) {
    ASSERT_GE(bitmap_.size(), kHeaderBytes);
    EXPECT_EQ(bitmap_.substr(0, 2), "BM");
    EXPECT_EQ(LittleEndian(bitmap_, 2, 4), bitmap_.size());
    const std::uint32_t width = LittleEndian(bitmap_, 18, 4);
    const std::uint32_t height = LittleEndian(bitmap_, 22, 4);
    EXPECT_EQ(width, 100u);
    EXPECT_EQ(height, 100u);
    EXPECT_EQ(LittleEndian(bitmap_, 28, 2), 24u);
    EXPECT_EQ(bitmap_.size(), kHeaderBytes + (width * 3 + 3) / 4 * 4 * height);
}

// Lettering never reads the same mirrored along the diagonal; the mark does.
TEST_F(LogoPicture, IsAMarkInTheLogoColoursThatNoLetteringCouldBe) {
    ASSERT_EQ(bitmap_.size(), kHeaderBytes + (kSide * 3 + 3) / 4 * 4 * kSide);
    std::set<Rgb> colours;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            colours.insert(Pixel(x, y));
            ASSERT_EQ(Pixel(x, y), Pixel(y, x)) << "at " << x << ", " << y;
        }
    }
    EXPECT_EQ(colours, (std::set<Rgb>{kField, kLogoYellow, kShadow}));
}

}  // namespace
