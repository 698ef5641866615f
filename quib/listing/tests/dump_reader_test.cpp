#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "platform/tests/special_files.h"
#include "quib/listing/dump_file.h"
#include "quib/listing/dump_reader.h"
#include "vcl/testing/case_names.h"

namespace {

std::vector<FileRow> EntryRows(const FileEntryList& fileEntries) {
    std::vector<FileRow> rows(static_cast<std::size_t>(fileEntries.Count() / kFileColumnCount));
    for (int i = 0; i < fileEntries.Count(); ++i) {
        rows[static_cast<std::size_t>(i / kFileColumnCount)][i % kFileColumnCount] = fileEntries[i];
    }
    return rows;
}

ArchiveListing Read(const char* fixture, FileEntryList& fileEntries) {
    const auto listing = ReadListingDump(AnsiString(LISTING_FIXTURES) + "/" + fixture, fileEntries);
    EXPECT_TRUE(listing.has_value()) << fixture;
    return listing.value_or(ArchiveListing{});
}

struct EntriesCase {
    const char* fixture;
    std::vector<FileRow> entries;
    int fileCount;
    std::int64_t totalSize;
    const char* error;  // empty: read to the end
};

void PrintTo(const EntriesCase& c, std::ostream* os) { testing_support::PrintName(c.fixture, os); }

const EntriesCase kEntriesCases[] = {
    {"one_file.dmp",
     {{"README.TXT", "1234", "A..R.", "2024-01-03 - 04:05:06", "2024-01-02 - 03:04:05", "2024-01-04 - 05:06:07", "1"}},
     1, 1234, ""},
    {"lower_case_keys.dmp", {{"A.TXT", "10", "A....", "", "", "", "1"}}, 0, 10, ""},
    {"accented_name.dmp", {{"CAF\xC3\x89 \xC3\x80 LA CARTE.TXT", "", ".....", "", "", "", "1"}}, 0, 0, ""},
    {"crlf.dmp", {{"A.TXT", "10", "...R.", "", "", "", "1"}}, 0, 10, ""},
    // Three leading blanks, or a blank before the "=", match no property.
    {"three_blanks.dmp", {{"A", "10", ".....", "", "", "", "1"}, {"B", "10", ".....", "", "", "", "1"}}, 0, 10, ""},
    // One entry per chapter of the range; the size counts once.
    {"range_2_4.dmp",
     {{"X", "100", ".H...", "", "", "", "2"}, {"X", "100", ".H...", "", "", "", "3"}, {"X", "100", ".H...", "", "", "", "4"}},
     0, 100, ""},
    // A block without "ATTRIBUTES" gives no entry, though its size and its
    // "CREATED" count; the next block keeps its texts and its range.
    {"no_attributes.dmp", {{"B", "7", "..S..", "", "2024-01-02 - 03:04:05", "", "1"}}, 1, 12, ""},
    // A block without "LASTACCESS" keeps the previous file's; a property after
    // "ATTRIBUTES" reaches only the next file.
    {"carry_over.dmp",
     {{"A", "", ".....", "", "", "2024-01-04 - 05:06:07", "1"},
      {"B", "", "....D", "2024-05-05 - 05:05:05", "", "2024-01-04 - 05:06:07", "1"}},
     0, 0, ""},
    {"attributes_before_range.dmp", {}, 0, 0, ""},
    {"big_sizes.dmp", {{"BIG", "3000000000", ".....", "", "", "", "1"}, {"HUGE", "5000000000", ".....", "", "", "", "1"}},
     0, 8000000000, ""},
    // Sizes whose total passes the highest or the lowest a total can show: every
    // file stays listed and the total stops at the limit it passed; a total that
    // comes back within the limits is exact.
    {"sizes_past_the_highest_total.dmp",
     {{"BIG", "9223372036854775807", ".....", "", "", "", "1"}, {"BIGGER", "9223372036854775807", ".....", "", "", "", "1"},
      {"LAST", "5", ".....", "", "", "", "1"}},
     0, INT64_MAX, ""},
    {"sizes_past_the_lowest_total.dmp",
     {{"LOW", "-9223372036854775808", ".....", "", "", "", "1"}, {"LOWER", "-1", ".....", "", "", "", "1"}}, 0, INT64_MIN,
     ""},
    {"sizes_back_below_the_highest_total.dmp",
     {{"BIG", "9223372036854775807", ".....", "", "", "", "1"}, {"ONE", "1", ".....", "", "", "", "1"},
      {"BACK", "-2", ".....", "", "", "", "1"}},
     0, INT64_MAX - 1, ""},
    // The listing stops at the bad line; what came before stays.
    {"bad_integer.dmp", {{"A", "1", ".....", "", "", "", "1"}}, 0, 1, "'12X' is not a valid integer value"},
    // An unknown section, and a line without "=", end the block: the properties up to
    // the next known section line go nowhere.
    {"unknown_sections.dmp", {{"B", "", ".H...", "", "", "", "1"}}, 0, 0, ""},
    // A chapter number past the highest a listing takes stops it like a bad number,
    // before a single entry of its range is made.
    {"range_beyond_limit.dmp", {{"A", "1", ".....", "", "", "", "1"}}, 0, 1,
     "Line 6 of the listing names chapter 2000000000, beyond the last chapter a listing can show (100000)"},
    {"range_start_beyond_limit.dmp", {}, 0, 1,
     "Line 3 of the listing names chapter 100001, beyond the last chapter a listing can show (100000)"},
};

class DumpEntriesTest : public ::testing::TestWithParam<EntriesCase> {};

TEST_P(DumpEntriesTest, FillsFileEntries) {
    const EntriesCase& c = GetParam();
    FileEntryList fileEntries;
    fileEntries.AddFile({"STALE ENTRY OF AN EARLIER LISTING", "1", ".....", "", "", ""}, 1, 1);
    const ArchiveListing listing = Read(c.fixture, fileEntries);
    EXPECT_EQ(EntryRows(fileEntries), c.entries);
    EXPECT_EQ(fileEntries.Count() % kFileColumnCount, 0);
    EXPECT_EQ(listing.fileCount, c.fileCount);
    EXPECT_EQ(listing.totalSize, c.totalSize);
    EXPECT_EQ(listing.error, c.error);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DumpEntriesTest, ::testing::ValuesIn(kEntriesCases), ::testing::PrintToStringParamName());

struct ChaptersCase {
    const char* fixture;
    std::vector<ChapterRow> rows;
    std::optional<int> currentRow;
    const char* error;
};

void PrintTo(const ChaptersCase& c, std::ostream* os) { testing_support::PrintName(c.fixture, os); }

const ChaptersCase kChaptersCases[] = {
    {"chapters.dmp",
     {{"1", "LA....", "2024-01-03 - 04:05:06", "2024-01-02 - 03:04:05"},
      {"2", "Deleted", "", ""},
      {"3", "....HE", "2024-03-02 - 00:00:02", "2024-03-01 - 00:00:01"}},
     3, ""},
    // A CHAPTER line naming no row of the grid changes no row.
    {"chapter_outside.dmp", {{"1", "L.....", "", ""}, {"2", "Deleted", "", ""}}, 2, ""},
    // Stopped before the end: no row is marked "Deleted".
    {"chapter_bad_number.dmp", {{"1", "L.....", "", ""}, {"", "", "", ""}}, 2, "'TWO' is not a valid integer value"},
    {"max_chapter_zero.dmp", {}, 0, ""},
    {"one_file.dmp", {}, std::nullopt, ""},
    // No row is made for a count past the highest chapter: the grid stays small.
    {"max_chapter_beyond_limit.dmp", {}, std::nullopt,
     "Line 2 of the listing names chapter 20000000, beyond the last chapter a listing can show (100000)"},
    {"chapter_beyond_limit.dmp", {{"1", "L.....", "", ""}, {"", "", "", ""}}, 2,
     "Line 5 of the listing names chapter 100001, beyond the last chapter a listing can show (100000)"},
};

class DumpChaptersTest : public ::testing::TestWithParam<ChaptersCase> {};

TEST_P(DumpChaptersTest, FillsChapterRows) {
    const ChaptersCase& c = GetParam();
    FileEntryList fileEntries;
    const ArchiveListing listing = Read(c.fixture, fileEntries);
    EXPECT_EQ(listing.chapters, c.rows);
    EXPECT_EQ(listing.currentChapterRow, c.currentRow);
    EXPECT_EQ(listing.error, c.error);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DumpChaptersTest, ::testing::ValuesIn(kChaptersCases), ::testing::PrintToStringParamName());

// One file over every chapter a listing takes: an entry per chapter, in order, all
// from the one block of the dump.
TEST(DumpEntriesTest, ARangeUpToTheHighestChapterGivesAnEntryPerChapter) {
    FileEntryList fileEntries;
    const ArchiveListing listing = Read("range_at_limit.dmp", fileEntries);
    EXPECT_EQ(listing.error, "");
    ASSERT_EQ(fileEntries.Count(), std::int64_t{kFileColumnCount} * 100000);
    EXPECT_EQ(fileEntries[colChapter], "1");
    EXPECT_EQ(fileEntries[kFileColumnCount * 99999 + colName], "A");
    EXPECT_EQ(fileEntries[kFileColumnCount * 99999 + colChapter], "100000");
    EXPECT_EQ(listing.scratch[colChapter], "100000");
}

TEST(DumpArchiveTest, FillsTheArchiveDetailsInUpperCase) {
    FileEntryList fileEntries;
    const ArchiveDetails details = Read("archive.dmp", fileEntries).details;
    EXPECT_EQ(details.flag, "A..R.");
    EXPECT_EQ(details.createDate, "2023-11-05");
    EXPECT_EQ(details.createTime, "08:09:10");
    EXPECT_EQ(details.modifyDate, "2024-02-29");
    EXPECT_EQ(details.modifyTime, "23:59:58");
    EXPECT_EQ(details.create, "1.00");
    EXPECT_EQ(details.update, "1.10");
    EXPECT_EQ(details.extract, "0.95");
    EXPECT_EQ(details.list, "2.5B");
}

TEST(DumpArchiveTest, TheScratchRowHoldsTheFileLastRead) {
    FileEntryList fileEntries;
    const ArchiveListing listing = Read("bad_integer.dmp", fileEntries);
    EXPECT_EQ(listing.scratch[colName], "B");
    EXPECT_EQ(listing.scratch[colFlags], ".....");
}

// A size that is no number is written into the scratch row before it is read,
// so the file grid's first row shows it beside the conversion error.
TEST(DumpArchiveTest, ABadSizeStaysInTheScratchRow) {
    FileEntryList fileEntries;
    const ArchiveListing listing = Read("bad_integer.dmp", fileEntries);
    EXPECT_EQ(listing.scratch[colSize], "12X");
    EXPECT_EQ(listing.totalSize, 1);
}

TEST(DumpFileTest, ADumpThatCannotBeOpenedGivesNothingAndKeepsTheEntries) {
    FileEntryList fileEntries;
    fileEntries.AddFile({"KEPT", "1", ".....", "", "", ""}, 1, 1);
    EXPECT_FALSE(ReadListingDump(AnsiString(LISTING_FIXTURES) + "/missing.dmp", fileEntries).has_value());
    EXPECT_EQ(fileEntries.Count(), kFileColumnCount);
}

// A dump that is no regular file (planted, or left by a failed listing) is one that
// cannot be opened: the read neither waits for a writer nor reads what one sends.
class SpecialDumpTest : public testing::TestWithParam<special_files::SpecialKind> {};

TEST_P(SpecialDumpTest, IsADumpThatCannotBeOpened) {
    const std::filesystem::path folder = testing::TempDir() + "special_dump_" + GetParam().name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path dump = folder / "Quib.DMP";
    GetParam().make(dump);
    const special_files::FifoWriterStandIn writer(dump, "FILE=SENT\n  CHAPTERSRANGE=1-1\n  ATTRIBUTES=1\n");
    FileEntryList fileEntries;
    EXPECT_FALSE(ReadListingDump(dump.string(), fileEntries).has_value());
    EXPECT_EQ(fileEntries.Count(), 0);
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialDumpTest, testing::ValuesIn(special_files::kSpecialKinds),
                         testing::PrintToStringParamName());

}  // namespace

