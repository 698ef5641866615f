// What a whole-file write keeps of what was there: the file's mode, owner and
// group, every link on the way to it, names up to the file system's limit, and
// anything that is no regular file; and the links in shared folders it refuses.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/files.h"
#include "special_files.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The names in the folder and in each folder below it, links not followed.
std::size_t EntryCount(const std::string& folder) {
    std::size_t count = 0;
    for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) ++count;
    return count;
}

// A replaced file keeps its mode, a new one gets 0666 less the umask; both whole.
struct ModeCase {
    const char* name;
    bool exists;
    mode_t mode;  // of the file there, or the umask for a new one
    mode_t expected;
};

const ModeCase kModes[] = {
    {"PrivateFile", true, 0600, 0600},
    {"ReadableByTheGroup", true, 0640, 0640},
    {"ExecutableFile", true, 0755, 0755},
    {"NewFileUnderAStrictUmask", false, 077, 0600},
    {"NewFileUnderTheCommonUmask", false, 022, 0644},
};

void PrintTo(const ModeCase& c, std::ostream* out) { *out << c.name; }

class SavedMode : public testing::TestWithParam<ModeCase> {};

TEST_P(SavedMode, IsTheOldFilesOrThatOfAPlainCreate) {
    TempFolder folder;
    const std::string path = folder / "priv.j";
    if (GetParam().exists) folder.file("priv.j", "old", GetParam().mode);
    const mode_t saved = umask(GetParam().exists ? 022 : GetParam().mode);
    const platform::SaveResult result = platform::SaveWholeFile(path, "new");
    umask(saved);
    EXPECT_EQ(result, platform::SaveResult::Saved);
    EXPECT_EQ(special_files::ModeOf(path), GetParam().expected);
    EXPECT_EQ(ReadText(path), "new");
    EXPECT_EQ(EntryCount(folder.path()), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, SavedMode, testing::ValuesIn(kModes),
                         [](const testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

// Only a process that may give files away can show that both are kept.
TEST(SavedOwner, AReplacedFileKeepsItsOwnerAndGroupWhereTheProcessMayGiveThem) {
    if (geteuid() != 0) GTEST_SKIP() << "giving a file to another user takes the rights of root";
    TempFolder folder;
    const std::string path = folder.file("shared.cfg", "old", 0640);
    ASSERT_EQ(chown(path.c_str(), 1234, 4321), 0);
    ASSERT_EQ(platform::SaveWholeFile(path, "new"), platform::SaveResult::Saved);
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 1234u);
    EXPECT_EQ(info.st_gid, 4321u);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// Each link on the way stays a link, and the file at the end holds the text.
struct LinkCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> links;  // name, target
    const char* written;                                    // the name written through
    const char* reached;                                    // the file that gets the text
};

const LinkCase kLinks[] = {
    {"ToAFile", {{"link.j", "real/target.j"}}, "link.j", "real/target.j"},
    {"ChainOfLinks", {{"a.j", "sub/b.j"}, {"sub/b.j", "../real/target.j"}}, "a.j", "real/target.j"},
    {"FolderOnTheWay", {{"way", "real"}}, "way/target.j", "real/target.j"},
    {"ToNoFileYet", {{"link.j", "real/new.j"}}, "link.j", "real/new.j"},
};

void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.name; }

class SavedThroughLinks : public testing::TestWithParam<LinkCase> {};

TEST_P(SavedThroughLinks, ReachesTheFileAtTheEndAndLeavesEveryLink) {
    TempFolder folder;
    fs::create_directories(folder / "real");
    fs::create_directories(folder / "sub");
    folder.file("real/target.j", "old", 0600);
    for (const auto& [name, target] : GetParam().links) fs::create_symlink(target, folder / name);
    const std::size_t entries = EntryCount(folder.path()) + (fs::exists(folder / GetParam().reached) ? 0 : 1);

    EXPECT_EQ(platform::SaveWholeFile(folder / GetParam().written, "new"), platform::SaveResult::Saved);

    for (const auto& [name, target] : GetParam().links) EXPECT_EQ(fs::read_symlink(folder / name), target);
    EXPECT_EQ(ReadText(folder / GetParam().reached), "new");
    EXPECT_EQ(EntryCount(folder.path()), entries);
}

INSTANTIATE_TEST_SUITE_P(Links, SavedThroughLinks, testing::ValuesIn(kLinks),
                         [](const testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

TEST(SavedThroughLinks, LinksInACircleAreNoPlaceToWrite) {
    TempFolder folder;
    fs::create_symlink("b.j", folder / "a.j");
    fs::create_symlink("a.j", folder / "b.j");
    EXPECT_EQ(platform::SaveWholeFile(folder / "a.j", "new"), platform::SaveResult::CannotCreate);
    EXPECT_EQ(EntryCount(folder.path()), 2u);
}

// Every length a name may have, up to the file system's limit of 255 bytes.
class LongName : public testing::TestWithParam<std::size_t> {};

TEST_P(LongName, IsWrittenNewAndReplaced) {
    TempFolder folder;
    const std::string path = folder / std::string(GetParam(), 'b');
    ASSERT_EQ(platform::SaveWholeFile(path, "first"), platform::SaveResult::Saved);
    ASSERT_EQ(platform::SaveWholeFile(path, "second"), platform::SaveResult::Saved);
    EXPECT_EQ(ReadText(path), "second");
    EXPECT_EQ(EntryCount(folder.path()), 1u);
}

INSTANTIATE_TEST_SUITE_P(Lengths, LongName, testing::Values(1, 243, 244, 250, 254, 255));

TEST(NewName, TakenMeanwhileStaysAsItIsAndTheWriteFails) {
    TempFolder folder;
    const std::string path = folder / "Quib.DMP";
    platform::WholeFileWriter writer(path);
    ASSERT_TRUE(writer.write("the new dump"));
    folder.file("Quib.DMP", "came meanwhile");
    EXPECT_FALSE(writer.close());
    EXPECT_EQ(writer.result(), platform::SaveResult::Failed);
    EXPECT_EQ(ReadText(path), "came meanwhile");
    EXPECT_EQ(EntryCount(folder.path()), 1u);
}

// Nothing but a regular file is replaced, and nothing there is opened, so a FIFO
// without a writer holds nothing up.
class NoRegularFile : public testing::TestWithParam<special_files::SpecialKind> {};

TEST_P(NoRegularFile, IsLeftAsItIsWithNothingWritten) {
    TempFolder folder;
    const std::string path = folder / "Quib.DMP";
    GetParam().make(path);
    struct stat before {};
    ASSERT_EQ(lstat(path.c_str(), &before), 0);
    EXPECT_EQ(platform::SaveWholeFile(path, "dump"), platform::SaveResult::CannotCreate);
    struct stat after {};
    ASSERT_EQ(lstat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(EntryCount(folder.path()), 1u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, NoRegularFile, testing::ValuesIn(special_files::kSpecialKinds),
                         [](const testing::TestParamInfo<special_files::SpecialKind>& info) {
                             return std::string(info.param.name);
                         });

// A link that another user made in a folder all may write is followed only where
// the system's protection of such folders would follow it: when the link is this
// user's or the folder owner's, or the folder keeps no one's files apart.
struct SharedFolderCase {
    const char* name;
    mode_t folderMode;
    uid_t linkOwner;  // kMine for this user
    bool followed;
};

constexpr uid_t kFolderOwner = 1234;
constexpr uid_t kOtherUser = 4321;
constexpr uid_t kMine = static_cast<uid_t>(-1);

const SharedFolderCase kSharedFolders[] = {
    {"OtherUsersLinkInASharedFolder", 01777, kOtherUser, false},
    {"MyLinkInASharedFolder", 01777, kMine, true},
    {"FolderOwnersLinkInASharedFolder", 01777, kFolderOwner, true},
    {"OtherUsersLinkInAFolderWithoutTheStickyBit", 0777, kOtherUser, true},
    {"OtherUsersLinkInAStickyFolderOnlyTheGroupMayWrite", 01775, kOtherUser, true},
};

void PrintTo(const SharedFolderCase& c, std::ostream* out) { *out << c.name; }

class SharedFolderLink : public testing::TestWithParam<SharedFolderCase> {
protected:
    void SetUp() override {
        if (geteuid() != 0) GTEST_SKIP() << "links and folders of other users take the rights of root to make";
        fs::create_directories(shared);
        ASSERT_EQ(chown(shared.c_str(), kFolderOwner, kFolderOwner), 0);
        ASSERT_EQ(chmod(shared.c_str(), GetParam().folderMode), 0);
        folder.file("bashrc", "the victim's own lines\n");
    }

    // A link of the case's owner at name, leading to target.
    void Plant(const std::string& name, const std::string& target) const {
        fs::create_symlink(target, name);
        const uid_t owner = GetParam().linkOwner == kMine ? geteuid() : GetParam().linkOwner;
        ASSERT_EQ(lchown(name.c_str(), owner, owner), 0);
    }

    void ExpectFollowedOrRefused(const std::string& written) const {
        const platform::SaveResult result = platform::SaveWholeFile(written, "the list\r\n");
        if (GetParam().followed) {
            EXPECT_EQ(result, platform::SaveResult::Saved);
            EXPECT_EQ(ReadText(folder / "bashrc"), "the list\r\n");
        } else {
            EXPECT_EQ(result, platform::SaveResult::UnsafeLink);
            EXPECT_EQ(ReadText(folder / "bashrc"), "the victim's own lines\n");
            EXPECT_EQ(EntryCount(shared), 1u);
        }
    }

    TempFolder folder;
    const std::string shared = folder / "shared";
};

TEST_P(SharedFolderLink, ToTheFileIsFollowedOnlyAsTheSystemWould) {
    Plant(shared + "/LIST.LST", folder / "bashrc");
    ExpectFollowedOrRefused(shared + "/LIST.LST");
}

TEST_P(SharedFolderLink, ToAFolderOnTheWayIsFollowedOnlyAsTheSystemWould) {
    Plant(shared + "/home", folder.path());
    ExpectFollowedOrRefused(shared + "/home/bashrc");
}

INSTANTIATE_TEST_SUITE_P(Folders, SharedFolderLink, testing::ValuesIn(kSharedFolders),
                         [](const testing::TestParamInfo<SharedFolderCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
