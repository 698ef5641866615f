/*
 * Checks how MakeOwnFolder judges whatever stands at a path, and what it makes when nothing does.
 * Each table case plants something with its function, then compares the result. Links are judged
 * as links and never followed. A folder others can write to, even with the sticky bit, counts as
 * open to others. Further tests check the mode and owner of a newly made folder, the case of a
 * missing parent, and the name UserTempFolder gives.
 */
#include "platform/own_folder.h"
#include "scoped_variable.h"
#include "temp_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>

#include <gtest/gtest.h>

namespace {

// chown to this user id needs root.
constexpr uid_t kAnotherUser = 4242;

// What stands at the folder's place before it is asked for, and how it is judged.
struct OwnFolderCase {
    const char* name;
    // Plants the case's entry at path; the TempFolder lets a case put a link target beside it.
    void (*plant)(const TempFolder& folder, const std::string& path);
    platform::OwnFolder expected;
    // Cases that need root are skipped when the test does not run as root.
    bool needsRoot;
};

void PrintTo(const OwnFolderCase& c, std::ostream* os) { *os << c.name; }

void Nothing(const TempFolder&, const std::string&) {}

void FolderWithMode(const std::string& path, mode_t mode) {
    // mkdir's mode is cut by the umask, so chmod then sets the exact mode, set-id and sticky bits
    // included.
    mkdir(path.c_str(), 0700);
    chmod(path.c_str(), mode);
}

void Private(const TempFolder&, const std::string& path) { FolderWithMode(path, 0700); }
void ReadableByAll(const TempFolder&, const std::string& path) { FolderWithMode(path, 0755); }
void WritableByGroup(const TempFolder&, const std::string& path) { FolderWithMode(path, 0770); }
void WritableByAll(const TempFolder&, const std::string& path) { FolderWithMode(path, 0777); }
// 01777 is writable by all with the sticky bit, and it still counts as open to others.
void SharedLikeTmp(const TempFolder&, const std::string& path) { FolderWithMode(path, 01777); }

void AnotherUsers(const TempFolder&, const std::string& path) {
    FolderWithMode(path, 0700);
    ASSERT_EQ(chown(path.c_str(), kAnotherUser, kAnotherUser), 0);
}

void LinkToAPrivateFolder(const TempFolder& folder, const std::string& path) {
    FolderWithMode(folder / "elsewhere", 0700);
    // Even a link to a private folder is NotAFolder, because the path itself is judged.
    std::filesystem::create_directory_symlink(folder / "elsewhere", path);
}

void DanglingLink(const TempFolder& folder, const std::string& path) {
    // "not-yet" is never made, so the test can check that MakeOwnFolder does not create it through
    // the link.
    std::filesystem::create_directory_symlink(folder / "not-yet", path);
}

void AFile(const TempFolder&, const std::string& path) { std::ofstream(path) << "text"; }

const OwnFolderCase kOwnFolderCases[] = {
    {"Missing", Nothing, platform::OwnFolder::Ready, false},
    {"Private", Private, platform::OwnFolder::Ready, false},
    {"ReadableByAll", ReadableByAll, platform::OwnFolder::Ready, false},
    {"WritableByGroup", WritableByGroup, platform::OwnFolder::OpenToOthers, false},
    {"WritableByAll", WritableByAll, platform::OwnFolder::OpenToOthers, false},
    {"SharedLikeTmp", SharedLikeTmp, platform::OwnFolder::OpenToOthers, false},
    {"AnotherUsers", AnotherUsers, platform::OwnFolder::OtherOwner, true},
    {"LinkToAPrivateFolder", LinkToAPrivateFolder, platform::OwnFolder::NotAFolder, false},
    {"DanglingLink", DanglingLink, platform::OwnFolder::NotAFolder, false},
    {"AFile", AFile, platform::OwnFolder::NotAFolder, false},
};

class MakeOwnFolder : public testing::TestWithParam<OwnFolderCase> {
protected:
    TempFolder folder;
    const std::string path = folder / "own";
};

TEST_P(MakeOwnFolder, JudgesWhatStandsThereWithoutFollowingALink) {
    if (GetParam().needsRoot && geteuid() != 0) GTEST_SKIP() << "only root can give a folder to another user";
    GetParam().plant(folder, path);
    EXPECT_EQ(platform::MakeOwnFolder(path), GetParam().expected);
    // A link that leads nowhere is not followed to make its target.
    EXPECT_FALSE(std::filesystem::exists(folder / "not-yet"));
}

INSTANTIATE_TEST_SUITE_P(Places, MakeOwnFolder, testing::ValuesIn(kOwnFolderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MakeOwnFolderMode, AMissingFolderIsMadeForThisUserAlone) {
    TempFolder folder;
    // A zero umask, so the 0700 mode can only come from MakeOwnFolder itself. The old mask is put
    // back right after.
    const mode_t before = umask(0);
    EXPECT_EQ(platform::MakeOwnFolder(folder / "own"), platform::OwnFolder::Ready);
    umask(before);
    struct stat info {};
    // lstat, so a link at the path would fail the directory check.
    ASSERT_EQ(lstat((folder / "own").c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    EXPECT_EQ(info.st_uid, geteuid());
}

TEST(MakeOwnFolderMode, AFolderWhoseParentIsMissingCannotBeCreated) {
    TempFolder folder;
    EXPECT_EQ(platform::MakeOwnFolder(folder / "missing/own"), platform::OwnFolder::CannotCreate);
    // Parents are not made, so the missing one stays missing.
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

TEST(UserTempFolder, IsNamedForTheUserInTheTemporaryFolder) {
    const ScopedVariable temp("TEMP", "");
    const ScopedVariable tmpdir("TMPDIR", "/data/tmpdir");
    // With TEMP empty and TMPDIR set, the base is /data/tmpdir. The name is the given word, a dash
    // and the effective user id, e.g. quib-1000 for user 1000.
    EXPECT_EQ(platform::UserTempFolder("quib"), "/data/tmpdir/quib-" + std::to_string(geteuid()));
}

}  // namespace