// Names upper-case as the locale's rules have it, whatever their length and
// whichever bytes stand beside the letters' ranges.
TEST(DumpReaderTest, NamesAreUpperCasedAsTheRunTimeDoes) {
    const std::string kNames[] = {
        "a", "abcdefg", "abcdefgh", "abcdefghi", "abcdefghijklmnopqrstuvwxyz",
        "`az{@AZ[`az{@AZ[`", "0123456789 _-.~/\\|", "\x01\x1f\x7f abcdefgh",
        "caf\xc3\xa9 \xc3\xa0 la carte.txt", "abcdefg\xc3\xa9", "abcdefgh\xff" "abcdefgh",
    };
    for (const std::string& name : kNames) {
        FileEntryList fileEntries;
        ListingDumpReader reader(fileEntries);
        reader.FeedLine("FILE=" + name + "\n");
        reader.FeedLine("  CHAPTERSRANGE=1-1\n");
        reader.FeedLine("  ATTRIBUTES=0\n");
        ASSERT_EQ(fileEntries.Count(), kFileColumnCount);
        EXPECT_EQ(fileEntries[colName], AnsiUpperCase(Trim(name))) << name;
    }
}

// The grid shows a name upper-cased; the listing also keeps it as the archive
// spells it, trimmed as the value is, which is the name its file has on disk.
TEST(DumpReaderTest, EachFileKeepsItsNameAsTheArchiveSpellsIt) {
    const std::string kStored[] = {"docs/Read Me.txt", "a?.txt", "A.TXT", "caf\xc3\xa9.txt", std::string(70, 'x')};
    for (const std::string& stored : kStored) {
        for (const std::string& line : {"FILE=" + stored + "\n", "file= " + stored + " \r\n"}) {
            FileEntryList fileEntries;
            ListingDumpReader reader(fileEntries);
            reader.FeedLine(line);
            reader.FeedLine("  CHAPTERSRANGE=1-2\n");
            reader.FeedLine("  ATTRIBUTES=0\n");
            const auto files = fileEntries.Files();
            ASSERT_EQ(files->files.size(), 1u);
            EXPECT_EQ(files->StoredName(0), stored);
            EXPECT_EQ(fileEntries[colName], AnsiUpperCase(stored));
        }
    }
}

