// Extraction through links that already stand in the output folder: a link may
// lead anywhere, so the real place of every folder on the way and of the file
// decides whether a stored name is written.
#include "tools/tests/archiver_fixture.h"

namespace {

struct Link {
    const char* path;    // below the test folder
    const char* target;  // a leading "@" stands for the test folder's absolute path
};

struct LinkCase {
    const char* name;
    std::vector<const char*> folders;  // made before the links, besides "outside"
    std::vector<Link> links;
    const char* command;
    const char* storedName;
    int code;
    const char* written;  // where the data lands, or null when nothing may be written
};

const LinkCase kLinkCases[] = {
    {"FolderLinkLeadingOut", {}, {{"out/sub", "../outside"}}, "x", "sub/pwn", 1, nullptr},
    {"AbsoluteFolderLinkLeadingOut", {}, {{"out/sub", "@/outside"}}, "x", "sub/pwn", 1, nullptr},
    {"ChainOfLinksLeadingOut", {}, {{"out/sub", "hop"}, {"out/hop", "../outside"}}, "x", "sub/pwn", 1, nullptr},
    {"LinkDeeperOnTheWay", {}, {{"out/sub/deeper", "../../outside"}}, "x", "sub/deeper/pwn", 1, nullptr},
    {"FileLinkLeadingOut", {}, {{"out/pwn", "../outside/pwn"}}, "e", "sub/pwn", 1, nullptr},
    {"DanglingFileLinkLeadingOut", {}, {{"out/sub/pwn", "../../outside/new"}}, "x", "sub/pwn", 1, nullptr},
    {"LinksInACircle", {}, {{"out/sub", "loop"}, {"out/loop", "sub"}}, "x", "sub/pwn", 1, nullptr},
    {"FolderLinkStayingInside", {"out/real"}, {{"out/sub", "real"}}, "x", "sub/pwn", 0, "out/real/pwn"},
    {"OutputFolderItselfALink", {}, {{"out", "outside"}}, "x", "sub/pwn", 0, "outside/sub/pwn"},
};

void PrintTo(const LinkCase& c, std::ostream* out) {
    *out << c.name;
}

class ExtractionThroughLinks : public ArchiverTest, public ::testing::WithParamInterface<LinkCase> {
protected:
    void MakeLink(const Link& link) const {
        std::string target = link.target;
        if (target.starts_with('@')) {
            target = folder().string() + target.substr(1);
        }
        std::filesystem::create_directories(Path(link.path).parent_path());
        std::filesystem::create_symlink(target, Path(link.path));
    }
};

TEST_P(ExtractionThroughLinks, WritesOnlyWhereTheRealPlaceIsInsideTheOutputFolder) {
    const LinkCase& c = GetParam();
    WriteFile(c.storedName, "payload");
    ASSERT_EQ(Jar({"a", "data.J", c.storedName}).code, 0);
    std::filesystem::create_directories(Path("outside"));
    for (const char* folder : c.folders) {
        std::filesystem::create_directories(Path(folder));
    }
    for (const Link& link : c.links) {
        MakeLink(link);
    }

    const ToolRun run = Jar({c.command, "data.J", "-oout", "-y"});

    EXPECT_EQ(run.code, c.code) << run.output;
    if (c.written != nullptr) {
        EXPECT_EQ(ReadFile(c.written), "payload");
    } else {
        EXPECT_NE(run.output.find("leads outside the output folder"), std::string::npos) << run.output;
        EXPECT_TRUE(std::filesystem::is_empty(Path("outside")));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ExtractionThroughLinks, ::testing::ValuesIn(kLinkCases),
                         [](const ::testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

}  // namespace
