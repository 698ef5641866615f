/*
 * Tests the file controls against a temporary folder that FolderTest creates before each test and
 * removes after it. Each test points a file list or a folder list at that folder. It then checks
 * the texts listed under masks and attribute filters, when OnChange and OnClick run, and how
 * folder paths are resolved. MatchesMask is checked on its own from a table, and the folder list
 * is shown driving a linked file list.
 */
#include "vcl/filectrl.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Texts(const TCustomListBox& box)
{
    return {box.Items().begin(), box.Items().end()};
}

// A folder with files of mixed case, a hidden file, a read-only file and two
// subfolders, removed afterwards.
class FolderTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "filectrl-XXXXXX").string();
        // mkdtemp writes the created name over the XXXXXX in pattern's own buffer, so pattern
        // names the folder only after the call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        for (const char* name : {"b.TXT", "A.txt", "c.doc", "D.DOC", "readme", ".hidden.txt", "ro.txt"})
            std::ofstream(folder / name) << name;
        // Dropping the owner's write permission makes ro.txt the one file that ftReadOnly selects.
        fs::permissions(folder / "ro.txt", fs::perms::owner_read | fs::perms::group_read);
        fs::create_directory(folder / "sub");
        fs::create_directory(folder / "Zeta");
        fs::create_directory(folder / ".git");
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
};

TEST(MatchesMask, FollowsTheWindowsWildcardRules)
{
    // Matching ignores case. "a.*" takes a name with no dot and "*.*" takes "readme". "?" stands
    // for exactly one character. "abcbc" against "a*bc" needs the star to give up its first match,
    // and an empty mask matches nothing.
    const struct {
        const char* name;
        const char* mask;
        bool matches;
    } cases[] = {
        {"a.txt", "*.TXT", true},     {"A.TXT", "*.txt", true},   {"a.txt.bak", "*.txt", false},
        {"readme", "*.*", true},      {"readme", "read*", true},  {"readme", "*", true},
        {"a", "a.*", true},           {"ab", "a.*", false},       {"a.doc", "?.doc", true},
        {"ab.doc", "?.doc", false},   {"abc", "a*c", true},       {"abcbc", "a*bc", true},
        {"abd", "a*c", false},        {"a.txt", "", false},       {"x.j", "*.J", true},
    };
    for (const auto& c : cases) EXPECT_EQ(MatchesMask(c.name, c.mask), c.matches) << c.name << " ~ " << c.mask;
}

// Listings sort without regard to case, so "A.txt" comes before "b.TXT". A file matched by two
// masks is listed once, and a trailing ";" adds nothing. Folders appear in brackets, and
// ".hidden.txt" sorts before "[.git]" because "." comes before "[". Hidden entries appear only
// when the filter names ftHidden.
TEST_F(FolderTest, ListsWhatMasksAndFilterChooseSortedWithoutRegardToCase)
{
    const struct {
        const char* mask;
        TFileType filter;
        std::vector<std::string> items;
    } cases[] = {
        {"*.*", {ftNormal}, {"A.txt", "b.TXT", "c.doc", "D.DOC", "readme", "ro.txt"}},
        {"*.TXT", {ftNormal}, {"A.txt", "b.TXT", "ro.txt"}},
        {"*.TXT;*.DOC", {ftNormal}, {"A.txt", "b.TXT", "c.doc", "D.DOC", "ro.txt"}},
        {"*.txt;*.t*", {ftNormal}, {"A.txt", "b.TXT", "ro.txt"}},
        {"*.txt;", {ftNormal}, {"A.txt", "b.TXT", "ro.txt"}},
        {"", {ftNormal}, {}},
        {"*.txt", {ftNormal, ftHidden}, {".hidden.txt", "A.txt", "b.TXT", "ro.txt"}},
        {"*", {ftReadOnly}, {"ro.txt"}},
        {"*", {ftDirectory}, {"[sub]", "[Zeta]"}},
        {"*", {ftDirectory, ftHidden}, {".hidden.txt", "[.git]", "[sub]", "[Zeta]"}},
        {"*", {ftReadOnly, ftHidden, ftSystem, ftArchive, ftNormal}, {".hidden.txt", "A.txt", "b.TXT", "c.doc", "D.DOC", "readme", "ro.txt"}},
    };
    for (const auto& c : cases) {
        TFileListBox list(nullptr);
        list.SetDirectory(folder.string());
        list.SetFileType(c.filter);
        list.SetMask(c.mask);
        EXPECT_EQ(Texts(list), c.items) << c.mask;
    }
}

