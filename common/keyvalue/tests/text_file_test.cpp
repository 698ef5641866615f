// Whole-file reads in line-buffer pieces and whole-file writes.
#include "common/keyvalue/text_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

class TextFileTest : public ::testing::Test {
protected:
    TextFileTest()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "keyvalue-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
    }
    ~TextFileTest() override { std::filesystem::remove_all(folder_); }

    std::string Write(const std::string& bytes) const
    {
        const std::string path = (folder_ / "file.txt").string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    static std::vector<std::string> Pieces(const std::string& path)
    {
        std::vector<std::string> pieces;
        EXPECT_EQ(keyvalue::ReadTextPieces(path, [&](const std::string& p) { pieces.push_back(p); }), 0);
        return pieces;
    }
    std::filesystem::path folder_;
};

TEST_F(TextFileTest, ALineOf400CharactersReadsAsTwoPieces)
{
    const std::string line(400, 'a');
    const auto pieces = Pieces(Write(line + "\nnext\n"));
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0], std::string(299, 'a'));
    EXPECT_EQ(pieces[1], std::string(101, 'a') + "\n");
    EXPECT_EQ(pieces[2], "next\n");
}

TEST_F(TextFileTest, CrLfReadsAsOneLineBreakAndALoneCrStays)
{
    EXPECT_EQ(Pieces(Write("a\r\nb\rc\r\n\r\nlast")), (std::vector<std::string>{"a\n", "b\rc\n", "\n", "last"}));
}

TEST_F(TextFileTest, ACrLfCountsAsOneCharacterOfThePiece)
{
    const auto pieces = Pieces(Write(std::string(298, 'a') + "\r\n"));
    EXPECT_EQ(pieces, std::vector<std::string>{std::string(298, 'a') + "\n"});
}

TEST_F(TextFileTest, AMissingFileReadsAsNothing)
{
    bool called = false;
    EXPECT_FALSE(keyvalue::ReadTextPieces((folder_ / "missing").string(), [&](const std::string&) { called = true; }));
    EXPECT_FALSE(called);
}

TEST_F(TextFileTest, AWriteReplacesTheWholeFileWithTheBytesGiven)
{
    const std::string path = Write("old content that is longer\n");
    EXPECT_EQ(keyvalue::WriteTextFile(path, "a=b\n\n"), 0);
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "a=b\n\n");
}

TEST_F(TextFileTest, AFileThatCannotBeCreatedWritesNothing)
{
    EXPECT_FALSE(keyvalue::WriteTextFile((folder_ / "no-folder" / "file.txt").string(), "a=b\n"));
}

}  // namespace
