#pragma once
// The listing dump file "Quib.DMP" read into a listing.
#include <optional>

#include "quib/listing/archive_listing.h"
#include "quib/listing/dump_pieces.h"
#include "quib/listing/file_entries.h"

// Blocks of 16 MiB, pieces of at least 256 KiB.
inline constexpr DumpSplit kDefaultDumpSplit{std::size_t{16} << 20, std::size_t{256} << 10, 1};
// The block of a listing read on one task.
inline constexpr std::size_t kOneTaskBlockSize = std::size_t{1} << 20;

// The default split into as many pieces as the listing's tasks. Several tasks
// need blocks large enough to share out; one reads through a block small enough
// to stay in the processor's cache, which a fresh process also maps in once.
// Several start from a block of that size per task, so that a dump of a few
// blocks does not make the tasks map in and fill the largest block first.
DumpSplit DefaultDumpSplit();

// Reads the whole dump into fileEntries (cleared first) and the listing, and marks
// the chapters that have no CHAPTER block. Nothing, and fileEntries untouched,
// when the file cannot be opened.
// A bad integer, a chapter number past the highest a listing takes, or a lack of
// memory stops the reading at its line: the listing then holds what was read so
// far and the message in its error, and no chapter is marked.
std::optional<ArchiveListing> ReadListingDump(const AnsiString& path, FileEntryList& fileEntries,
                                              const DumpSplit& split = DefaultDumpSplit());
