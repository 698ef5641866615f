// The technical listing as the front-end's reader takes it.
#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <fstream>
#include <regex>

#include "tools/tests/archiver_fixture.h"

namespace {

// Forms are applied with regex_match, so the whole value must fit, e.g. "2001-02-03 04:05:06"; a
// longer or shorter value fails.
const std::regex kDateTime(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)");
const std::regex kNumber(R"(\d+)");
const std::regex kRange(R"(\d+-\d+)");

struct PropertyForm {
    const char* key;
    // With a null form only the key and its position are checked.
    const std::regex* form;  // null: any text
};

// The order of entries is the order the section must give its properties, because ExpectProperties
// compares them by index.
const std::vector<PropertyForm> kArchiveProperties = {
    {"FLAGS", &kNumber},          {"CREATED", &kDateTime},         {"MODIFIED", &kDateTime},
    {"VERSIONUSED", nullptr},     {"VERSIONTOUPDATE", nullptr},    {"VERSIONTOEXTRACT", nullptr},
    {"VERSIONTOLIST", nullptr},   {"MAXCHAPTER", &kNumber},
};
const std::vector<PropertyForm> kChapterProperties = {
    {"CREATED", &kDateTime}, {"MODIFIED", &kDateTime}, {"FLAGS", &kNumber}};
const std::vector<PropertyForm> kFileProperties = {
    {"CREATED", &kDateTime}, {"MODIFIED", &kDateTime}, {"LASTACCESS", &kDateTime},
    {"SIZE", &kNumber},      {"CHAPTERSRANGE", &kRange}, {"ATTRIBUTES", &kNumber}};

// The count is checked with ASSERT first so the loop never indexes past the section's properties;
// then each key must sit at its index and, where a form is set, the whole value must match it.
void ExpectProperties(const DumpSection& section, const std::vector<PropertyForm>& forms) {
    SCOPED_TRACE(section.name + "=" + section.value);
    ASSERT_EQ(section.properties.size(), forms.size());
    for (std::size_t i = 0; i < forms.size(); ++i) {
        EXPECT_EQ(section.properties[i].first, forms[i].key);
        if (forms[i].form != nullptr) {
            EXPECT_TRUE(std::regex_match(section.properties[i].second, *forms[i].form))
                << forms[i].key << "=" << section.properties[i].second;
        }
    }
}

TEST_F(ArchiverTest, TechnicalListingGivesEverySectionAndPropertyInOrder) {
    WriteFile("a.txt", "alpha");
    WriteFile("b.txt", "bravo!");
    ASSERT_EQ(Jar({"a", "data.J", "a.txt", "b.txt"}).code, 0);

    const std::vector<DumpSection> dump = Dump("data.J");

    // Two archived files give four sections: one ARCHIVE, one CHAPTER, then one FILE per file in
    // the order the names were given.
    ASSERT_EQ(dump.size(), 4u);
    EXPECT_EQ(dump[0].name, "ARCHIVE");
    ExpectProperties(dump[0], kArchiveProperties);
    EXPECT_EQ(dump[0].Get("MAXCHAPTER"), "1");
    EXPECT_EQ(dump[1].name, "CHAPTER");
    EXPECT_EQ(dump[1].value, "1");
    ExpectProperties(dump[1], kChapterProperties);
    for (const DumpSection& file : {dump[2], dump[3]}) {
        EXPECT_EQ(file.name, "FILE");
        ExpectProperties(file, kFileProperties);
        EXPECT_EQ(file.Get("CHAPTERSRANGE"), "1-1");
    }
    EXPECT_EQ(dump[2].value, "a.txt");
    // SIZE is the byte length of the content: "alpha" gives 5 and "bravo!" gives 6.
    EXPECT_EQ(dump[2].Get("SIZE"), "5");
    EXPECT_EQ(dump[3].value, "b.txt");
    EXPECT_EQ(dump[3].Get("SIZE"), "6");
}

TEST_F(ArchiverTest, TechnicalListingShowsTheFilesTimesAndAttributes) {
    WriteFile("plain.txt", "p");
    WriteFile("locked.txt", "l");
    WriteFile(".hidden", "h");
    // The modification time set here must come back in MODIFIED as the same year, month, day,
    // hour, minute and second text.
    SetModified(Path("plain.txt"), LocalTime(2001, 2, 3, 4, 5, 6));
    // With only owner_read left, locked.txt must report an ATTRIBUTES value different from the
    // plain file's 0, and .hidden must report its own value.
    std::filesystem::permissions(Path("locked.txt"), std::filesystem::perms::owner_read);
    ASSERT_EQ(Jar({"a", "data.J", "plain.txt", "locked.txt", ".hidden"}).code, 0);

    const std::vector<DumpSection> dump = Dump("data.J");

    EXPECT_EQ(Files(dump, "plain.txt").at(0).Get("MODIFIED"), "2001-02-03 04:05:06");
    EXPECT_EQ(Files(dump, "plain.txt").at(0).Get("ATTRIBUTES"), "0");
    EXPECT_EQ(Files(dump, "locked.txt").at(0).Get("ATTRIBUTES"), "8");
    EXPECT_EQ(Files(dump, ".hidden").at(0).Get("ATTRIBUTES"), "2");
}

TEST_F(ArchiverTest, TechnicalListingWithoutDumpNameGoesToStandardOutput) {
    WriteFile("a.txt", "alpha");
    ASSERT_EQ(Jar({"a", "data.J", "a.txt"}).code, 0);

    // Here "*.*" is taken as a mask, not a dump name, so the listing goes to standard output and
    // no file named "*.*" is created.
    const ToolRun run = Jar({"lt", "data.J", "*.*"});

    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(Sections(ParseDump(run.output), "FILE").size(), 1u);
    EXPECT_FALSE(Exists("*.*"));
}

struct DamagedStructureCase {
    const char* name;
    // The damage function gets the archive's path and changes that file in place.
    void (*damage)(const std::filesystem::path& archive);
};

// Removing the last three bytes cuts into b.txt's data, resizing to 120 bytes cuts inside the
// first header, and appending "more" leaves bytes after the archive's end.
const DamagedStructureCase kDamagedStructureCases[] = {
    {"CutInTheLastFilesData",
     [](const std::filesystem::path& a) { std::filesystem::resize_file(a, std::filesystem::file_size(a) - 3); }},
    {"CutInTheFirstHeader", [](const std::filesystem::path& a) { std::filesystem::resize_file(a, 120); }},
    {"DataAfterTheEnd", [](const std::filesystem::path& a) { std::ofstream(a, std::ios::app) << "more"; }},
};

void PrintTo(const DamagedStructureCase& c, std::ostream* out) {
    *out << c.name;
}

class DamagedStructure : public ArchiverTest, public ::testing::WithParamInterface<DamagedStructureCase> {};

// The listings pass over the file data, yet still see where the archive ends.
TEST_P(DamagedStructure, EveryListingEndsWithTheFatalCode) {
    WriteFile("a.txt", "alpha");
    // The 100000-byte b.txt gives the last file long data, so the three-byte cut falls inside it.
    WriteFile("b.txt", std::string(100000, 'b'));
    ASSERT_EQ(Jar({"a", "data.J", "a.txt", "b.txt"}).code, 0);

    GetParam().damage(Path("data.J"));

    // Every listing command gets the same third word, and each must end with 2 and report the
    // damage.
    for (const char* command : {"lt", "l", "ls", "v", "lc"}) {
        const ToolRun run = Jar({command, "data.J", "Quib.DMP"});
        EXPECT_EQ(run.code, 2) << command << ": " << run.output;
        EXPECT_NE(run.output.find("The archive is damaged"), std::string::npos) << command << ": " << run.output;
    }
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedStructure, ::testing::ValuesIn(kDamagedStructureCases),
                         [](const ::testing::TestParamInfo<DamagedStructureCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
