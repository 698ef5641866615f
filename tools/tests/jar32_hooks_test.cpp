// The test hooks and the first-run unpacking of the logo.
#include <cstdint>

#include "tools/tests/archiver_fixture.h"

namespace {

std::uint32_t LittleEndian(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) {
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes.at(at + i))) << (8 * i);
    }
    return value;
}

TEST_F(ArchiverTest, LogHookRecordsTheWordsAndTheConfigurationVariable) {
    const std::string log = Path("starts.log").string();

    Jar({"l", "my data.J", "tab\there"}, {{"JAR32_STANDIN_LOG", log}});
    Jar({"lt", "data.J", "Quib.DMP"}, {{"JAR32_STANDIN_LOG", log}, {"JAR_CFG_FILE", "/p/Quib.QCF"}});

    const std::string jar = ToolPath("JAR32.EXE");
    EXPECT_EQ(ReadFile("starts.log"), "-\t" + jar + "\tl\tmy data.J\ttab\\there\n" + "=/p/Quib.QCF\t" + jar +
                                          "\tlt\tdata.J\tQuib.DMP\n");
}

TEST_F(ArchiverTest, ExitHookEndsWithTheCodeAndDoesNothing) {
    WriteFile("a.txt", "alpha");

    const ToolRun run = Jar({"a", "data.J", "a.txt"},
                            {{"JAR32_STANDIN_EXIT", "11"}, {"JAR32_STANDIN_LOG", Path("starts.log").string()}});

    EXPECT_EQ(run.code, 11);
    EXPECT_FALSE(Exists("data.J"));
    EXPECT_FALSE(ReadFile("starts.log").empty());
}

TEST_F(ArchiverTest, ExtractingTheLogoArchiveWritesAReadableBitmap) {
    std::filesystem::copy_file(LOGO_ARCHIVE, Path("BitMap"));

    ASSERT_EQ(Jar({"e", Path("BitMap").string()}).code, 0);

    const std::string bitmap = ReadFile("Nuv.BMP");
    ASSERT_GE(bitmap.size(), 54u);
    EXPECT_EQ(bitmap.substr(0, 2), "BM");
    EXPECT_EQ(LittleEndian(bitmap, 2, 4), bitmap.size());
    const std::uint32_t width = LittleEndian(bitmap, 18, 4);
    const std::uint32_t height = LittleEndian(bitmap, 22, 4);
    EXPECT_EQ(width, 100u);
    EXPECT_EQ(height, 100u);
    EXPECT_EQ(LittleEndian(bitmap, 28, 2), 24u);
    EXPECT_EQ(bitmap.size(), 54u + (width * 3 + 3) / 4 * 4 * height);
}

}  // namespace
