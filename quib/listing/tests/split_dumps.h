#pragma once
// Dumps for reading in pieces, written to files of the test's own, and what a
// read of one gives, to compare with reading its lines one after the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "quib/listing/dump_file.h"
#include "quib/listing/tests/listing_texts.h"
#include "vcl/testing/case_names.h"

struct SplitCase {
    const char* name;
    DumpSplit split;
};

inline void PrintTo(const SplitCase& c, std::ostream* os) { testing_support::PrintName(c.name, os); }

inline constexpr DumpSplit kLineAfterLine{std::size_t{1} << 20, std::size_t{1} << 20, 1};

inline const SplitCase kSplits[] = {
    {"SmallBlocksAPieceAtEveryFileLine", {64, 1, 8}},
    {"BlocksOfAboutOneReadThreePieces", {300, 40, 3}},
    {"OneBlockEightPieces", {std::size_t{1} << 20, 1, 8}},
    {"BlocksDoublingFromOneReadFourPieces", {4096, 40, 4, 300}},
};

// The entries the files hold, seven texts each: the count a list must give.
inline std::int64_t EntryTextsHeld(const FileEntryList& fileEntries) {
    const auto files = fileEntries.Files();
    std::int64_t entries = 0;
    for (std::size_t file = 0; file < files->files.size(); ++file) {
        const ListedFile& listed = files->files[file];
        entries += std::int64_t{listed.lastChapter} - listed.firstChapter + 1;
    }
    return entries * kFileColumnCount;
}

// The listing the dump gives, into a list of the given text limit; the list's
// count must be that of the files it holds.
inline std::vector<std::string> ReadTexts(const std::filesystem::path& dump, const DumpSplit& split,
                                          std::uint64_t textLimit = kTextLimit) {
    FileEntryList fileEntries(textLimit);
    const auto listing = ReadListingDump(dump.string(), fileEntries, split);
    EXPECT_EQ(fileEntries.Count(), EntryTextsHeld(fileEntries)) << dump.filename();
    return listing ? ListingTexts(*listing, fileEntries) : std::vector<std::string>{"cannot be opened"};
}

// A dump file of the test's own, as the tests run side by side; removed at the end.
struct ScratchDump {
    std::filesystem::path path;

    explicit ScratchDump(const std::string& text) {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "." + test->name() + ".dmp";
        std::replace(name.begin(), name.end(), '/', '_');
        path = std::filesystem::path(::testing::TempDir()) / name;
        std::ofstream(path, std::ios::binary) << text;
    }
    ~ScratchDump() { std::filesystem::remove(path); }
};

// Files in every shape a piece can meet: properties missing, so that texts and
// ranges carry over from a file in an earlier piece; keys in lower case; empty
// ranges; CR LF; a name longer than a read; a line without "="; chapters and an
// unknown section among the files. A bad number or chapter can stop the listing
// at a file far into the dump.
inline std::string VariedDump(int files, int stopAt, const std::string& stopLine) {
    std::string dump = "ARCHIVE=A.J\n  MAXCHAPTER=3\nCHAPTER=1\n  FLAGS=1\n";
    for (int i = 0; i < files; ++i) {
        const std::string n = std::to_string(i);
        dump += i % 17 == 5 ? "file=f" + n + "\n" : "FILE=f" + n + (i % 23 == 3 ? std::string(400, 'x') : "") + "\n";
        if (i % 7 != 1) dump += "  CREATED=2024-01-02 03:04:" + std::to_string(i % 60) + "\n";
        if (i % 5 != 2) dump += "  MODIFIED=2024-13-02 03:04:05\n";
        if (i % 9 != 4) dump += "  LASTACCESS=2024-01-0" + std::to_string(i % 10) + " 03:04:05\r\n";
        if (i % 4 != 3) dump += (i % 8 == 1 ? "  size=" : "  SIZE=") + std::to_string(i * 1000) + "\n";
        if (i % 11 != 6) dump += "  CHAPTERSRANGE=" + std::to_string(1 + i % 3) + "-" + std::to_string(2 + i % 2) + "\n";
        if (i % 29 == 8) dump += "  ATTRIBUTES\n";
        if (i == stopAt) dump += stopLine;
        if (i % 13 != 12) dump += "  ATTRIBUTES=" + std::to_string(i % 32) + "\n";
        if (i % 61 == 30) dump += "CHAPTER=2\n  FLAGS=3\n";
        if (i % 67 == 40) dump += "\nOTHER=1\n  SIZE=5\n";
    }
    return dump;
}

// Files with every property, so that pieces stand alone, and now and then lines
// of another kind after a file.
inline std::string CompleteDump(int files, int every, const std::string& lines) {
    std::string dump = "ARCHIVE=A.J\n  MAXCHAPTER=3\n";
    for (int i = 0; i < files; ++i) {
        dump += "FILE=F" + std::to_string(i) + "\n  CREATED=2024-01-02 03:04:05\n  MODIFIED=2024-01-02 03:04:06\n"
                "  LASTACCESS=2024-01-02 03:04:07\n  SIZE=" + std::to_string(i) + "\n  CHAPTERSRANGE=1-2\n"
                "  ATTRIBUTES=" + std::to_string(i % 32) + "\n";
        if (i % every == every - 1) dump += lines;
    }
    return dump;
}

struct DumpCase {
    const char* name;
    std::string text;
};

inline void PrintTo(const DumpCase& c, std::ostream* os) { testing_support::PrintName(c.name, os); }
