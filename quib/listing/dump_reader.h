#pragma once
// The listing dump read one line at a time: sections ARCHIVE, CHAPTER=n and
// FILE=name, each followed by its properties indented by two blanks.
#include <string_view>

#include "quib/listing/archive_listing.h"
#include "vcl/string_list.h"

enum class DumpSection { Other, Archive, Chapter, File };

// The values that carry from one line to the next.
struct ListingDumpState {
    ArchiveListing listing;
    TStringList* fileEntries = nullptr;
    DumpSection section = DumpSection::Other;
    int chapterRow = 0;
    // Until a "CHAPTERSRANGE" line gives one, the range is empty, so an
    // "ATTRIBUTES" line before it appends no entry.
    int firstChapter = 1;
    int lastChapter = 0;
    // A line without "=" leaves the previous line's value in force.
    AnsiString value;
};

class ListingDumpReader {
public:
    // Appends seven texts per file and chapter to fileEntries, cleared first.
    explicit ListingDumpReader(TStringList& fileEntries);

    // One read of the dump (at most 299 characters, the line break included when
    // the read reached it). A bad integer raises EConvertError; the listing then
    // stops with what was read so far.
    void FeedLine(std::string_view line);

    // After the last line: every chapter row that no CHAPTER block named becomes
    // its number and "Deleted".
    void Finish();

    ArchiveListing& Listing() { return state_.listing; }

private:
    void OpenSection(std::string_view name);
    void ApplyProperty(std::string_view name);

    ListingDumpState state_;
};
