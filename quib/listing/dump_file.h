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

// Reads the whole dump into fileEntries (cleared first) and the listing, and marks
// the chapters that have no CHAPTER block. Nothing, and fileEntries untouched,
// when the file cannot be opened.
// A bad integer, a chapter number past the highest a listing takes, or a lack of
// memory stops the reading at its line: the listing then holds what was read so
// far and the message in its error, and no chapter is marked.
std::optional<ArchiveListing> ReadListingDump(const AnsiString& path, FileEntryList& fileEntries);
