// REARJ's configuration file read line by line from fixtures and written back.
#include "convert/rearj_config.h"

#include <gtest/gtest.h>

#include "convert/tests/convert_fixture.h"
#include "common/keyvalue/text_file.h"

namespace {

struct ReadResult {
    FormatTable table;
    std::optional<AnsiString> external;
};

// The table is taken by value, so a caller can hand in a filled table to test merging; the reader
// fills it from each piece of the fixture, and the table is returned with the external command.
ReadResult Read(const std::string& fixture, FormatTable table = {})
{
    ReArjConfigReader reader(table);
    keyvalue::ReadTextPieces(std::string(CONVERT_FIXTURES) + "/" + fixture,
                             [&](const std::string& line) { reader.Feed(line); });
    return {table, reader.External()};
}

// All five fields are compared, so a difference in any one of them fails the check.
bool SameEntry(const Switches& a, const Switches& b)
{
    return a.AddPath == b.AddPath && a.AddSwitch == b.AddSwitch && a.ExtractPath == b.ExtractPath &&
           a.ExtractSwitch == b.ExtractSwitch && a.SupportFlags == b.SupportFlags;
}

TEST(ReArjConfigReader, ReadsBlocksInAnyCaseAndOrderAcrossBlankLinesAndCrLf)
{
    const ReadResult read = Read("mixed_crlf.cfg");
    // The ZIP add switch keeps its leading blank, while ARC, which has no block in the file, stays
    // empty.
    EXPECT_TRUE(SameEntry(read.table[FormatIndex("ZIP")], {"zip", " -r \"%s\" . -i *", "unzip", "\"%s\"", "AD"}));
    EXPECT_TRUE(SameEntry(read.table[FormatIndex("ARJ")], {"arj", "", "arj", "x -y \"%s\"", ""}));
    EXPECT_EQ(read.external, "scan -q");
    EXPECT_TRUE(read.table[FormatIndex("ARC")].AddPath.empty());
}

TEST(ReArjConfigText, WritesTheVirusLineThenTheConfiguredBlocksInTableOrder)
{
    const ReadResult read = Read("mixed_crlf.cfg");
    EXPECT_EQ(ReArjConfigText(read.table, *read.external), Fixture("mixed_written.cfg"));
}

TEST(ReArjConfigText, AnExternalCommandOfBlanksWritesNoVirusLine)
{
    // The expected text is the written fixture without its first VIRUS line.
    EXPECT_EQ(ReArjConfigText(Read("mixed_crlf.cfg").table, "   "),
              Fixture("mixed_written.cfg").substr(std::string("VIRUS scan -q\n").size()));
}

TEST(ReArjConfigReader, ABlockCutShortByTheEndKeepsTheOtherEntries)
{
    // The ARC block ends before its extract line, which stays empty, and the earlier ZIP block is
    // kept.
    const ReadResult read = Read("cut_short.cfg");
    EXPECT_EQ(read.table[FormatIndex("ZIP")].AddPath, "zip");
    EXPECT_EQ(read.table[FormatIndex("ARC")].AddPath, "pkpak");
    EXPECT_EQ(read.table[FormatIndex("ARC")].ExtractPath, "");
}

TEST(ReArjConfigReader, AVirusLineWhoseCommandIsAFormatNameStartsThatBlock)
{
    const ReadResult read = Read("virus_format.cfg");
    EXPECT_EQ(read.external, "zip");
    EXPECT_TRUE(SameEntry(read.table[FormatIndex("ZIP")], {"zip", "-r \"%s\"", "unzip", "\"%s\"", "D"}));
}

TEST(ReArjConfigReader, VirusElsewhereThanAtTheStartCostsTheLineItsFirstFiveCharacters)
{
    const ReadResult read = Read("virus_elsewhere.cfg");
    // The five characters dropped are "VIRUS"'s length, counted from the start of the line rather
    // than from the word, and the line starts no ZIP block.
    EXPECT_EQ(read.external, "rus ZIP");
    EXPECT_TRUE(read.table[FormatIndex("ZIP")].AddPath.empty());
}

TEST(ReArjConfigReader, AFileMergesIntoWhatTheTableHeld)
{
    FormatTable table;
    // The fixture has no ARC block, so this entry must survive the read.
    table[FormatIndex("ARC")] = {"arc", "a", "arc", "x", "A"};
    const ReadResult read = Read("mixed_crlf.cfg", table);
    EXPECT_EQ(read.table[FormatIndex("ARC")].AddPath, "arc");
    EXPECT_EQ(read.table[FormatIndex("ZIP")].AddPath, "zip");
}

struct IndexCase {
    const char* name;
    int slot;
};

TEST(FormatIndex, TheFirstSlotOfThatExactName)
{
    // Matching is exact and case sensitive: "zip" gives -1, and "J" and "YC" have slots while
    // "JAR" and "YAC" do not, so names are not matched by prefix.
    for (const IndexCase& c : {IndexCase{"ARC", 0}, {"J", 4}, {"LZS", 5}, {"LZH", 6}, {"YC", 10}, {"ZOO", 12},
                               {"", 13}, {"zip", -1}, {"JAR", -1}, {"YAC", -1}})
        EXPECT_EQ(FormatIndex(c.name), c.slot) << c.name;
}

struct ExtensionCase {
    const char* archive;
    const char* format;
};

TEST(ArchiveFormat, TheUpperCaseExtensionAfterTheLastDotOfTheName)
{
    // Only the text after the last dot counts, so "tar.Gz" gives "GZ"; a dot in a folder name, a
    // colon after the dot, or a trailing dot gives no format.
    for (const ExtensionCase& c : {ExtensionCase{"/tmp/small.zip", "ZIP"}, {"/tmp/small.ZIP", "ZIP"},
                                   {"small.tar.Gz", "GZ"},
                                   {"/tmp/dir.d/small", ""}, {"small", ""}, {"a.b:c", ""}, {"small.", ""}})
        EXPECT_EQ(ArchiveFormat(c.archive), c.format) << c.archive;
}

}  // namespace
