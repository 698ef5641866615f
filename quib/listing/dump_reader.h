#pragma once
// The listing dump read one line at a time: sections ARCHIVE, CHAPTER=n and
// FILE=name, each followed by its properties indented by two blanks.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "quib/listing/archive_listing.h"
#include "quib/listing/dump_state.h"
#include "quib/listing/file_entries.h"

// The highest chapter number a listing takes, far above the chapters of any real
// archive; a dump naming a higher one stops as at a bad number. It bounds the
// chapter grid's rows and the loops over a file's chapters.
inline constexpr int kMaxChapter = 100000;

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
    // Memory ran out while a line was read: the file being read is left out of the
    // file count, as it is out of the files, so that the two agree.
    void StopForLackOfMemory();
    // For a reader of a piece of the dump that begins with a FILE line: whether what
    // it read depends on no line before the piece, so that TakeOver gives what
    // reading the piece's lines here would have given.
    bool StandsAlone() const { return !state_.readsEarlierLines_; }
    // The files, sums and carried values of pieces that follow each other, each read
    // on its own (StandsAlone), as if their lines had been read here in turn; the
    // pieces taken are left without their files. The pieces are taken from the
    // first as long as the listing's texts have room for theirs; returns how many
    // were taken. The lines of the first piece not taken, read here, meet the
    // limit of the texts where reading the whole dump here meets it.
    std::size_t TakeOver(std::span<ListingDumpReader* const> pieces);

    // The listing as read so far.
    ArchiveListing& Listing() { return state_.Listing(); }
    std::int64_t Line() const { return state_.sums_.Line(); }

private:
    void OpenSection(std::string_view name);
    void ApplyProperty(std::string_view name);

    DumpState state_;
};