// A key names a property when upper-casing it gives the name: in any ASCII case,
// and beyond ASCII as the run time upper-cases ("ı" and "ſ" become "I" and "S");
// a key one byte off at either end, or in the middle, names none.
TEST(DumpReaderTest, AKeyNamesThePropertyItsUpperCaseIs) {
    struct KeyCase {
        const char* key;
        bool names;
    };
    const KeyCase kCases[] = {
        {"  SIZE", true},          {"  size", true},           {"  sIzE", true},
        {"  \xc5\xbfize", true},   {"  SIZ", false},           {"  SIZEE", false},
        {"  SIZF", false},         {"  SIZE ", false},         {"   SIZE", false},
        {"  S\xc4\xb0ZE", false},  {"  SIZ\xc3\xa9", false},
    };
    for (const KeyCase& c : kCases) {
        FileEntryList fileEntries;
        ListingDumpReader reader(fileEntries);
        reader.FeedLine("FILE=A\n");
        reader.FeedLine(std::string(c.key) + "=12\n");
        EXPECT_EQ(reader.Listing().scratch[colSize], c.names ? "12" : "") << c.key;
    }
    // The longest name, and keys one byte longer or shorter, or one byte off.
    const KeyCase kLongCases[] = {
        {"  VERSIONTOEXTRACT", true},   {"  versiontoextract", true},  {"  VERSIONTOEXTRACTS", false},
        {"  VERSIONTOEXTRAC", false},   {"  VERSIONTOEXTRACU", false}, {"  VERSIONUOEXTRACT", false},
        {"  VERSIONTOEXTRA\xc4\xb1", false},
    };
    for (const KeyCase& c : kLongCases) {
        FileEntryList fileEntries;
        ListingDumpReader reader(fileEntries);
        reader.FeedLine("ARCHIVE=X\n");
        reader.FeedLine(std::string(c.key) + "=7.00\n");
        EXPECT_EQ(reader.Listing().details.extract, c.names ? "7.00" : "") << c.key;
    }
    FileEntryList fileEntries;
    ListingDumpReader reader(fileEntries);
    reader.FeedLine("f\xc4\xb1le=A\n");
    reader.FeedLine("  CHAPTERSRANGE=1-1\n");
    reader.FeedLine("  ATTRIBUTES=0\n");
    EXPECT_EQ(fileEntries.Count(), kFileColumnCount);
}

