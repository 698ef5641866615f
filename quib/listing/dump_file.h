#pragma once
// The listing dump file "Quib.DMP" read into a listing.
#include <functional>
#include <istream>
#include <optional>
#include <string_view>

#include "quib/listing/archive_listing.h"
#include "quib/listing/file_entries.h"

// The dump's text as the reads of a 300-byte buffer give it: lines of at most 299
// characters with their line break, a longer line as several reads. A CR before
// the line break is dropped, so dumps written with CR LF read the same. The text
// is taken from the stream in large blocks, whatever its line lengths.
void ForEachDumpRead(std::istream& in, const std::function<void(std::string_view)>& read);

// How a dump is read: in blocks of blockSize bytes, the lines each block finishes
// cut into up to `pieces` pieces of at least pieceSize bytes, each but the first
// starting at a FILE line, read at the same time. Any split reads the same listing,
// messages included, as reading the lines one after the other.
struct DumpSplit {
    std::size_t blockSize;
    std::size_t pieceSize;
    int pieces;
};
inline constexpr DumpSplit kDefaultDumpSplit{std::size_t{16} << 20, std::size_t{256} << 10, 1};

// The default split into as many pieces as the listing's tasks.
DumpSplit DefaultDumpSplit();

// Reads the whole dump into fileEntries (cleared first) and the listing, and marks
// the chapters that have no CHAPTER block. Nothing, and fileEntries untouched,
// when the file cannot be opened.
// A bad integer, a chapter number past the highest a listing takes, or a lack of
// memory stops the reading at its line: the listing then holds what was read so
// far and the message in its error, and no chapter is marked.
std::optional<ArchiveListing> ReadListingDump(const AnsiString& path, FileEntryList& fileEntries,
                                              const DumpSplit& split = DefaultDumpSplit());
