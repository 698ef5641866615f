// What the archiver writes never lands anywhere but where it is meant to, and a write
// that fails leaves every file as it was; what it reads is a regular file or none.
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <map>
#include <tuple>

#include "platform/tests/special_files.h"
#include "tools/tests/archiver_fixture.h"

namespace {

using special_files::FifoWriterStandIn;
using special_files::SpecialKind;

// Every entry below the test folder: files with their content, folders as "NAME/",
// links as "NAME -> TARGET".
std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder).string();
        if (entry.is_symlink()) {
            entries[name] = "-> " + std::filesystem::read_symlink(entry.path()).string();
        } else if (entry.is_directory()) {
            entries[name + "/"] = "";
        } else {
            std::ifstream in(entry.path(), std::ios::binary);
            entries[name] = std::string(std::istreambuf_iterator<char>(in), {});
        }
    }
    return entries;
}

class PlantedNames : public ArchiverTest {};

// The name the archive was once rewritten through stays a link, and what it leads
// to is never written.
TEST_F(PlantedNames, ALinkBesideTheArchiveRedirectsNothing) {
    WriteFile("precious.txt", "precious");
    WriteFile("sub/f.txt", "f");
    std::filesystem::create_symlink("precious.txt", Path("t2.j.tmp"));

    ASSERT_EQ(Jar({"a", "t2.j", "sub/f.txt"}).code, 0);
    ASSERT_EQ(Jar({"a", "t2.j", "sub/f.txt"}).code, 0);

    EXPECT_EQ(ReadFile("precious.txt"), "precious");
    EXPECT_FALSE(std::filesystem::is_symlink(Path("t2.j")));
    EXPECT_EQ(std::filesystem::read_symlink(Path("t2.j.tmp")), "precious.txt");
    const ToolRun listing = Jar({"ls", "t2.j"});
    EXPECT_EQ(listing.code, 0);
    EXPECT_NE(listing.output.find("sub/f.txt"), std::string::npos) << listing.output;
    std::vector<std::string> names;
    for (const auto& [name, content] : Snapshot(folder())) {
        names.push_back(name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"precious.txt", "sub/", "sub/f.txt", "t2.j", "t2.j.tmp"}));
}

enum class OnDisk { Kept, ReplacedBySmallerText, Removed };

struct LimitedWrite {
    const char* name;
    std::vector<std::string> prepare;  // a run before the limit, when not empty
    OnDisk big;                        // what becomes of big.bin after it
    std::vector<std::string> command;  // the run under the limit
    const char* message;
};

void PrintTo(const LimitedWrite& c, std::ostream* out) {
    *out << c.name;
}

const LimitedWrite kLimitedWrites[] = {
    {"NewArchive", {}, OnDisk::Kept, {"a", "big.j", "big.bin"}, "Cannot write archive big.j"},
    {"ArchiveThatGrows", {"a", "big.j", "small.txt"}, OnDisk::Kept, {"a", "big.j", "big.bin"},
     "Cannot write archive big.j"},
    {"ExtractionOverTheOldFile", {"a", "big.j", "big.bin"}, OnDisk::ReplacedBySmallerText, {"e", "big.j", "-y"},
     "Cannot write big.bin"},
    {"ExtractionOfANewFile", {"a", "big.j", "big.bin"}, OnDisk::Removed, {"e", "big.j"}, "Cannot write big.bin"},
};

// The limit lets a file take part of its data, as a disk that fills up does.
class FileSizeLimit : public ArchiverTest, public ::testing::WithParamInterface<LimitedWrite> {
protected:
    static constexpr rlim_t kLimit = 10000;
};

TEST_P(FileSizeLimit, AWriteAcrossItFailsAsOnAFullDiskAndLeavesEveryFileAsItWas) {
    WriteFile("small.txt", "small");
    WriteFile("big.bin", std::string(2 * kLimit, 'n'));
    if (!GetParam().prepare.empty()) {
        ASSERT_EQ(Jar(GetParam().prepare).code, 0);
    }
    if (GetParam().big == OnDisk::ReplacedBySmallerText) WriteFile("big.bin", "the old content of big.bin");
    if (GetParam().big == OnDisk::Removed) std::filesystem::remove(Path("big.bin"));
    const std::map<std::string, std::string> before = Snapshot(folder());

    LimitFileSize(kLimit);
    const ToolRun run = Jar(GetParam().command);

    EXPECT_EQ(run.code, 5) << run.output;
    EXPECT_NE(run.output.find(GetParam().message), std::string::npos) << run.output;
    EXPECT_EQ(Snapshot(folder()), before);
}

INSTANTIATE_TEST_SUITE_P(Writes, FileSizeLimit, ::testing::ValuesIn(kLimitedWrites),
                         [](const ::testing::TestParamInfo<LimitedWrite>& info) { return info.param.name; });

struct SpecialRead {
    const char* name;
    const char* file;                  // made as the special file
    std::vector<std::string> command;  // run after "a x.j small.txt"
    bool configuration;                // the file is named by JAR_CFG_FILE
    int code;
    const char* served;  // what a reader that waits for a writer would read
};

void PrintTo(const SpecialRead& c, std::ostream* out) {
    *out << c.name;
}

const SpecialRead kSpecialReads[] = {
    {"Archive", "special.j", {"l", "special.j"}, false, 6, "CHAPARC"},
    {"ListFile", "names.lst", {"a", "x.j", "!names.lst"}, false, 6, "small.txt\n"},
    {"CommentFile", "comment.txt", {"c", "x.j", "-zcomment.txt"}, false, 6, "a comment"},
    {"FileToAdd", "special", {"a", "x.j", "*"}, false, 1, "data"},
    {"Configuration", "jar.cfg", {"a", "x.j", "small.txt"}, true, 0, "OptionsForCommand a=-unknown\n"},
};

class SpecialFileReads : public ArchiverTest,
                         public ::testing::WithParamInterface<std::tuple<SpecialRead, SpecialKind>> {};

// A reader that waited would have read what the FIFO's stand-in writer served.
TEST_P(SpecialFileReads, AreFilesThatCannotBeOpenedAndNeverWaitedFor) {
    const auto& [read, kind] = GetParam();
    WriteFile("small.txt", "small");
    ASSERT_EQ(Jar({"a", "x.j", "small.txt"}).code, 0);
    kind.make(Path(read.file));
    const FifoWriterStandIn writer(Path(read.file), read.served);
    const Environment environment =
        read.configuration ? Environment{{"JAR_CFG_FILE", Path(read.file).string()}} : Environment{};

    const ToolRun run = Jar(read.command, environment);

    EXPECT_EQ(run.code, read.code) << run.output;
    if (read.code == 6) {
        EXPECT_NE(run.output.find("Cannot open"), std::string::npos) << run.output;
    }
}

INSTANTIATE_TEST_SUITE_P(Reads, SpecialFileReads,
                         ::testing::Combine(::testing::ValuesIn(kSpecialReads),
                                            ::testing::ValuesIn(special_files::kSpecialKinds)),
                         [](const ::testing::TestParamInfo<std::tuple<SpecialRead, SpecialKind>>& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

}  // namespace