// A date-time, trimmed, is the text before its first blank and the eight
// characters after it, whatever the dump's own form would have.
TEST(DumpReaderTest, AFileDateTimeIsCutAtItsFirstBlank) {
    const std::pair<const char*, const char*> kCases[] = {
        {"2024-01-02 03:04:05", "2024-01-02 - 03:04:05"},
        {"2024-01-02 03:04:05.678", "2024-01-02 - 03:04:05"},
        {"2024-01-02 3:04:05", "2024-01-02 - 3:04:05"},
        {"2024-1-2 03:04:05", "2024-1-2 - 03:04:05"},
        {"2024- 1-02 03:04:05", "2024- - 1-02 03:"},
        {"2024-01-0  03:04:05", "2024-01-0 -  03:04:0"},
        {" 2024-01-0 03:04:05", "2024-01-0 - 03:04:05"},
        {"2024-01-0203:04:05", " - 2024-01-"},
        {"2024-01-02 ", " - 2024-01-"},
        {"2024-01-02", " - 2024-01-"},
        {"2024-01-02\t03:04:05", " - 2024-01-"},
    };
    for (const auto& [value, cell] : kCases) {
        FileEntryList fileEntries;
        ListingDumpReader reader(fileEntries);
        reader.FeedLine("FILE=A\n");
        reader.FeedLine(std::string("  MODIFIED=") + value + "\n");
        EXPECT_EQ(reader.Listing().scratch[colModified], cell) << value;
    }
}
