// What the one writer keeps of the file it replaces on every file system and for
// every owner: a name taken without the rename's no-replace flag, the access list
// and extended attributes, other owners' files, hard links and folders that take no
// new file; and the reason it gives when it fails.
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "file_size_limit.h"
#include "platform/file_size_signal.h"
#include "platform/files.h"
#include "platform/new_file.h"
#include "run_as.h"
#include "special_files.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Counts the names in a folder; directory_iterator leaves out "." and "..", so any working file
// left behind raises the count.
std::size_t EntryCount(const std::string& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Gives a zeroed stat when the path cannot be read, so a failed call shows as inode 0 and link
// count 0.
struct stat StatOf(const std::string& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    return info;
}

// Reads an extended attribute of up to 256 bytes. An absent attribute or any failure gives an
// empty string, which the tests take to mean no such attribute.
std::string Attribute(const std::string& path, const char* name) {
    char value[256];
    const ssize_t size = getxattr(path.c_str(), name, value, sizeof value);
    return size < 0 ? "" : std::string(value, static_cast<std::size_t>(size));
}

// The calls of a file system that refuses the no-replace flag (as FUSE, NFS and
// CIFS mounts do), and links too where asked; one may plant a file at the name
// first, as another program would meanwhile.
struct Refusal {
    // Names the instance, both through PrintTo and through the suite's name generator.
    const char* name;
    bool links;     // refused too
    bool planted;   // a file came to the name meanwhile
    // Whether the save is expected to succeed, which is true only where nothing was planted.
    bool saved;
};

// The four combinations of refused links and a planted file.
const Refusal kRefusals[] = {
    {"LinkTakesTheFreeName", false, false, true},
    {"CopyTakesTheFreeNameWithoutLinks", true, false, true},
    {"LinkLeavesWhatCameMeanwhile", false, true, false},
    {"CopyLeavesWhatCameMeanwhile", true, true, false},
};

void PrintTo(const Refusal& c, std::ostream* out) { *out << c.name; }

class RefusedFlag : public testing::TestWithParam<Refusal> {
protected:
    // Each run starts from the real calls, saved here and put back in TearDown, so one run's
    // replacements never reach the next.
    void SetUp() override {
        saved_ = platform::Naming();
        // planted_ is static because the replacement lambdas capture nothing and can reach it only
        // as a class member.
        planted_ = GetParam().planted ? target_ : "";
        platform::Naming().renameNoReplace = [](int, const char*, const char*) {
            // Writes the competing file at the moment the rename is tried, then answers EINVAL, as
            // a file system that does not know the flag would.
            if (!planted_.empty()) std::ofstream(planted_) << "came meanwhile";
            errno = EINVAL;
            return -1;
        };
        // When links are refused too, EPERM leaves the save a copy as its only way to take the
        // name, as the case names say.
        if (GetParam().links) platform::Naming().link = [](int, const char*, const char*) {
            errno = EPERM;
            return -1;
        };
    }
    // Restoring is needed because Naming() is shared by every test in the process.
    void TearDown() override { platform::Naming() = saved_; }

    static inline std::string planted_;
    platform::NamingCalls saved_{};
    TempFolder folder_;
    // Declared after folder_, so the folder exists when this path is formed.
    const std::string target_ = folder_ / "new.j";
};

TEST_P(RefusedFlag, StillNeverReplacesWhatCameToTheName) {
    const platform::SaveResult result = platform::SaveWholeFile(target_, "archive");
    // A planted file must make the save fail rather than be overwritten, whichever way the name
    // was taken.
    EXPECT_EQ(result == platform::SaveResult::Saved, GetParam().saved);
    EXPECT_EQ(ReadText(target_), GetParam().saved ? "archive" : "came meanwhile");
    // One entry in every case, so the working file is gone after success and after failure alike.
    EXPECT_EQ(EntryCount(folder_.path()), 1u);
    if (!GetParam().saved) {
        // EEXIST tells the caller that the name was taken, not that the writing failed.
        EXPECT_EQ(result.error, EEXIST);
    }
}

// Each instance gets its case name, e.g.
// FileSystems/RefusedFlag.StillNeverReplacesWhatCameToTheName/LinkTakesTheFreeName.
INSTANTIATE_TEST_SUITE_P(FileSystems, RefusedFlag, testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// A real file system in user space that refuses the flag, where one can be mounted.
TEST(UserSpaceFileSystem, TakesNewFilesAndReplacesOldOnes) {
    TempFolder folder;
    const std::string source = folder / "source", mounted = folder / "mounted";
    fs::create_directory(source);
    fs::create_directory(mounted);
    // The paths are put in single quotes for the shell. Any failed mount skips the test rather
    // than failing it.
    if (std::system(("bindfs '" + source + "' '" + mounted + "' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "no bindfs mount can be made here";
    EXPECT_EQ(platform::SaveWholeFile(mounted + "/new.j", "first"), platform::SaveResult::Saved);
    // The second save must replace a file that already stands at the name.
    EXPECT_EQ(platform::SaveWholeFile(mounted + "/new.j", "second"), platform::SaveResult::Saved);
    // Read through the source folder, to show that the content reached the backing files.
    EXPECT_EQ(ReadText(source + "/new.j"), "second");
    EXPECT_EQ(EntryCount(source), 1u);
    // A lazy detach, so the mount goes even if something still holds it, before TempFolder removes
    // the folders.
    umount2(mounted.c_str(), MNT_DETACH);
}

class KeptAccess : public testing::Test {
protected:
    // Makes a file with mode 0660, a user attribute, and an access list giving user 1234 read and
    // write, the group read, and a mask of read and write. If either the attribute or the list
    // cannot be set, the fixture's tests are skipped.
    void SetUp() override {
        path_ = folder_.file("s.j", "old", 0660);
        if (setxattr(path_.c_str(), "user.tag", "keep", 4, 0) != 0)
            GTEST_SKIP() << "this file system keeps no extended attributes";
        if (std::system(("setfacl -m u:1234:rw,g::r,m::rw '" + path_ + "' 2>/dev/null").c_str()) != 0)
            GTEST_SKIP() << "no access list can be set here (setfacl of the acl package)";
        // The raw bytes of the access list, compared byte for byte after the save.
        acl_ = Attribute(path_, "system.posix_acl_access");
        // Taken after setfacl, because with an access list the group bits of the mode show the
        // mask.
        mode_ = special_files::ModeOf(path_);
    }

    TempFolder folder_;
    std::string path_;
    std::string acl_;
    mode_t mode_ = 0;
};

// Setting the list back must not turn the old mask into the group's own bits.
TEST_F(KeptAccess, TheNewFileHasTheOldAccessListAttributesAndMode) {
    // An empty value would let the later comparison pass without proving anything.
    ASSERT_FALSE(acl_.empty());
    EXPECT_EQ(platform::SaveWholeFile(path_, "new"), platform::SaveResult::Saved);
    EXPECT_EQ(ReadText(path_), "new");
    EXPECT_EQ(Attribute(path_, "system.posix_acl_access"), acl_);
    EXPECT_EQ(Attribute(path_, "user.tag"), "keep");
    EXPECT_EQ(special_files::ModeOf(path_), mode_);
    EXPECT_EQ(EntryCount(folder_.path()), 1u);
}

// A folder's default list would give a new file more than the old one gave.
TEST_F(KeptAccess, AFoldersDefaultListGivesTheReplacedFileNothingMore) {
    const std::string plain = folder_.file("plain.j", "old", 0600);
    // A default list on the folder grants user 1234 read, write and execute on any file made in it
    // afterwards.
    ASSERT_EQ(std::system(("setfacl -d -m u:1234:rwx '" + folder_.path() + "'").c_str()), 0);
    EXPECT_EQ(platform::SaveWholeFile(plain, "new"), platform::SaveResult::Saved);
    // An empty value means no access list, so the replaced file did not pick up the folder's
    // default.
    EXPECT_EQ(Attribute(plain, "system.posix_acl_access"), "");
    // Still 0600, with no bits added by the default list.
    EXPECT_EQ(special_files::ModeOf(plain), 0600u);
}

// Every name of the file sees the new content, and the file stays one.
TEST(HardLinks, AreKeptByAWriteInPlace) {
    TempFolder folder;
    const std::string first = folder.file("hl.j", "old content");
    const std::string second = folder / "hl2.j";
    ASSERT_EQ(link(first.c_str(), second.c_str()), 0);
    // The inode before the save. The same inode after it shows the file was written in place, not
    // replaced by a new one.
    const ino_t inode = StatOf(first).st_ino;
    EXPECT_EQ(platform::SaveWholeFile(first, "new"), platform::SaveResult::Saved);
    EXPECT_EQ(ReadText(second), "new");
    EXPECT_EQ(StatOf(first).st_ino, inode);
    // Still two names for one file.
    EXPECT_EQ(StatOf(second).st_nlink, 2u);
    EXPECT_EQ(EntryCount(folder.path()), 2u);
}

TEST(HardLinks, AWriteInPlaceThatFailsPutsTheOldContentBack) {
    TempFolder folder;
    const std::string first = folder.file("hl.j", "the old content");
    ASSERT_EQ(link(first.c_str(), (folder / "hl2.j").c_str()), 0);
    // Runs in a child process, so the 1000-byte limit and the ignored signal stay out of the test
    // process.
    const int code = RunUnderFileSizeLimit(1000, [&] {
        // With the signal ignored, a write past the limit fails with EFBIG instead of ending the
        // child, so the save can report it.
        platform::IgnoreFileSizeSignal();
        const platform::SaveResult result = platform::SaveWholeFile(first, std::string(20000, 'n'));
        // The child exits 0 only when the save failed with EFBIG; 20000 bytes is twenty times the
        // limit.
        return result == platform::SaveResult::Failed && result.error == EFBIG ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
    // Both names must show the old 15-byte content again, which fits well under the limit.
    EXPECT_EQ(ReadText(first), "the old content");
    EXPECT_EQ(ReadText(folder / "hl2.j"), "the old content");
    EXPECT_EQ(EntryCount(folder.path()), 2u);
}

// Names there can be neither replaced nor removed: a new file would stay for ever.
TEST(AppendOnlyFolder, IsWrittenInPlaceAndLeftWithNoOtherName) {
    TempFolder folder;
    const std::string path = folder.file("arc.j", "old");
    // Marking a folder append-only needs root and a file system that keeps the flag; without them
    // the test is skipped.
    if (std::system(("chattr +a '" + folder.path() + "' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "no folder can be marked append-only here (root, and a file system that keeps the mark)";
    const platform::SaveResult result = platform::SaveWholeFile(path, "new");
    // Counted while the mark is still on, as the save left the folder.
    const std::size_t entries = EntryCount(folder.path());
    // The mark comes off before the checks, because an append-only folder keeps its names and
    // TempFolder could not empty it.
    std::system(("chattr -a '" + folder.path() + "'").c_str());
    EXPECT_EQ(result, platform::SaveResult::Saved);
    EXPECT_EQ(ReadText(path), "new");
    EXPECT_EQ(entries, 1u);
}

// Two user ids: kWriter runs the save and kOwner owns the shared file.
constexpr uid_t kOwner = 1235, kWriter = 1234;

std::function<int()> SaveNew(const std::string& path) {
    // Turns the save into an exit code for RunAs: 0 for Saved, 1 for anything else.
    return [path] { return platform::SaveWholeFile(path, "new") == platform::SaveResult::Saved ? 0 : 1; };
}
// The group the writer runs in.
constexpr gid_t kTeam = 4321;

// The folder takes no file of the writer's; the file is the team's to write.
TEST(OthersFolder, AWritableFileInItIsWrittenInPlace) {
    if (geteuid() != 0) GTEST_SKIP() << "another user's folder takes the rights of root to make";
    TempFolder folder;
    // Owned by root with mode 0755, the folder lets the writer make no new file, so only a write
    // in place can succeed.
    chmod(folder.path().c_str(), 0755);
    // 0666 makes the file itself writable by everyone.
    const std::string path = folder.file("w.j", "old", 0666);
    EXPECT_EQ(RunAs(kWriter, kTeam, SaveNew(path)), 0);
    EXPECT_EQ(ReadText(path), "new");
    EXPECT_EQ(EntryCount(folder.path()), 1u);
}

TEST(OthersFile, KeepsItsOwnerInATeamFolder) {
    if (geteuid() != 0) GTEST_SKIP() << "files of other users take the rights of root to make";
    TempFolder folder;
    ASSERT_EQ(chown(folder.path().c_str(), 0, kTeam), 0);
    // 02775 makes the folder group-writable, and new files in it take its group. The writer could
    // make a new file here, but that file would be the writer's.
    chmod(folder.path().c_str(), 02775);
    const std::string path = folder.file("shared.j", "old", 0664);
    // The file is owned by kOwner. A replacement would leave the writer as owner, which the st_uid
    // check catches.
    ASSERT_EQ(chown(path.c_str(), kOwner, kTeam), 0);
    EXPECT_EQ(RunAs(kWriter, kTeam, SaveNew(path)), 0);
    EXPECT_EQ(ReadText(path), "new");
    EXPECT_EQ(StatOf(path).st_uid, kOwner);
    EXPECT_EQ(special_files::ModeOf(path), 0664u);
    EXPECT_EQ(EntryCount(folder.path()), 1u);
}

TEST(NewFileName, SaysWhichFileItIsForAndFitsWhereTheTargetFits) {
    const std::string name = platform::NewFileName("arc.j");
    // The name starts with a dot, then the target's name, then a dot.
    EXPECT_EQ(name.rfind(".arc.j.", 0), 0u) << name;
    EXPECT_TRUE(platform::IsNewFileNameFor(name, "arc.j"));
    EXPECT_FALSE(platform::IsNewFileNameFor(name, "arc.jx"));
    EXPECT_FALSE(platform::IsNewFileNameFor(".arc.j.ABCDEFGH", "arc.j"));
    // The target's own name is not a new-file name for it.
    EXPECT_FALSE(platform::IsNewFileNameFor("arc.j", "arc.j"));
    const std::string longest(255, 'n');
    // 255 bytes is the usual longest name on Linux file systems. The new name stays at that length
    // by cutting the target's part.
    EXPECT_EQ(platform::NewFileName(longest).size(), 255u);
    EXPECT_TRUE(platform::IsNewFileNameFor(platform::NewFileName(longest), longest));
    // Cut short, a name keeps its characters of several bytes whole.
    const std::string accented = std::string(240, 'a') + "\xc3\xa9" + std::string(9, 'z');
    // 240 'a's, one two-byte character and 9 'z's make 251 bytes. The expected result is the
    // leading dot, the 240 'a's, then the dot: the cut drops the two-byte character whole rather
    // than keep half of it.
    EXPECT_EQ(platform::NewFileName(accented).substr(1, 241), std::string(240, 'a') + ".");
}

TEST(NewFileName, IsWhatStandsBesideTheTargetWhileItIsWritten) {
    TempFolder folder;
    platform::WholeFileWriter writer(folder / "arc.j");
    // The check runs after a write but before the writer is closed.
    ASSERT_TRUE(writer.write("part"));
    const std::vector<platform::DirEntry> entries = platform::ListDirectory(folder.path());
    // Only the working file is present; the target itself does not stand yet.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(platform::IsNewFileNameFor(entries[0].name, "arc.j")) << entries[0].name;
}

struct ReasonCase {
    platform::SaveResult result;
    const char* reason;
};

// A result carrying an errno gives the system's text for that error, UnsafeLink gives a fixed
// text, and Saved gives an empty reason.
const ReasonCase kReasons[] = {
    {platform::WithError(platform::SaveResult::Failed, ENOSPC), "No space left on device"},
    {platform::WithError(platform::SaveResult::CannotCreate, EACCES), "Permission denied"},
    {platform::SaveResult::UnsafeLink, "it leads through a link that another user made in a shared folder"},
    {platform::SaveResult::Saved, ""},
};

TEST(SaveFailureReason, IsTheSystemsTextOrTheLinkNotFollowed) {
    for (const ReasonCase& c : kReasons) EXPECT_EQ(platform::SaveFailureReason(c.result), c.reason) << c.reason;
}

TEST(SaveFailureReason, ComesWithTheResultOfAFailedSave) {
    TempFolder folder;
    // A missing folder gives ENOENT.
    EXPECT_EQ(platform::SaveWholeFile(folder / "absent/x.j", "x").error, ENOENT);
    fs::create_directory(folder / "dir.j");
    // A folder standing at the target's name gives EISDIR.
    EXPECT_EQ(platform::SaveWholeFile(folder / "dir.j", "x").error, EISDIR);
}

}  // namespace
