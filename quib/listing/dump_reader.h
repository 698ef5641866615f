#pragma once
// The listing dump read one line at a time: sections ARCHIVE, CHAPTER=n and
// FILE=name, each followed by its properties indented by two blanks.
#include <cstdint>
#include <span>
#include <string_view>

#include "quib/listing/archive_listing.h"
#include "quib/listing/file_entries.h"

enum class DumpSection { Other, Archive, Chapter, File };

// The highest chapter number a listing takes, far above the chapters of any real
// archive; a dump naming a higher one stops as at a bad number. It bounds the
// chapter grid's rows and the loops over a file's chapters.
inline constexpr int kMaxChapter = 100000;

// The values that carry from one line to the next.
struct ListingDumpState {
    ArchiveListing listing;
    FileEntryList* fileEntries = nullptr;
    DumpSection section = DumpSection::Other;
    int chapterRow = 0;
    // Until a "CHAPTERSRANGE" line gives one, the range is empty, so an
    // "ATTRIBUTES" line before it appends no entry.
    int firstChapter = 1;
    int lastChapter = 0;
    // A line without "=" leaves the previous line's value in force.
    AnsiString value;
    // The line being read, from 1, for the messages that name it.
    std::int64_t line = 1;
    // What a reader that starts at a FILE line inside the dump needs to know of its
    // own lines: which scratch cells (a bit per column) and whether the chapter
    // range were set by them, and whether an entry took a cell or a range they did
    // not set, or a section other than FILE began.
    unsigned ownCells = 0;
    bool ownRange = false;
    bool readsEarlierLines = false;
};

class ListingDumpReader {
public:
    // Appends the files to fileEntries, cleared first.
    explicit ListingDumpReader(FileEntryList& fileEntries);

    // One read of the dump (at most 299 characters, the line break included when
    // the read reached it). A bad integer, or a chapter number above kMaxChapter,
    // raises EConvertError; the listing then stops with what was read so far.
    void FeedLine(std::string_view line);

    // After the last line: every chapter row that no CHAPTER block named becomes
    // its number and "Deleted".
    void Finish();
    // For a reader of a piece of the dump that begins with a FILE line: whether what
    // it read depends on no line before the piece, so that TakeOver gives what
    // reading the piece's lines here would have given.
    bool StandsAlone() const { return !state_.readsEarlierLines; }
    // The files, sums and carried values of pieces that follow each other, each read
    // on its own (StandsAlone), as if their lines had been read here in turn; the
    // pieces are left without their files.
    void TakeOver(std::span<ListingDumpReader* const> pieces);

    ArchiveListing& Listing() { return state_.listing; }
    std::int64_t Line() const { return state_.line; }

private:
    void OpenSection(std::string_view name);
    void ApplyProperty(std::string_view name);
    // What a piece read on its own leaves for the lines after it.
    void CarryOn(ListingDumpState& own);

    ListingDumpState state_;
    AnsiString key_;  // the line's key upper-cased; kept to reuse its storage
};