TEST_F(FolderTest, EveryReadingEmptiesTheSelectionAndRunsOnChange)
{
    TFileListBox list(nullptr);
    list.SetMultiSelect(true);
    int changes = 0;
    list.OnChange = [&](TObject*) { ++changes; };
    list.SetDirectory(folder.string());
    list.SetSelected(0, true);
    list.SetMask("*.*");
    list.SetFileType({ftNormal});
    // Setting the mask and filter to these values ran no OnChange and kept item 0 selected. The
    // explicit Update rereads, runs OnChange and clears the selection, and so does a new mask.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(list.Selected(0));
    list.Update();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(list.SelCount(), 0);
    list.SetMask("*.doc");
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"c.doc", "D.DOC"}));
}

TEST_F(FolderTest, AClickRunsOnChangeAfterOnClickWhenTheItemDiffers)
{
    TFileListBox list(nullptr);
    list.SetDirectory(folder.string());
    std::vector<std::string> events;
    list.OnClick = [&](TObject*) { events.push_back("click"); };
    list.OnChange = [&](TObject*) { events.push_back("change " + std::to_string(list.ItemIndex())); };
    // The second click on item 2 runs only OnClick, and OnChange, when it runs, already sees the
    // new ItemIndex.
    list.UserClickItem(2);
    list.UserClickItem(2);
    list.UserClickItem(0);
    EXPECT_EQ(events, (std::vector<std::string>{"click", "change 2", "click", "click", "change 0"}));
}

TEST_F(FolderTest, FoldersArePathsFromTheFolderShownAndMustExist)
{
    TFileListBox list(nullptr);
    list.SetDirectory(folder.string());
    // The relative path is resolved from the folder shown, with ".." applied and the trailing
    // slash dropped. A missing folder throws EInOutError and leaves Directory as it was.
    list.SetDirectory("sub/../Zeta/");
    EXPECT_EQ(list.Directory(), (folder / "Zeta").string());
    EXPECT_THROW(list.SetDirectory("missing"), EInOutError);
    EXPECT_EQ(list.Directory(), (folder / "Zeta").string());
}

TEST_F(FolderTest, TheFolderListShowsThePathThenTheSubfolders)
{
    TDirectoryListBox dirs(nullptr);
    TFileListBox files(nullptr);
    dirs.SetFileList(&files);
    int changes = 0;
    dirs.OnChange = [&](TObject*) { ++changes; };
    dirs.SetDirectory(folder.string());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(files.Directory(), folder.string());
    const std::vector<std::string> items = Texts(dirs);
    // Items run from "/" down to the folder shown, then its subfolders sorted without regard to
    // case, with the hidden ".git" left out. The current folder sits at OpenCount - 1, so the
    // first subfolder sits at OpenCount.
    ASSERT_GE(items.size(), 3u);
    EXPECT_EQ(items.front(), "/");
    EXPECT_EQ(std::vector<std::string>(items.end() - 3, items.end()),
              (std::vector<std::string>{folder.filename().string(), "sub", "Zeta"}));
    EXPECT_EQ(dirs.ItemIndex(), dirs.OpenCount() - 1);
    EXPECT_EQ(dirs.GetItemPath(dirs.OpenCount() - 1), folder.string());
    EXPECT_EQ(dirs.GetItemPath(0), "/");

    // Opening the first subfolder moves the linked file list too and runs OnChange once.
    dirs.UserOpenItem(dirs.OpenCount());
    EXPECT_EQ(dirs.Directory(), (folder / "sub").string());
    EXPECT_EQ(files.Directory(), (folder / "sub").string());
    EXPECT_EQ(changes, 2);
    dirs.Update();
    EXPECT_EQ(changes, 3);
}

TEST(DriveComboBox, HoldsTheOneDriveAndNoOther)
{
    TDriveComboBox drive(nullptr);
    int changes = 0;
    drive.OnChange = [&](TObject*) { ++changes; };
    const char letter = drive.Drive();
    // Another letter is ignored: the drive stays, the box keeps one item and OnChange does not
    // run.
    drive.SetDrive('Q');
    EXPECT_EQ(drive.Drive(), letter);
    EXPECT_EQ(drive.Items().Count(), 1);
    EXPECT_EQ(changes, 0);
}

}  // namespace
