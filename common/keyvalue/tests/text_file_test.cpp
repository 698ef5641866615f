// Whole-file reads in line-buffer pieces, and whole-file writes that never
// destroy the file they replace.
#include "common/keyvalue/text_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "common/keyvalue/tests/failing_folders.h"
#include "platform/tests/special_files.h"

namespace {

// Each test gets a fresh folder of its own in the temp directory, removed with everything in it
// when the test ends.
class TextFileTest : public ::testing::Test {
protected:
    TextFileTest()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "keyvalue-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so it takes the string's own writable buffer.
        folder_ = mkdtemp(pattern.data());
    }
    ~TextFileTest() override { std::filesystem::remove_all(folder_); }

    std::string Write(const std::string& bytes) const { return Place(folder_ / "file.txt", bytes); }
    static std::string Place(const std::filesystem::path& path, const std::string& bytes)
    {
        // Binary, so the bytes land as given, with CR LF pairs untouched.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    static std::string Text(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The names of a folder's entries, used to check that a write leaves no other file behind.
    static std::set<std::string> Names(const std::filesystem::path& folder)
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }
    static std::filesystem::perms Mode(const std::filesystem::path& path)
    {
        return std::filesystem::status(path).permissions();
    }
    static std::vector<std::string> Pieces(const std::string& path)
    {
        std::vector<std::string> pieces;
        // Every read here expects 0, the result of a clean close.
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
    // kMaxPiece is 299, so the first piece holds 299 characters and the next piece holds the other
    // 101 and the line break.
    EXPECT_EQ(pieces[0], std::string(299, 'a'));
    EXPECT_EQ(pieces[1], std::string(101, 'a') + "\n");
    EXPECT_EQ(pieces[2], "next\n");
}

TEST_F(TextFileTest, CrLfReadsAsOneLineBreakAndALoneCrStays)
{
    // 'a\r\n' reads as 'a\n' and the CR inside 'b\rc' stays. An empty CR LF line reads as '\n',
    // and 'last', without a break, is a piece of its own.
    EXPECT_EQ(Pieces(Write("a\r\nb\rc\r\n\r\nlast")), (std::vector<std::string>{"a\n", "b\rc\n", "\n", "last"}));
}

TEST_F(TextFileTest, ACrLfCountsAsOneCharacterOfThePiece)
{
    // 298 characters and a CR LF read as 299, one full piece, not two.
    const auto pieces = Pieces(Write(std::string(298, 'a') + "\r\n"));
    EXPECT_EQ(pieces, std::vector<std::string>{std::string(298, 'a') + "\n"});
}

TEST_F(TextFileTest, AMissingFileReadsAsNothing)
{
    bool called = false;
    // No result at all, not a close result.
    EXPECT_FALSE(keyvalue::ReadTextPieces((folder_ / "missing").string(), [&](const std::string&) { called = true; }));
    EXPECT_FALSE(called);
}

TEST_F(TextFileTest, AFolderReadsAsAFileThatCannotBeOpened)
{
    bool called = false;
    // The folder itself, given as the file, opens as nothing, and no piece is handed over.
    EXPECT_FALSE(keyvalue::ReadTextPieces(folder_.string(), [&](const std::string&) { called = true; }));
    EXPECT_FALSE(called);
}

TEST_F(TextFileTest, AWriteReplacesTheWholeFileWithTheBytesGivenAndLeavesNoOtherFile)
{
    const std::string path = Write("old content that is longer\n");
    // The old content is longer, so a leftover tail would show; the CR LF is written as given, not
    // converted.
    EXPECT_EQ(keyvalue::WriteTextFile(path, "a=b\r\n\n"), platform::SaveResult::Saved);
    EXPECT_EQ(Text(path), "a=b\r\n\n");
    // No temporary file or copy stays next to the file.
    EXPECT_EQ(Names(folder_), std::set<std::string>{"file.txt"});
}

TEST_F(TextFileTest, AReplacedFileKeepsItsMode)
{
    const std::string path = Write("old\n");
    std::filesystem::permissions(path, std::filesystem::perms(0640));
    EXPECT_EQ(keyvalue::WriteTextFile(path, "new\n"), platform::SaveResult::Saved);
    EXPECT_EQ(Mode(path), std::filesystem::perms(0640));
}

TEST_F(TextFileTest, ANewFileGetsTheModeOfAPlainCreate)
{
    // With umask 027, a create with mode 0666, as fopen makes one, gives 0640. The mask is
    // restored before the check.
    const mode_t saved = umask(027);
    const std::string path = (folder_ / "new.txt").string();
    EXPECT_EQ(keyvalue::WriteTextFile(path, "new\n"), platform::SaveResult::Saved);
    umask(saved);
    EXPECT_EQ(Mode(path), std::filesystem::perms(0640));
}

// The file a link leads to is written, as an open for writing would write it; the
// link stays a link.
TEST_F(TextFileTest, AWriteThroughALinkReplacesTheFileItLeadsTo)
{
    const std::string target = Write("old\n");
    const std::filesystem::path link = folder_ / "link.txt";
    std::filesystem::create_symlink(target, link);
    EXPECT_EQ(keyvalue::WriteTextFile(link.string(), "new\n"), platform::SaveResult::Saved);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(Text(target), "new\n");
}

struct Uncreatable {
    const char* name;
    // Builds the path from the test's folder, creating in it whatever the case needs.
    std::filesystem::path (*place)(const std::filesystem::path& folder);
};

void PrintTo(const Uncreatable& c, std::ostream* out)
{
    *out << c.name;
}

// An empty name, a name ending in a delimiter so it must be a folder, a file in a missing folder,
// and a name that a folder already holds.
const Uncreatable kUncreatable[] = {
    {"WithoutAName", [](const std::filesystem::path&) { return std::filesystem::path(); }},
    {"WithATrailingDelimiter", [](const std::filesystem::path& folder) { return folder / "file.txt/"; }},
    {"InAFolderThatIsMissing", [](const std::filesystem::path& folder) { return folder / "no-folder" / "file.txt"; }},
    {"WhereAFolderStands",
     [](const std::filesystem::path& folder) {
         std::filesystem::create_directory(folder / "folder.cfg");
         return folder / "folder.cfg";
     }},
};

class CannotCreate : public TextFileTest, public ::testing::WithParamInterface<Uncreatable> {};

// The folder is the current one, where a name without a folder would be created.
TEST_P(CannotCreate, WritesNothingAndLeavesTheFolderAsItWas)
{
    const std::filesystem::path path = GetParam().place(folder_);
    const std::filesystem::path started = std::filesystem::current_path();
    // The checks use EXPECT, not ASSERT, so a failed check still lets the current folder be set
    // back at the end.
    std::filesystem::current_path(folder_);
    const std::set<std::string> before = Names(folder_);
    EXPECT_EQ(keyvalue::WriteTextFile(path.string(), "a=b\n"), platform::SaveResult::CannotCreate);
    EXPECT_EQ(Names(folder_), before);
    std::filesystem::current_path(started);
}

INSTANTIATE_TEST_SUITE_P(Files, CannotCreate, ::testing::ValuesIn(kUncreatable),
                         [](const ::testing::TestParamInfo<Uncreatable>& info) { return info.param.name; });

// The close results the programs' writers return: 0, EOF, or their own value for a
// file that could not be created.
TEST(CloseResult, IsThatOfTheCloseOrTheWritersOwnWhenNothingWasCreated)
{
    // Saved gives 0, and Failed, a file created but not finished, gives EOF. CannotCreate and
    // UnsafeLink give the value passed in, here -1 and 1.
    EXPECT_EQ(keyvalue::CloseResult(platform::SaveResult::Saved, 1), 0);
    EXPECT_EQ(keyvalue::CloseResult(platform::SaveResult::Failed, 1), EOF);
    EXPECT_EQ(keyvalue::CloseResult(platform::SaveResult::CannotCreate, -1), -1);
    EXPECT_EQ(keyvalue::CloseResult(platform::SaveResult::UnsafeLink, 1), 1);
}

// A save that runs out of room part-way: three pages of text where one page is left.
class FailedSave : public TextFileTest, public ::testing::WithParamInterface<keyvalue::testing::FailingKind> {
protected:
    // Base classes are built first, so folder_ is already set when the failing folder is made
    // inside it.
    FailedSave() : failing_(GetParam().make(folder_)) {}
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running and gives the refusal as the reason.
        if (!failing_->Refusal().empty()) GTEST_SKIP() << failing_->Refusal();
    }
    std::string Path() const { return (failing_->Folder() / "state.cfg").string(); }
    // Three 4096-byte pages and a line break, 12289 bytes in all, against the one page that Fail
    // leaves.
    static std::string NewText() { return std::string(3 * kPage, 'x') + "\n"; }
    static constexpr std::size_t kPage = 4096;
    std::unique_ptr<keyvalue::testing::FailingFolder> failing_;
};

TEST_P(FailedSave, LeavesTheOldFileByteForByteAndReportsTheFailure)
{
    // CR LF pairs and no final break, to show that the old bytes come back unchanged.
    const std::string old = "; old\r\nAutoSave=Yes\r\n" + std::string(100, 'o');
    Place(Path(), old);
    failing_->Fail(kPage);
    EXPECT_EQ(keyvalue::WriteTextFile(Path(), NewText()), platform::SaveResult::Failed);
    // Recover comes before the checks: for the small disk it deletes the filler, which would
    // otherwise be listed beside state.cfg.
    failing_->Recover();
    EXPECT_EQ(Text(Path()), old);
    EXPECT_EQ(Names(failing_->Folder()), std::set<std::string>{"state.cfg"});
}

TEST_P(FailedSave, OfANewFileLeavesNoFileBehind)
{
    failing_->Fail(kPage);
    EXPECT_EQ(keyvalue::WriteTextFile(Path(), NewText()), platform::SaveResult::Failed);
    failing_->Recover();
    // Neither state.cfg nor any temporary file remains.
    EXPECT_TRUE(Names(failing_->Folder()).empty());
}

// The reason comes with the result, for the box that tells of it.
TEST_P(FailedSave, SaysWhy)
{
    failing_->Fail(kPage);
    const platform::SaveResult result = keyvalue::WriteTextFile(Path(), NewText());
    failing_->Recover();
    // The reason comes without the final period that the table's text has.
    EXPECT_EQ(platform::SaveFailureReason(result) + ".", GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(Disks, FailedSave, ::testing::ValuesIn(keyvalue::testing::kFailingKinds),
                         keyvalue::testing::FailingKindName);

// A reader that waited for a FIFO's writer would get the stand-in writer's line.
class SpecialFileRead : public TextFileTest, public ::testing::WithParamInterface<special_files::SpecialKind> {};

TEST_P(SpecialFileRead, ReadsAsAFileThatCannotBeOpenedWithoutWaiting)
{
    const std::filesystem::path path = folder_ / "Quib.CFG";
    // The kind's make puts its special file at the path, and a writer offering a setting line is
    // set up for it, so a read that opened it and waited would see that line.
    GetParam().make(path);
    const special_files::FifoWriterStandIn writer(path, "AutoLoad=Yes\n");
    bool called = false;
    EXPECT_FALSE(keyvalue::ReadTextPieces(path.string(), [&](const std::string&) { called = true; }));
    EXPECT_FALSE(called);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialFileRead, ::testing::ValuesIn(special_files::kSpecialKinds),
                         [](const ::testing::TestParamInfo<special_files::SpecialKind>& info) {
                             // Each kind's name becomes its test's name.
                             return info.param.name;
                         });

}  // namespace
